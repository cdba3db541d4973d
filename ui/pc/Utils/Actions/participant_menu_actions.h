#pragma once
// The participant menus of one session: the menu of the participants the user selected and the
// user's own participant menu with the session-wide entries. This form offers the profile, the
// private group chat and the answers to pending participants; the moderating entries (mute,
// dismiss, promote, conference lock) come with the conference controls.

#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMenu;

namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Controllers {
class CommunicationSession;
}
namespace Data {
class CommsSessionParticipant;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;

namespace Actions {

class ParticipantMenuActions : public QObject
{
    Q_OBJECT
public:
    // The property of a profile entry that names the contact card's mode.
    static constexpr const char* ContactCardModeProperty = "contactCardMode";

    ParticipantMenuActions(Zelcor::Sessions::SessionManagerBase* sessionManager, Zelcor::Actions::Provider* provider,
        CommunicationSessionUiData* uiData, QObject* parent = nullptr);

    void setParticipantsModel(Zelcor::Models::CommsSessionParticipants* participants);
    QObject* getCallActionsHandler() const { return m_CallActionsHandler.data(); }

    // A new menu without parent for the selected participants (the caller owns it); null
    // without a session.
    QMenu* createParticipantMenu(Zelcor::Controllers::CommunicationSession* session,
        const QList<Zelcor::Data::CommsSessionParticipant*>& participants);
    // Appends the session-wide entries to the user's own participant menu.
    void addOwnParticipantMenuActions(
        QMenu* menu, Zelcor::Controllers::CommunicationSession* session, bool hasPendingParticipants);

public slots:
    void setCallActionsHandler(QObject* handler);

signals:
    void showParticipantProfile(Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode);
    void unmuteSelf();

private:
    void addProfileAction(QMenu* menu, Zelcor::Contacts::IContact* contact);
    void addPrivateGroupChatAction(QMenu* menu, Zelcor::Controllers::CommunicationSession* session,
        const QList<Zelcor::Data::CommsSessionParticipant*>& participants);
    void addPendingParticipantsActions(QMenu* menu, Zelcor::Controllers::CommunicationSession* session);
    // Answers every participant still waiting to join.
    void answerPendingParticipants(Zelcor::Controllers::CommunicationSession* session, bool accept);

    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Zelcor::Actions::Provider> m_Provider;
    QPointer<CommunicationSessionUiData> m_UiData;
    QPointer<Zelcor::Models::CommsSessionParticipants> m_Participants;
    QPointer<QObject> m_CallActionsHandler;
};

} // namespace Actions
} // namespace Utils
