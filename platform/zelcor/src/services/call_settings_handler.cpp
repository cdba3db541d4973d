/*
 * Keeps one settings object for each call service of the account, keyed by type, in step with the
 * simulated server. A full read after the clock's delay builds or refreshes the set; between reads
 * the server's signals update or remove single entries. servicesReady tells that the set itself
 * changed, so pointers obtained earlier may be dead and have to be looked up again.
 */
#include "zelcor/services/call_settings_handler.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {

CallSettingsHandler::CallSettingsHandler(Simulation::Server* server, const QString& account, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
{
    if (!server)
        return;
    connect(&server->callServices(), &Simulation::CallServices::callServiceChanged, this,
        &CallSettingsHandler::onServerServiceChanged);
    connect(&server->callServices(), &Simulation::CallServices::callServiceRemoved, this,
        &CallSettingsHandler::onServerServiceRemoved);
    server->recorder()->record(QStringLiteral("call services requested"));
    Simulation::Clock::later(this, [this] { takeServerServices(); });
}

void CallSettingsHandler::fetchAllServicesContents()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("call services requested"));
    Simulation::Clock::later(this, [this] { takeServerServices(); });
}

bool CallSettingsHandler::fetchServiceContent(CallSettingsObject::Type type)
{
    CallSettingsObject* object = m_Objects.value(type);
    if (!object)
        return false;
    object->fetch();
    return true;
}

void CallSettingsHandler::takeServerServices()
{
    if (!m_Server)
        return;
    // The first read is announced even when the account has no services.
    bool changedSet = !m_Ready;
    // Types the server reports are taken out of this copy, so what remains has no service any
    // more. With 1, 2 and 3 held and 2, 3 and 4 reported, 2 and 3 are refreshed, 4 is created and
    // 1 is deleted.
    QMap<int, CallSettingsObject*> gone = m_Objects;
    for (const Simulation::CallService& service : m_Server->callServices().callServices(m_Account)) {
        const int type = static_cast<int>(service.type);
        if (CallSettingsObject* object = gone.take(type)) {
            object->applyContent(service, true);
            continue;
        }
        m_Objects.insert(type, new CallSettingsObject(service, m_Server, m_Account, this));
        changedSet = true;
    }
    for (auto it = gone.begin(); it != gone.end(); ++it) {
        m_Objects.remove(it.key());
        delete it.value();
        changedSet = true;
    }
    m_Ready = true;
    if (changedSet)
        emit servicesReady();
}

void CallSettingsHandler::onServerServiceChanged(const QString& account, int type)
{
    // A change before the first read can be skipped, because that read brings the current content.
    if (account != m_Account || !m_Server || !m_Ready)
        return;
    const auto serverType = static_cast<Simulation::CallServiceType>(type);
    if (CallSettingsObject* object = m_Objects.value(type))
        object->applyContent(m_Server->callServices().callService(m_Account, serverType));
}

void CallSettingsHandler::onServerServiceRemoved(const QString& account, int type)
{
    if (account != m_Account || !m_Objects.contains(type))
        return;
    // The entry leaves the map before the signal, so a receiver looking the type up finds nothing
    // instead of a dead pointer.
    delete m_Objects.take(type);
    emit servicesReady();
}

} // namespace Services
} // namespace Zelcor
