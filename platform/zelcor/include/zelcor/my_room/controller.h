#pragma once
// The user's personal meeting room. It is ready once the XMPP sub-session that carries the
// room's chat is connected. Its guest link lets people without an account join; the link is a
// capability, so it is never logged, and resetting it makes the old one useless.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Sessions {
class SubSession;
}
namespace Simulation {
class Server;
}
namespace Controllers {
class CommsSessionController;
}
namespace MyRoom {

// The dial-in data of the user's meeting room as the server gives it.
struct ConferenceData
{
    QString bridgeId;
    QString dialinNumber;
    QString conferenceId;
    QString moderatorCode;
    QString securityPin;
};

class Controller : public QObject
{
    Q_OBJECT
public:
    Controller(const QString& roomChat, Sessions::SubSession* xmpp, QObject* parent = nullptr);

    bool isReady() const { return m_Ready; }
    QString roomChat() const { return m_RoomChat; }
    // Whether a chat address (with or without "xmpp:" and a resource) is the room's chat.
    bool isMyRoomChat(const QString& chat) const;
    // The current guest link; empty without guest links or before the first invitation.
    QString guestLink() const { return m_GuestLink; }
    // The dial-in data the server gave when the room got ready; empty before, or without a room.
    const ConferenceData& conferenceData() const { return m_ConferenceData; }

    // The server the room lives on and the account that owns it, and the sessions the room's
    // session is opened among.
    void connectServer(
        Simulation::Server* server, const QString& account, Controllers::CommsSessionController* sessions = nullptr);

    // Asks the server for the room's invitation; invitationGenerated follows.
    void retrieveInvitation();
    // Asks the server for a new guest link; guestLinkReset follows.
    void resetGuestLink();
    // The server announces the room (again) ready.
    void onRoomReady();

public slots:
    // Opens the room for a chat address (the user's own room when empty; someone else's personal
    // room is joined), or the user's own room with the contacts whose ids `chat` lists, separated
    // by ",", invited to it. Logged as not run before the room is ready.
    void startMyRoom(const QString& chat);
    void preferencesChanged();

signals:
    void myRoomReady();
    // `from`: the owner's name; `guestUrl`: the guest link (empty when the server has none).
    void invitationGenerated(const QString& from, const QString& guestUrl);
    void guestLinkReset();
    // The server's dial-in data of the user's meeting room.
    void conferenceDataChanged(const QString& bridgeId, const QString& dialinNumber, const QString& conferenceId,
        const QString& moderatorCode, const QString& securityPin);

private:
    void followXmpp();
    // Ready: the room's dial-in data from the server first, announced once it is known.
    void becomeReady();
    void loadConferenceData();
    QString newGuestLink() const;
    void record(const QString& kind) const;

    QString m_RoomChat;
    QPointer<Sessions::SubSession> m_Xmpp;
    QPointer<Simulation::Server> m_Server;
    QPointer<Controllers::CommsSessionController> m_Sessions;
    QString m_Account;
    QString m_GuestLink;
    ConferenceData m_ConferenceData;
    bool m_Ready = false;
};

} // namespace MyRoom
} // namespace Zelcor
