#pragma once
// One communication session with a party or a group: its call, its chat, a share or a room.
// getState() is the set of what runs (1 chat, 2 call, 4 share, 8 room); a session whose state
// falls to none is closed, and its controller lets it go. Requests go through the session's
// call, which the controller and the server answer. A session is an action source: it offers
// what can still be added to it and what its running call allows.

#include "zelcor/actions/source.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Webcollab {
class WebcollabExternal;
class WebcollabNew;
} // namespace Webcollab
namespace Controllers {

class ChatInterface;
class CommsSessionController;

class CommunicationSession : public Actions::Source
{
    Q_OBJECT
    // What a dragged communication carries, and what the controller finds it by.
    Q_PROPERTY(int sessionId READ getId CONSTANT)
    Q_PROPERTY(QObject* call READ callObject NOTIFY callChanged)
    Q_PROPERTY(QObject* contact READ contactObject NOTIFY contactChanged)
    Q_PROPERTY(QObject* chat READ getChat NOTIFY chatChanged)
    Q_PROPERTY(QObject* actionsProvider READ actionsProvider WRITE setActionsProvider NOTIFY actionsProviderChanged)
    Q_PROPERTY(QObject* webcollab READ getWebCollab NOTIFY webCollabChanged)
    Q_PROPERTY(QObject* shareHandler READ getShareHandler NOTIFY webCollabChanged)
    Q_PROPERTY(QObject* participants READ participantsObject CONSTANT)
    Q_PROPERTY(bool isGroup READ isGroup NOTIFY participantUpdated)
    Q_PROPERTY(bool isSessionOwner READ isSessionOwner NOTIFY callTypeChanged)
    Q_PROPERTY(bool isOwner READ isSessionOwner NOTIFY callTypeChanged)
    // Somebody besides the user takes part.
    Q_PROPERTY(bool hasParticipants READ hasParticipants NOTIFY participantsCountChanged)
    // The session's server conference and whether it is locked against new callers.
    Q_PROPERTY(bool dialInConferenceStarted READ getMeetMeConferenceStarted NOTIFY meetMeConferenceChanged)
    Q_PROPERTY(bool dialInConferenceLocked READ getMeetMeConferenceLocked NOTIFY meetMeConferenceChanged)
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
    Q_PROPERTY(bool isMyRoomSession READ isMyRoomSession NOTIFY myRoomSessionChanged)
    // Whether the chat server is reached, which shares need (read again on state changes).
    Q_PROPERTY(bool xmppConnected READ isXmppConnected NOTIFY stateChanged)
    // What drop areas ask before inviting dragged contacts.
    Q_PROPERTY(bool isMyRoom READ isMyRoomSession NOTIFY myRoomSessionChanged)
    Q_PROPERTY(bool canInvite READ isAllowedToInvite CONSTANT)
    Q_PROPERTY(bool groupChatEnabled READ isGroupChatEnabled CONSTANT)
    Q_PROPERTY(bool groupVideoEnabled READ isGroupVideoEnabled CONSTANT)
    // A session on a conference bridge: the number it was dialled in on and the conference's id.
    Q_PROPERTY(QString bridgeDialInNumber READ bridgeDialInNumber NOTIFY conferenceBridgeChanged)
    Q_PROPERTY(QString conferenceId READ conferenceId NOTIFY conferenceBridgeChanged)
public:
    enum StateFlag { None = 0, Chat = 1, CallState = 2, Share = 4, Room = 8 };
    Q_ENUM(StateFlag)
    // Where a dismissal came from (dismissed signal).
    enum DismissedWhere { DismissedChat = 1, DismissedShare = 4, DismissedAll = 15 };
    Q_ENUM(DismissedWhere)
    // The kind of session (getSessionKind): a plain one, a meeting room, a meeting of the
    // external meeting service.
    enum Kind { NormalSession = 0, MyRoomSession = 3, LiveMeetingSession = 4 };
    Q_ENUM(Kind)

    // A session on its own (tests, views): no controller, no configuration.
    explicit CommunicationSession(QObject* parent = nullptr);
    CommunicationSession(CommsSessionController* controller, int id, const Configuration::Config* config, bool incoming,
        QObject* parent = nullptr);
    ~CommunicationSession() override;

    int getId() const { return m_Id; }
    uint getState() const { return m_State; }
    bool isIncoming() const { return m_Incoming; }
    const Configuration::Config* getConfig() const { return m_Config; }
    int getSessionKind() const { return NormalSession; }

    // ---- the party
    // The remote party (null when unknown).
    Contacts::IContact* getContact() const { return m_Contact.data(); }
    void setContact(Contacts::IContact* contact);
    QString jid() const { return m_Jid; }
    void setJid(const QString& jid);
    // The remote address (SIP address or number) of the session.
    QString uri() const { return m_Uri; }
    void setUri(const QString& uri);
    Models::CommsSessionParticipants* getParticipants() const { return m_Participants; }
    bool isGroup() const;
    bool hasParticipants() const;
    // While the session's call is a server conference its participants have its controls.
    bool getMeetMeConferenceStarted() const;
    bool getMeetMeConferenceLocked() const;
    QString bridgeDialInNumber() const { return m_BridgeDialInNumber; }
    QString conferenceId() const { return m_ConferenceId; }
    // The session joined a conference on its bridge: it is a group session from now on.
    void setConferenceBridge(const QString& dialInNumber, const QString& conferenceId);

    // ---- the call
    MediaEngine::CallBasePtr* getCall() const { return m_CallObject.data(); }
    // The handle of a call the controller placed or received; null for a bare call.
    MediaEngine::Call getCallHandle() const { return m_Call; }
    // Takes the call into the session (a null handle lets the current one go).
    void setCall(const MediaEngine::Call& call);
    // A bare call object its owner keeps (views, tests).
    void setCall(MediaEngine::CallBasePtr* call);
    // Whether the session's call was answered and has not ended.
    bool callActive() const { return m_CallActiveFlag; }
    void setCallActive(bool active);
    bool isOnlyAudioCall() const;
    bool isExecutiveCall() const { return m_CallObject && m_CallObject->isExecutiveCall(); }
    bool qviCallActive() const;
    int getCallRecordMode() const { return m_CallObject ? m_CallObject->getCallRecordMode() : 0; }
    // The session is the second leg of a transfer: a first call waits to be handed over to it.
    bool getHasAssociatedFirstCall() const { return m_HasAssociatedFirstCall; }
    void setHasAssociatedFirstCall(bool associated);
    Q_INVOKABLE bool transferCall(const QString& address);
    Q_INVOKABLE bool addParticipants(const QString& ids, const QString& uri);
    void callRecordClicked();
    void callRecordStopClicked();
    bool canTransferBySelf() const;
    bool canTransferWith(const CommunicationSession* other) const;
    // How this session's call may be joined with the other's: 0 not at all, 1 the other party can
    // be added to this call. `ownContact` names the user (a user is never joined with itself).
    int getConferencingOptions(const CommunicationSession* other, const QString& ownContact) const;
    // Whether the controller is merging this session into another one's conference.
    bool isBeingAddedToConference() const;
    // The other session of a transfer between two of the user's calls: transferCall with no
    // address then hands this session's call to the other session's party. `isTarget`: this
    // session's party receives the call.
    void setCallTransferAssociatedSession(CommunicationSession* session, bool isTarget);
    CommunicationSession* getCallTransferAssociatedSession() const { return m_TransferAssociated.data(); }
    bool isCallTransferTarget() const { return m_TransferTarget; }
    void addToConference(CommunicationSession* session);
    // The user's choice of security classification for the session's call; the service's
    // classification controller carries it out.
    void setCurrentCallSecurityClassification(const QString& classification)
    {
        emit callSecurityClassificationRequested(classification);
    }

    // ---- the chat (built by the chat side; not owned)
    QObject* getChat() const { return m_Chat.data(); }
    ChatInterface* getChatInterface() const { return m_Chat ? m_ChatInterface : nullptr; }
    void setChat(QObject* chat, ChatInterface* chatInterface);
    bool chatActive() const { return m_ChatActive; }
    void setChatActive(bool active);
    void acceptChat();
    void ignoreChat();
    void closeChat();
    // Sends a text in the session's chat; false without a chat or when it cannot be sent.
    bool sendChatMessage(const QString& text);
    // Offers a local file in the session's chat; false when it is no local file, not accepted
    // (ftRejectedByExtension) or cannot be offered.
    bool transferFile(const QUrl& url);

    // ---- share and room (set by their controllers)
    // The session's web collaboration (a Webcollab::WebcollabNew); a session that can share has
    // one from the start, outside its room until the user shares (webCollabActive tells whether
    // the share part is on); null in a session that cannot share.
    QObject* getWebCollab() const;
    // The share on another meeting system that the session's party invited the user to (a
    // Webcollab::WebcollabExternal); null without an invitation.
    QObject* getExternalWebCollab() const;
    // Takes the invitation's share (not owned; set by the comms session controller).
    void setExternalWebCollab(Webcollab::WebcollabExternal* external);
    // Joins the invited share on the other system; nothing without an invitation ready to join.
    Q_INVOKABLE void acceptExternalWebcollabInvitation();
    // The address a participant of the session is known by to the contacts (the simulated service
    // uses the same addresses everywhere).
    virtual QString translateJid(const QString& jid) const { return jid; }
    // The share handler of the web collaboration; null without one.
    QObject* getShareHandler() const;
    bool webCollabActive() const { return m_State & Share; }
    // Takes a web collaboration the controller made (not owned); the share part is on while the
    // user is in its room or joining it, until the room closes or the session lets it go.
    void setWebCollab(Webcollab::WebcollabNew* webcollab);
    // A share without a web collaboration (views, tests).
    void setShareActive(bool active);
    void setRoomActive(bool active);
    // Stops the user's own share and leaves the web collaboration.
    void closeWebcollab();
    // The user starts sharing: an invited outside share is joined, else the session's share room
    // is opened and openOrskShareSelector asks for what to share.
    Q_INVOKABLE void startWebCollab();
    // A session in a personal meeting room (set by the meeting-room side); `own`: the user's own
    // room, whose owner lets guests in.
    bool isMyRoomSession() const { return m_MyRoom; }
    void setMyRoomSession(bool myRoom, bool own = false);
    bool isOwnMyRoomSession() const { return m_MyRoom && m_OwnMyRoom; }
    // The room's owner as the session's contact (the user's own contact for the user's room);
    // unlike setContact it adds nobody to the participants.
    void setRoomOwnerContact(Contacts::IContact* owner);
    // The names of the other people in the session, `unknownName` for one without a name.
    QStringList getAttendeeNames(const QString& unknownName) const;
    bool isXmppConnected() const;
    // A meeting of the external meeting service (set by its controller).
    bool isLiveMeetingSession() const { return m_LiveMeeting; }
    void setLiveMeetingSession(bool liveMeeting) { m_LiveMeeting = liveMeeting; }
    bool isOwnContactSession() const { return false; }
    // The user placed the session's call, or, once the call is a conference, hosts it.
    bool isSessionOwner() const;
    bool isAllowedToInvite() const { return true; }
    // Chat rooms may be started from the session (chat and group messaging configured).
    bool isGroupChatEnabled() const;
    // The simulated service has no video conferences: a video call takes nobody else.
    bool isGroupVideoEnabled() const { return false; }
    Q_INVOKABLE bool hasApiDisabledAction(int) const { return false; }

    QObject* actionsProvider() const { return m_ActionsProvider.data(); }
    void setActionsProvider(QObject* provider);

    // ---- as an action source (its offer changes with what runs and with its party)
    QList<Actions::ActionData> getActions() override;
    // The session's call waits for the user to take video: a video call ringing here, or the far
    // end's offer to add video.
    bool videoToAnswer() const;
    int getSourceType() override { return CommunicationSessionSource; }
    QString getAddress() const override { return m_Uri.isEmpty() ? m_Jid : m_Uri; }

    // Ends everything of the session: the call is hung up, the chat closed.
    Q_INVOKABLE void close();
    // The user dismissed part of the session without answering it (1 chat, 4 share, 15 all).
    void dismiss(uint where, const QString& reason);
    Q_INVOKABLE void activate() { emit activated(); }
    // ---- guests of the user's own room (communication_session_guests.cpp)
    // A guest asks to be let into the room: listed as a waiting participant and announced
    // (showGuestNotification). False, logged, outside the user's own room, or for a guest who
    // waits or is in already.
    bool addWaitingGuest(
        const QString& guestJid, const QString& name, const Contacts::ContactPtr& contact, bool isGuest);
    bool isGuestWaiting(const QString& guestJid) const;
    // The user's answer to a guest asking to join the session's room: an accepted guest comes in
    // when the room says so, a declined one leaves the list. A guest who does not wait is logged.
    Q_INVOKABLE void handleNewGuestRequestAccepted(const QString& guestJid);
    Q_INVOKABLE void handleNewGuestRequestRejected(const QString& guestJid);
    // Answers every participant still waiting to join.
    Q_INVOKABLE void handleAllPendingRequestsAccepted();
    Q_INVOKABLE void handleAllPendingRequestsRejected();
    // Announces aboutToBeDestroyed and deletes the session on the next turn (its controller, once
    // the session closed).
    void destroyLater();

public slots:
    // Transfers the call to the executive the triggering QAction names by its data (a directory
    // id); used by the executive list of a diverted call.
    void transferToExecutive();

signals:
    // `transferred`: the change came from handing the session's call on to another party.
    void sessionStateChanged(Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState,
        bool incoming, bool transferred = false);
    void stateChanged();
    void opened();
    void closed();
    void aboutToBeDestroyed();
    void dismissed(uint where, QString reason);
    void activated();
    void callStateChanged(Zelcor::MediaEngine::CallBasePtr* call);
    void videoStateChanged(Zelcor::MediaEngine::CallBasePtr* call);
    void callRecordingStateChanged();
    void callChanged();
    void callTypeChanged();
    void ringing(Zelcor::MediaEngine::Call call);
    void earlymediaReceived();
    void addVideoRequest(Zelcor::MediaEngine::Call call);
    void transferFailed(Zelcor::MediaEngine::Call call, int code);
    void chatChanged();
    void chatActiveChanged();
    void contactChanged();
    // The chat address or the remote address changed.
    void addressChanged();
    void participantUpdated();
    void hasAssociatedFirstCallChanged();
    void allowedToInviteChanged();
    void callSecurityClassificationRequested(QString classification);
    void actionsProviderChanged();
    void backgroundActiveChanged();
    // A share of this session became active: its window may want the user's attention.
    void handleShareActivation();
    void videoCallDowngraded();
    void webCollabChanged();
    // The user is to choose what to share (the share action of the session).
    void openOrskShareSelector();
    void myRoomSessionChanged();
    // A guest waits to be let into the user's room (`isGuest`: through the guest link, without an
    // account); hideGuestNotification when answered.
    void showGuestNotification(
        Zelcor::Controllers::CommunicationSession* session, const Zelcor::Contacts::ContactPtr& contact, bool isGuest);
    void hideGuestNotification(
        Zelcor::Controllers::CommunicationSession* session, const Zelcor::Contacts::ContactPtr& contact);
    void conferenceBridgeChanged();
    void meetMeConferenceChanged();
    void participantsCountChanged();
    // The session's contact card is to show in that mode (0: closed).
    void contactCardModeChanged(Zelcor::Utils::ContactCardModes::Mode mode);

private:
    QObject* callObject() const { return m_CallObject.data(); }
    QObject* contactObject() const { return m_Contact.data(); }
    QObject* participantsObject() const;
    void followCall(MediaEngine::CallBasePtr* call);
    void onCallStateChanged();
    void updateState();
    // Takes the guest out of the waiting list into `contact`; false, logged as the `answer` not
    // run, when the guest does not wait.
    bool takeWaitingGuest(const QString& guestJid, const char* answer, Contacts::ContactPtr* contact);
    // The share part follows the web collaboration's room.
    void followShareRoom();

    QPointer<CommsSessionController> m_Controller;
    int m_Id = 0;
    const Configuration::Config* m_Config = nullptr;
    bool m_Incoming = false;
    uint m_State = None;
    QPointer<Contacts::IContact> m_Contact;
    QString m_Jid;
    QString m_Uri;
    Models::CommsSessionParticipants* m_Participants;
    MediaEngine::Call m_Call;
    QPointer<MediaEngine::CallBasePtr> m_CallObject;
    bool m_CallActiveFlag = false;
    bool m_HasAssociatedFirstCall = false;
    QPointer<QObject> m_Chat;
    ChatInterface* m_ChatInterface = nullptr;
    bool m_ChatActive = false;
    bool m_Share = false;
    QPointer<Webcollab::WebcollabNew> m_Webcollab;
    QPointer<Webcollab::WebcollabExternal> m_ExternalWebcollab;
    bool m_Room = false;
    bool m_MyRoom = false;
    bool m_OwnMyRoom = false;
    // Waiting guests by their chat address.
    QHash<QString, Contacts::ContactPtr> m_WaitingGuests;
    bool m_LiveMeeting = false;
    QString m_BridgeDialInNumber;
    QString m_ConferenceId;
    QPointer<QObject> m_ActionsProvider;
    QPointer<CommunicationSession> m_TransferAssociated;
    bool m_TransferTarget = false;
};

} // namespace Controllers
} // namespace Zelcor
