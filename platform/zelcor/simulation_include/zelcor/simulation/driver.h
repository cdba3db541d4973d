#pragma once
// The push side of the simulated server, and the driver of tests and demos: it makes the server
// act as a real one would without being asked. The client side connects to these signals and
// turns them into its own.
//
// Changes of data go through the server's domains, whose change signals are the push: presence
// and busy lamps (Directory), configuration (ServerConfiguration), voicemail (Records). Everything
// else is a signal here; the client side resolves the ids it carries with Server::resolveParty. Each call checks its
// input against the server and refuses, with a log record, what the server could not send (an unknown user, an unknown
// room).

#include "zelcor/simulation/server.h"
#include "zelcor/simulation/service_data.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <functional>

namespace Zelcor {
namespace Simulation {

class Driver : public QObject
{
    Q_OBJECT
public:
    explicit Driver(Server* server, QObject* parent = nullptr);
    ~Driver() override;

    // The driver made last and still alive, so tests reach the one the client made.
    static Driver* instance();
    // The newest driver alive over `server`: the one a session over that server follows; null
    // when there is none.
    static Driver* forServer(const Server* server);
    Server* server() const { return m_Server; }

    // ---- calls, chats, rooms
    bool offerIncomingCall(const QString& fromId, bool video = false);
    // A call from `fromId` to `divertedFromId` that the server diverts to the signed-in user.
    bool offerDivertedCall(const QString& fromId, const QString& divertedFromId);
    // The phone server offers a call from `fromId` to the user's desk phone (it waits, state 0,
    // until the user accepts or declines it).
    bool offerServerCall(const QString& fromId);
    bool sendChat(const QString& fromId, const QString& text);
    // The account talks with `fromId` on another of its devices, a call the user may pull over
    // with the call-pull code; an empty `fromId` ends that call.
    bool startCallOnOtherDevice(const QString& account, const QString& fromId);
    bool inviteToRoom(
        const QString& account, const QString& roomId, const QString& fromId, const QString& reason = QString());

    // ---- data pushed through the server
    bool changePresence(const QString& userId, int state, const QString& statusText = QString());
    bool changeBusyLamp(const QString& userId, int state);
    void changeConfiguration(int id, const QVariant& value);
    bool leaveVoicemail(const QString& account, const QString& fromId, bool video = false);

    // ---- session
    void failNextSignIn(SignInError error);
    void raiseSessionError(int error);
    void dropSession();
    void changeSubSessionState(SubSessionKind kind, int state);
    void changeReconnecting(bool reconnecting);
    void forceSignOut(bool fromServer);
    void changeNetworkAvailability(bool available);
    void challengeProxy(const QString& host, int port, const QString& realm);

    // ---- update and password
    void offerUpdate(const QString& version, bool mandatory, bool automatic, const QUrl& url);
    // The server offers these update channels from now on and allows (or forbids) automatic update.
    void changeUpdateChannels(const QStringList& channels, bool automaticUpdateAllowed);
    void reportUpdateProgress(qint64 received, qint64 total);
    void failUpdateDownload(bool mandatory);
    void reportNoUpdate();
    void announcePasswordExpiry(int days, bool onlyNotify);
    // Asks the signed-in user to accept the emergency-call disclosure.
    void requestDisclaimer();

    // ---- calls and communication sessions
    // What the far end of a call does, by the call's id. A call id the client does not know is
    // logged there and ignored.
    void answerCall(int callId);
    void hangUpCall(int callId);
    void holdCall(int callId, bool hold);
    // Moves a call to a call state (CallBasePtr::State numbers 0 to 13; 13: the far end asks to
    // add video to a running audio call).
    void changeCallState(int callId, int state);
    // The calls open on the client, as the far end sees them: id and remote address, oldest
    // first. The session whose calls follow this driver lists them while `owner` lives, so a
    // script names a call by its remote user rather than by an id only the client knows.
    using CallList = QList<QPair<int, QString>>;
    // The conference's organiser `byId` (a directory user; empty: unknown) sends the user out of
    // the conference that call `callId` is in: the call ends.
    void dismissFromCall(int callId, const QString& byId);
    void setCallLister(QObject* owner, std::function<CallList()> lister);
    // The newest open call whose remote address is one of directory user `userId`'s (id, chat or
    // SIP address, a number); 0 when there is none.
    int callWith(const QString& userId) const;

    // The server hands a call on to directory user `toId` (an operator's transfer): the call ends
    // here as transferred.
    bool transferCallAway(int callId, const QString& toId);

    // ---- communication sessions, named by the directory user they are with; a user without an
    // open session is logged as not run by the session's controller
    // The server asks the session's Ostrel pane shown or hidden.
    bool requestOstrelVisibility(const QString& withId, bool visible);
    // A conference control the user asked of the session's call failed: 0 dismiss, 1 lock,
    // 2 unlock, 3 mute, 4 unmute (MyRoom::SovraMeErrorType).
    bool failConferenceControl(const QString& withId, int error);
    // The user's call with `withId` is merged into a conference that `withId` hosts, with the
    // directory users `memberIds` in it: the user takes part and does not moderate it.
    bool joinHostedConference(const QString& withId, const QStringList& memberIds);
    // The user is dismissed from the session's chat (1), share (4) or meeting (15), by directory
    // user `byId` when given.
    enum DismissedFrom : uint { DismissedFromChat = 1, DismissedFromShare = 4, DismissedFromMeeting = 15 };
    bool dismissFromSession(const QString& withId, uint where, const QString& byId = QString());

    // ---- the machine's media devices, as the session's media engine sees them
    // Sound devices as (display name, identifier): plugged in or unplugged at once.
    using AudioDeviceList = QList<QPair<QString, QByteArray>>;
    void changeAudioDevices(const AudioDeviceList& outputs, const AudioDeviceList& inputs);
    // One device of the machine is plugged in, or unplugged, by its identifier (its name when
    // none is given). Plugging in one already there, or unplugging one that is not, is logged by
    // the session's media engine as not run.
    enum class MediaDevice { Output, Input, Camera };
    void plugInDevice(MediaDevice kind, const QString& name, const QByteArray& identifier = QByteArray());
    void unplugDevice(MediaDevice kind, const QByteArray& identifier);
    // What the microphone picks up from now on (0 to 32768).
    void changeMicrophoneLevel(int level);
    // The media engine fails: the camera as video starts, the sound devices (none works, no
    // output or no input is left), or the output device's sample rate.
    enum class MediaFailure { Camera, AudioDevices, OutputDevice, InputDevice, SampleRate };
    void failMedia(MediaFailure failure);
    // The media engine's audio (or video) handler has a debug message for the user.
    void sendMediaDebugMessage(const QString& text, bool video);

    // ---- chat: stanzas from a directory user's JID through the XMPP server (see xmpp_host.h), as
    // sendChat and inviteToRoom above. False, with a log record, for an unknown user or room or a
    // value out of range; a stanza no client is signed in to receive is logged by the host.
    // `state` is a chat state: 1 active, 2 inactive, 3 gone, 4 composing, 5 paused.
    bool sendTyping(const QString& fromId, int state);
    bool offerFile(const QString& fromId, const QString& fileName, qint64 size);
    bool sendRoomMessage(const QString& account, const QString& roomId, const QString& fromId, const QString& text);
    // A directory user comes into a room the account's client is in, or leaves it (`left`).
    bool changeRoomPresence(const QString& account, const QString& roomId, const QString& fromId, bool left);
    // The room's owner changes a member's standing while the account's client is in the room:
    // `change` 0 kicks it out, 1 promotes it to moderator, 2 demotes it.
    bool moderateRoomMember(const QString& account, const QString& roomId, const QString& memberId, int change);
    // The XMPP server closes the stream of every client signed in to chat, as a lost connection.
    void dropChatConnections();

    // ---- service changes
    // The next change of `service` (a call-service type number, "callCentre" or
    // "voicemailSettings") is refused with this code and text.
    void refuseNextServiceChange(const QString& service, int code, const QString& text);
    // While held, the server answers no call-service request (fetches and changes of services and
    // their locations); releasing answers the waiting ones in order.
    void holdServiceAnswers(bool hold);
    // The server takes the call service (a call-settings object type) away from the account.
    bool removeCallService(const QString& account, int type);

    // ---- services
    // A participant starts sharing with the user in a new share room `shareId`: the client joins
    // it in its session with that participant (a new one when there is none) and views the share.
    bool startShareFromPeer(const QString& fromId, const QString& shareId);
    // Shares: `shareId` names a share room the client joined (the client ignores others).
    // `sharerId` starts sharing in it; an empty id: nobody shares any more.
    bool changeSharer(const QString& shareId, const QString& sharerId);
    // The capture of a share fails (error types of the capture library: 0 start, 1 connect,
    // 2 initiate).
    bool failShare(const QString& shareId, uint code, int type);
    // A share room closes: warned `secondsLeft` ahead, or closed (0), by its owner or not.
    void closeShareRoom(const QString& shareId, uint secondsLeft, bool byOwner = false);
    // A participant invites the user to a share on another meeting system.
    bool inviteToExternalShare(const QString& fromId, const QString& joinUrl);
    // A watched line changes its state, with the remote caller while it rings or is in a call.
    bool changeBusyLampCall(const QString& userId, int state, const QString& callerName);
    // The account's personal room is (again) ready.
    bool announceMyRoomReady(const QString& account);
    // Directory user `fromId` knocks at the account's personal room and waits in its lobby until
    // the account's user lets them in (`asGuest`: through the guest link, known by name only).
    // False, logged, for an unknown user or account, an account without a personal room, or the
    // room's owner.
    bool knockAtMyRoom(const QString& account, const QString& fromId, bool asGuest = false);
    // The moderated personal room `roomId` tells the account's guest its approval state
    // (Controllers::RoomApprovalState: 0-7).
    bool changeRoomApproval(const QString& account, const QString& roomId, int state);
    bool changePersonalAssistantStatus(const QString& account, bool active);
    // Sign-in tokens for web pages are answered (true) or refused (false) from now on.
    void answerTokenRequests(bool succeed);
    // The session's web pages reload: all when `force`, else those that need it.
    void requestPageReload(bool force);
    // The session's Ostrel pages load again (the server changed what they show).
    void requestOstrelReload();
    // Add-in connectors on the local interface, by client id.
    void connectConnector(
        int clientId, const QString& name, const QString& vendor, const QString& description, const QString& version);
    void disconnectConnector(int clientId);
    void sendOpenWebTab(int clientId, const QString& url, const QString& name);
    void sendUpdateWebTab(int clientId, const QUuid& tabId, const QString& url, const QString& name);
    void sendCloseWebTab(int clientId, const QUuid& tabId);
    // "callVoicemail", "requestGuestJoinLink" or "showClientWindow".
    void sendConnectorCommand(int clientId, const QString& command);
    // A connector starts a communication with directory user `withId` ("call", "chat", "myRoom",
    // "webCollaboration"), brings the session of the newest call with `withId` forward
    // ("activateSession"), or turns communication controls on or off ("communicationControls",
    // `on`). False, logged, for an unknown user or command.
    bool sendCommunicationCommand(int clientId, const QString& command, const QString& withId, bool on = true);
    // A connector sets the user's availability (a presence state) or status text.
    void sendSetPresence(int clientId, int state);
    void sendSetFreeText(int clientId, const QString& text);
    // The desktop is shown or hidden (the workstation locked).
    void changeDesktopVisible(bool visible);
    // A dialling shortcut pressed in another program.
    void dialFromShortcut(const QString& address, bool confirmationRequired);
    // The other vendor's messenger connects or disconnects, or starts a call.
    void changeMessengerConnection(bool connected);
    void callFromMessenger(const QString& jid);

    // ---- search and history
    // The next search of the directory of `type` (1, 2, 6 or 7) ends with searchError(code, text).
    void failDirectorySearch(int type, int code, const QString& text);
    // The user listened to every message of `account` on the phone: the message-waiting counts
    // drop to zero. False for an unknown account.
    bool hearVoicemails(const QString& account);

    // ---- live meetings (the meeting a guest is in)
    // The meeting ends for the guest with a close code (a Sessions::LiveMeeting::CloseCode).
    void endLiveMeeting(int closeCode);
    // The meeting service drops the guest (true: the session is logged out) or recovers.
    void setLiveMeetingError(bool error);
    // A meeting that had not started begins.
    void startLiveMeeting();

    // ---- contacts
    // A directory user asks to see the presence of the account's user.
    bool requestPresence(const QString& account, const QString& fromId);
    // The server renames or removes one of the account's contacts (an administrator, another
    // device of the user).
    bool renameContact(const QString& account, int contactId, const QString& name);
    bool removeContact(const QString& account, int contactId);

signals:
    void liveMeetingEnded(int closeCode);
    void liveMeetingErrorChanged(bool error);
    void liveMeetingStarted();
    void incomingCall(const QString& fromId, bool video);
    void incomingDivertedCall(const QString& fromId, const QString& divertedFromId);
    void incomingServerCall(const QString& fromId);
    // The tests' echo of sendChat, so a test sees what a script sent without a chat client: the
    // client never listens here, it gets the chat as a stanza from the XMPP server.
    void incomingChat(const QString& fromId, const QString& text);
    void roomInvitation(const QString& account, const QString& roomId, const QString& fromId, const QString& reason);
    void sessionError(int error);
    void sessionDropped();
    void subSessionStateChanged(int kind, int state);
    void reconnectionStateChanged(bool reconnecting);
    void forcedSignOut(bool fromServer);
    void networkAvailabilityChanged(bool available);
    void proxyChallenge(const QString& host, int port, const QString& realm);
    void updateOffered(const QString& version, bool mandatory, bool automatic, const QUrl& url);
    void updateChannelsChanged(const QStringList& channels, bool automaticUpdateAllowed);
    void updateProgress(qint64 received, qint64 total);
    void updateDownloadFailed(bool mandatory);
    void noUpdate();
    void passwordExpiring(int days, bool onlyNotify);
    void disclaimerRequested();

    // ---- calls and communication sessions
    void remoteCallAnswered(int callId);
    void remoteCallHungUp(int callId);
    void remoteCallHeld(int callId, bool hold);
    void callStateChangeRequested(int callId, int state);
    void callDismissed(int callId, const QString& byId);
    void callTransferRequested(int callId, const QString& toId);
    void ostrelVisibilityRequested(const QString& withId, bool visible);
    void conferenceControlFailed(const QString& withId, int error);
    void hostedConferenceJoined(const QString& withId, const QStringList& memberIds);
    void dismissalRequested(const QString& withId, uint where, const QString& byId);

    void audioDevicesChanged(const AudioDeviceList& outputs, const AudioDeviceList& inputs);
    void microphoneLevelChanged(int level);
    // A MediaDevice number.
    void devicePluggedIn(int kind, const QString& name, const QByteArray& identifier);
    void deviceUnplugged(int kind, const QByteArray& identifier);
    // A MediaFailure number.
    void mediaFailed(int failure);
    void mediaDebugMessage(const QString& text, bool video);

    // ---- services
    void shareStartedByPeer(const QString& fromId, const QString& shareId);
    void sharerChanged(const QString& shareId, const QString& sharerId);
    void shareFailed(const QString& shareId, uint code, int type);
    void shareRoomClosing(const QString& shareId, uint secondsLeft, bool byOwner);
    void externalShareInvitation(const QString& fromId, const QString& joinUrl);
    void busyLampCallerChanged(const QString& userId, const QString& callerName);
    void myRoomReady(const QString& account);
    void roomApprovalChanged(const QString& account, const QString& roomId, int state);
    void myRoomGuestKnocked(const QString& account, const QString& fromId, bool asGuest);
    void personalAssistantStatusChanged(const QString& account, bool active);
    void tokenAnswersChanged(bool succeed);
    void pageReloadRequested(bool force);
    void ostrelReloadRequested();
    void connectorConnected(
        int clientId, const QString& name, const QString& vendor, const QString& description, const QString& version);
    void connectorDisconnected(int clientId);
    void webTabOpenRequested(int clientId, const QString& url, const QString& name);
    void webTabUpdateRequested(int clientId, const QUuid& tabId, const QString& url, const QString& name);
    void webTabCloseRequested(int clientId, const QUuid& tabId);
    void connectorCommand(int clientId, const QString& command);
    // `argument`: the user's id, "on" or "off" for communication controls.
    void connectorCommunicationCommand(int clientId, const QString& command, const QString& argument);
    void connectorPresenceCommand(int clientId, int state);
    void connectorFreeTextCommand(int clientId, const QString& text);
    void desktopVisibilityChanged(bool visible);
    void shortcutDialed(const QString& address, bool confirmationRequired);
    void messengerConnectionChanged(bool connected);
    void messengerCall(const QString& jid);

    // ---- contacts
    void presenceRequested(const QString& account, const QString& fromId);

private:
    bool knownUser(const QString& id, const char* function);

    // ---- chat
    bool knownRoom(const QString& account, const QString& roomId, const char* function);

    QPointer<Server> m_Server;
    // ---- calls
    QPointer<QObject> m_CallListOwner;
    std::function<CallList()> m_CallLister;
};

} // namespace Simulation
} // namespace Zelcor
