#pragma once
// What the user shares of the own meeting room (My Room): the invitation, put on the clipboard
// in a formatted and a plain form or written into a new e-mail, the guest link, the room's
// tooltip text and the names of the people in the running room session.
//
// A request for the room's invitation is answered by the core asynchronously; it waits only as a
// connection of the room controller's invitationGenerated to one answer slot, which drops every
// connection of itself when it runs: several requests of one kind before the answer act once.

#include "zelcor/contacts/icontact.h"

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class MyRoomHelper : public QObject
{
    Q_OBJECT
public:
    // The session manager is not owned.
    explicit MyRoomHelper(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    // Requests answered once the core has the room's invitation (or at once without a room
    // controller, see the answer slots).
    void copyInvitation();
    void sendInvitation();
    void copyGuestLink();
    void emailGuestLink();
    void getInvitation();

    // The names of the people in the running my-room session, as plain text on the clipboard.
    void copyAttendeeNamesToClipboard();

    // Both forms go on the clipboard, also an empty one.
    static void copyHtmlToClipboard(const QString& text, const QString& html);
    // The My Room tooltip of a contact (which must be present).
    static QString getMyRoomDetailsText(
        const Zelcor::Contacts::ContactPtr& contact, bool emptyWithoutRoom, bool omitModeratorPin);

signals:
    void doOpenUrl(QString email);
    void guestLinkCopied();
    void guestInvitationCopied();

public slots:
    void guestInvitationReadyToBeCopied(QString from, QString guestUrl);
    void guestInvitationReadyToBeSentViaEmail(QString from, QString guestUrl);
    void guestInvitationReadyToBeNotified(QString from, QString guestUrl);
    void guestLinkReadyToBeCopied(QString from, QString guestUrl);
    void guestLinkReadyToBeSentViaEmail(QString from, QString guestUrl);
    void handleOpenUrl(QString email);

private:
    using AnswerSlot = void (MyRoomHelper::*)(QString, QString);
    // Connects the answer slot and asks the room controller; false without a controller.
    bool requestInvitation(AnswerSlot answer, const char* connectText);
    void dropAnswer(AnswerSlot answer);

    void copyInvitationToClipboard(const QString& guestUrl);
    void copyGuestLinkToClipboard(const QString& guestUrl);
    void sendInvitationByEmail(const QString& guestUrl);
    void sendGuestLinkByEmail(const QString& guestUrl);
    void sendEmail(const QString& body, const QString& subject);

    // Text building (my_room_helper_texts.cpp).
    QString buildInvitation(const Zelcor::Contacts::IContact* contact, bool html, const QString& guestUrl) const;
    QString usersSection(const Zelcor::Contacts::IContact* contact, bool html) const;
    QString roomCallAddress(const Zelcor::Contacts::IContact* contact) const;
    bool roomHasChatAddress() const;
    QVariant configValue(int id) const;
    Zelcor::Contacts::ContactPtr getOwnContact() const;

    Zelcor::Sessions::SessionManagerBase* m_Session;
};

} // namespace Utils
