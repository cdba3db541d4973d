#pragma once
// The participant commands of one communication session: mute and unmute, dismiss from the
// conference, the chat room, the shared screen and the live meeting, promote and demote room
// moderators, lock the audio conference, answer all pending participants, show a profile, start
// a private group chat and copy the attendee list. It also builds the participant popup menus,
// whose entries end in these slots.
//
// A triggering entry names its participants by the dynamic properties below. The menus hide
// what the user may not do, but a slot checks the user's own standing again before it sends
// anything, and the service decides: a refusal is shown to the user.

#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QMenu;

namespace Providers {
class MenuActionProvider;
}

namespace Zelcor {
namespace Actions {
class Provider;
}
namespace Controllers {
class CommunicationSession;
class OrskHandler;
class XmppChatController;
} // namespace Controllers
namespace Data {
class CommsSessionParticipant;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Sessions {
class LiveMeetingSession;
class SessionManagerBase;
} // namespace Sessions
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;
class MyRoomHelper;

namespace Actions {

class ParticipantMenuActions : public QObject
{
    Q_OBJECT
public:
    // Dynamic properties of a triggering entry.
    static constexpr const char* ParticipantIdsProperty = "participantids";
    static constexpr const char* RoomJidProperty = "roomJid";
    static constexpr const char* DismissAllProperty = "dismissAll";
    static constexpr const char* WebcollabProperty = "webcollab";
    static constexpr const char* ContactCardModeProperty = "contactCardMode";
    static constexpr const char* MyRoomInfoProperty = "myroominfo";

    // Chat affiliations the menus and slots compare with.
    static constexpr int ModeratingAffiliation = 6;
    static constexpr int OwnerAffiliation = 7;

    ParticipantMenuActions(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Zelcor::Actions::Provider* actionsProvider, CommunicationSessionUiData* commsUiData, QObject* parent = nullptr);

    void setParticipantsModel(Zelcor::Models::CommsSessionParticipants* participantsModel);
    Zelcor::Communications::CallActionsHandler* getCallActionsHandler() const { return m_CallActionsHandler.data(); }

    // Names the participants on `target` ("participantids"), in the given order.
    static void setParticipantIdsProperty(QObject* target, const QList<Zelcor::Data::CommsSessionParticipant*>& list);
    // The user's own chat affiliation in the session: the chat's, or in a live meeting the own
    // participant's; 0 without either.
    static int ownAffiliation(const Zelcor::Controllers::CommunicationSession* session);
    // Participants that are never dismissed: the room's owner and the parties the room protects.
    static bool isProtected(const Zelcor::Data::CommsSessionParticipant* participant);

    // ---- the popup menus
    // A new menu without parent for the selected participants (the caller owns it); null
    // when no menu applies.
    QMenu* createParticipantMenu(
        Zelcor::Controllers::CommunicationSession* session, QList<Zelcor::Data::CommsSessionParticipant*> participants);
    // Appends the session-wide entries to the user's own participant menu.
    void addOwnParticipantMenuActions(
        QMenu* menu, Zelcor::Controllers::CommunicationSession* session, bool hasPendingParticipants);

signals:
    void showParticipantProfile(Zelcor::Contacts::ContactPtr contact, Zelcor::Utils::ContactCardModes::Mode mode);
    void acceptAllPendingParticipants();
    void dismissAllPendingParticipants();
    void unmuteSelf();

public slots:
    void setCallActionsHandler(Zelcor::Communications::CallActionsHandler* meetMeQviActionsHandler);
    void dismissAllTriggered(QString roomJid, QObject* webcollab);
    void participantProfileTriggered();
    void copyAttendeesTriggered();
    void lockConferenceTriggered();
    void unlockConferenceTriggered();
    void muteAllTriggered();
    void unmuteAllTriggered();
    void muteTriggered();
    void dismissTriggered();
    void promoteTriggered();
    void demoteTriggered();
    void toggleParticipantMute();
    void acceptAllPendingParticipantsTriggered();
    void dismissAllPendingParticipantsTriggered();

protected slots:
    Q_INVOKABLE void muteParticipant(QVariant participant);
    void participantMuteChanged();
    void unmuteTriggered();
    void privateGroupChatTriggered();
    void copyMyRoomInfoTriggered();

private slots:
    // The share room refused a request (its name): the one to allow participant shares is told.
    void shareRequestRefused(const QString& request);

private:
    QList<Zelcor::Data::CommsSessionParticipant*> chosenParticipants() const;
    QList<Zelcor::Data::CommsSessionParticipant*> everybodyElse() const;
    Zelcor::Controllers::CommunicationSession* session() const;
    Zelcor::Sessions::LiveMeetingSession* liveMeetingSession() const;
    // Whether the user moderates the session's conference or room (own affiliation above 5, or
    // the session's owner); logs and refuses otherwise.
    bool mayModerate(const char* what) const;
    void muteParticipants(const QList<Zelcor::Data::CommsSessionParticipant*>& participants, bool mute);
    void dismissParticipants(
        QList<Zelcor::Data::CommsSessionParticipant*> participants, const QString& roomJid, QObject* webcollab);
    void promoteOrDemote(bool promote);
    void confirmPendingParticipants(bool accept);
    // The service refused a moderation request: the user is told.
    void showModerationRefused() const;

    // ---- building blocks of the popup menus
    void addCallSpecificActions(QMenu* menu, Zelcor::Data::CommsSessionParticipant* participant);
    void addMuteActions(
        QMenu* menu, const QList<Zelcor::Data::CommsSessionParticipant*>& participants, bool all, bool isMyRoom);
    void addDismissAction(Zelcor::Controllers::CommunicationSession* session, QMenu* menu, bool dismissAll);
    void addPrivateChatAction(QMenu* menu, Zelcor::Contacts::IContact* contact, bool isMyRoom);
    void addProfileActions(QMenu* menu, Zelcor::Contacts::IContact* contact);
    void addPendingParticipantsAction(Zelcor::Controllers::CommunicationSession* session, QMenu* menu);
    // Who must ask to join the user's moderated room: the application's three checkable choices.
    void addModeratedRoomActions(QMenu* menu, Providers::MenuActionProvider* menuActions);
    void addProviderAction(int id, QMenu* menu, const QString& text, bool separatorBefore);
    void addAllowParticipantShareAction(QMenu* menu, Zelcor::Controllers::OrskHandler* orsk);
    void addModeratorAction(QMenu* menu, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Data::CommsSessionParticipant* participant, int own);
    bool configFlag(int key) const;

    Zelcor::Sessions::SessionManagerBase* m_SessionManager;
    QPointer<CommunicationSessionUiData> m_CommsUiData;
    QPointer<Zelcor::Models::CommsSessionParticipants> m_ParticipantsModel;
    QPointer<Zelcor::Controllers::XmppChatController> m_XmppChatController;
    QPointer<Zelcor::Communications::CallActionsHandler> m_CallActionsHandler;
    QPointer<Zelcor::Actions::Provider> m_ActionsProvider;
    QPointer<MyRoomHelper> m_MyRoomHelper;
};

} // namespace Actions
} // namespace Utils
