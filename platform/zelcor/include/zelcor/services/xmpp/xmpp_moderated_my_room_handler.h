#pragma once
// The server's settings of the user's moderated meeting room, which its owner reads before
// letting guests in, and the owner's choice of who must ask to be let in. Made only when the
// server offers meeting rooms and the user has one. The server decides: a change from a user who
// neither owns nor moderates the room is refused with settingsChangeRefused, and every change,
// made or refused, is answered with the room's settings as they then are.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {
namespace Xmpp {

class XmppModeratedMyRoomHandler : public QObject
{
    Q_OBJECT
public:
    XmppModeratedMyRoomHandler(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    bool isModeratedRoomFeatureEnabled() const { return true; }

public slots:
    // Asks the server; serverSettingsReady brings the answer.
    void readModeratedMyRoomServerSettings();
    // The three choices of who must ask to be let in: guests only, everyone, or no one. Each
    // acts when `locked` is true (its entry was checked); false changes nothing and brings the
    // settings back, so a choice taken away again shows what holds.
    void setGuestJoinLocked(bool locked);
    void setAllJoinLocked(bool locked);
    void setNoOneJoinLocked(bool locked);

signals:
    // `allLocked`: everyone must ask to be let in; `guestLocked`: guests must.
    void serverSettingsReady(bool allLocked, bool guestLocked);
    // The server refused a change with its error code and text.
    void settingsChangeRefused(int code, const QString& text);

private:
    void changeAccess(bool locked, bool everyone, bool guests);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
