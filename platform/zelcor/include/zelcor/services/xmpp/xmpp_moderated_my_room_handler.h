#pragma once
// The server's settings of the user's moderated meeting room, which its owner reads before
// letting guests in. Made only when the server offers meeting rooms and the user has one.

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

signals:
    // `allLocked`: only members get in; `guestLocked`: guests need the room's password.
    void serverSettingsReady(bool allLocked, bool guestLocked);

private:
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
