#pragma once
// Guest links to the user's meeting room: the server makes one on request. The actions that ask
// for one are usable only while chat is connected. Made only when the server offers guest links
// and the user has a meeting room.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Sessions {
class XmppSession;
}
namespace Services {
namespace Xmpp {

class XmppGuestHandler : public QObject
{
    Q_OBJECT
public:
    XmppGuestHandler(
        Simulation::Server* server, const QString& account, Sessions::XmppSession* xmpp, QObject* parent = nullptr);

    bool featureActionsEnabled() const { return m_Enabled; }

public slots:
    // Asks the server for a guest link; invitationGenerated brings it.
    void generateInvitation();

signals:
    void invitationGenerated(const QString& from, const QString& guestUrl);
    void enableFeatureActions(bool enabled);

private:
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QPointer<Sessions::XmppSession> m_Xmpp;
    bool m_Enabled = false;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
