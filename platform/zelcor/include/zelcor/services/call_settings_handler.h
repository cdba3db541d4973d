#pragma once
// The account's call services (forwarding, do not disturb, ...) as the server holds them. It asks
// the server once when made; servicesReady follows the answer. Exists only when the server offers
// call settings.

#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {

class CallSettingsHandler : public QObject
{
    Q_OBJECT
public:
    CallSettingsHandler(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    bool isReady() const { return m_Ready; }
    // The call-service types (call-settings object types) the account has; empty before ready.
    QList<int> serviceTypes() const { return m_Types; }
    bool isServiceAssigned(int type) const { return m_Types.contains(type); }

signals:
    void servicesReady();

private:
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QList<int> m_Types;
    bool m_Ready = false;
};

} // namespace Services
} // namespace Zelcor
