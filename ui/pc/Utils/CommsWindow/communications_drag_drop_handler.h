#pragma once
// Contacts and active communications dropped onto a communication session: whether the drop is
// accepted, and what it does. Depending on what is dropped and on both sessions it adds the
// parties at once, or asks the user whether to transfer one call to the other, to start a
// conference or chat room, or to add them to the call or the chat. One per window that shows
// communications; its scene knows it as "commsDragDropHandler".
//
// What is dragged is a string of decimal contact ids joined by "," ("12,31"). The string comes
// from drag data another program may supply too, so a string with anything but numbers in it is
// refused as a whole.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;

namespace Dialogs {
class MessageWindow;
}
namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiHelper;

class CommunicationsDragDropHandler : public QObject
{
    Q_OBJECT
public:
    // What a drop holds, by the id string and the caller's containsContacts flag.
    enum DropKind { OneActive = 1, OneContact = 2, SeveralActives = 3, SeveralContacts = 4 };

    // transferEnabled: the server's transfer switch; without it a drop never offers a transfer.
    CommunicationsDragDropHandler(Zelcor::Sessions::SessionManagerBase* session, bool transferEnabled,
        CommunicationSessionUiHelper* uiHelper, QObject* parent = nullptr);
    ~CommunicationsDragDropHandler() override;

    static DropKind getDropKind(const QString& ids, bool containsContacts);
    // The numbers of a drag's id string; false for an empty string or one with a part that is
    // not a decimal number.
    static bool parseIds(const QString& ids, QList<int>* parsed);

public slots:
    // The buttons of the prompt: each receives the id string mapped to it.
    void transferButtonClicked(const QString& ids);
    void addSessionToConference(const QString& ids);
    void chatButtonClicked(const QString& ids);

public:
    Q_INVOKABLE void handleDropOnCommunication(
        Zelcor::Controllers::CommunicationSession* session, const QString& ids, bool containsContacts);
    Q_INVOKABLE bool checkDropAllowed(
        Zelcor::Controllers::CommunicationSession* session, const QString& ids, bool containsContacts) const;
    // The selected active communications' ids, then the selected contacts' ids.
    Q_INVOKABLE QString mergeSelections(const QString& actives, const QString& contacts) const;
    // True when a contact among the ids is offline (and for an id string that is refused).
    Q_INVOKABLE bool isAnyContactOffline(const QString& ids) const;

private:
    Zelcor::Controllers::CommunicationSession* sessionOf(int id) const;
    Zelcor::Contacts::IContact* contactOf(int id) const;
    bool isSingleDropAllowed(Zelcor::Controllers::CommunicationSession* target, int id) const;
    bool areContactsReachable(Zelcor::Controllers::CommunicationSession* target, const QList<int>& ids) const;

    // Adds the ids without asking; dropped sessions' chats close unless contacts were dropped.
    void addDroppedParticipants(
        Zelcor::Controllers::CommunicationSession* session, const QString& ids, bool containsContacts);
    // One party dropped: asks to transfer, to start a conference or chat room, or does nothing
    // (communications_drag_drop_prompt.cpp).
    void handleSingleDrop(Zelcor::Controllers::CommunicationSession* target, int id, bool noTransfer);
    void createTransferOrConferenceDialog(Zelcor::Controllers::CommunicationSession* target,
        Zelcor::Controllers::CommunicationSession* dragged, const QString& droppedName, const QString& targetName,
        const QString& joined, bool conference, bool transfer);
    // A click of the button runs the slot with the id string.
    void mapButton(
        QAbstractButton* button, const QString& ids, void (CommunicationsDragDropHandler::*slot)(const QString&));
    // The session gets the participants once the button is pressed; nobody when the prompt goes.
    void addDelayedParticipants(Zelcor::Controllers::CommunicationSession* session, const QString& ids,
        QAbstractButton* button, Dialogs::MessageWindow* prompt);

    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsSessionController;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_ContactsManager;
    CommunicationSessionUiHelper* m_UiHelper = nullptr;
    bool m_TransferEnabled = false;
};

} // namespace Utils
