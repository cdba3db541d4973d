#pragma once
// The push side of the simulated server, and the driver of tests and demos: it makes the server
// act as a real one would without being asked. The client side connects to these signals and
// turns them into its own.
//
// Changes of data go through the server, whose change signals are the push: presence
// (Server::presenceChanged), configuration (Server::configurationChanged), busy lamps, voicemail.
// Everything else is a signal here. Each call checks its input against the server and refuses,
// with a log record, what the server could not send (an unknown user, an unknown room).

#include "zelcor/simulation/server.h"
#include "zelcor/simulation/service_data.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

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
    Server* server() const { return m_Server; }

    // ---- calls, chats, rooms
    bool offerIncomingCall(const QString& fromId, bool video = false);
    bool sendChat(const QString& fromId, const QString& text);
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
    void reportUpdateProgress(qint64 received, qint64 total);
    void failUpdateDownload(bool mandatory);
    void reportNoUpdate();
    void announcePasswordExpiry(int days, bool onlyNotify);
    // Asks the signed-in user to accept the emergency-call disclosure.
    void requestDisclaimer();

    // ---- chat: stanzas from a directory user's JID through the XMPP server (see xmpp_host.h), as
    // sendChat and inviteToRoom above. False, with a log record, for an unknown user or room or a
    // value out of range; a stanza no client is signed in to receive is logged by the host.
    // `state` is a chat state: 1 active, 2 inactive, 3 gone, 4 composing, 5 paused.
    bool sendTyping(const QString& fromId, int state);
    bool offerFile(const QString& fromId, const QString& fileName, qint64 size);
    bool sendRoomMessage(const QString& account, const QString& roomId, const QString& fromId, const QString& text);

    // ---- service changes
    // The next change of `service` (a call-service type number, "callCentre" or
    // "voicemailSettings") is refused with this code and text.
    void refuseNextServiceChange(const QString& service, int code, const QString& text);

signals:
    void incomingCall(const QString& fromId, bool video);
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
    void updateProgress(qint64 received, qint64 total);
    void updateDownloadFailed(bool mandatory);
    void noUpdate();
    void passwordExpiring(int days, bool onlyNotify);
    void disclaimerRequested();

private:
    bool knownUser(const QString& id, const char* function);
    // ---- chat
    bool knownRoom(const QString& account, const QString& roomId, const char* function);

    QPointer<Server> m_Server;
};

} // namespace Simulation
} // namespace Zelcor
