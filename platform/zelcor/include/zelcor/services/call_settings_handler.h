#pragma once
// The account's call services (forwarding, do not disturb, ...) as the server holds them, one
// CallSettingsObject per service. It asks the server once when made; servicesReady follows the
// answer, and again whenever the set of services changes (the server adds or takes one away).
// Exists only when the server offers call settings.

#include "zelcor/services/call_settings_object.h"

#include <QList>
#include <QMap>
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
    QList<int> serviceTypes() const { return m_Objects.keys(); }
    bool isServiceAssigned(int type) const { return m_Objects.contains(type); }
    // The service's object, or null while not ready or when the account lacks the service. The
    // object goes when the server takes the service away.
    CallSettingsObject* getCallSettingsObject(CallSettingsObject::Type type) const { return m_Objects.value(type); }

public slots:
    // Asks the server for the content of every service; the objects follow the answer.
    void fetchAllServicesContents();
    // Asks for one service; false when the account has no such object.
    bool fetchServiceContent(CallSettingsObject::Type type);

signals:
    void servicesReady();

private:
    // The services the server now lists: objects for new ones, fresh content for kept ones, and
    // the objects of services gone deleted.
    void takeServerServices();
    void onServerServiceChanged(const QString& account, int type);
    void onServerServiceRemoved(const QString& account, int type);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QMap<int, CallSettingsObject*> m_Objects; // by type, children of the handler
    bool m_Ready = false;
};

} // namespace Services
} // namespace Zelcor
