/*
 * Gives access to the service's configuration values by number and signals when one changes. The
 * values live in the ServerStore's data, so this object holds no copy of its own.
 */
#include "zelcor/simulation/server/server_configuration.h"

#include "zelcor/simulation/server/server_store.h"

namespace Zelcor {
namespace Simulation {

ServerConfiguration::ServerConfiguration(ServerStore& store, QObject* parent)
    : QObject(parent)
    , m_Store(store)
{ }

QVariant ServerConfiguration::value(int id) const
{
    return m_Store.data().configuration.value(id);
}

bool ServerConfiguration::contains(int id) const
{
    return m_Store.data().configuration.contains(id);
}

QMap<int, QVariant> ServerConfiguration::values() const
{
    return m_Store.data().configuration;
}

void ServerConfiguration::setValue(int id, const QVariant& value)
{
    QMap<int, QVariant>& configuration = m_Store.data().configuration;
    // A missing id reads as an invalid QVariant, so contains is asked as well; otherwise storing
    // an invalid value for a new id would pass for no change.
    if (configuration.contains(id) && configuration.value(id) == value)
        return;
    configuration.insert(id, value);
    emit configurationChanged(id, value);
}

} // namespace Simulation
} // namespace Zelcor
