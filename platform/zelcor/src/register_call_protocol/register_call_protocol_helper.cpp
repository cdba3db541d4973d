#include "zelcor/register_call_protocol/register_call_protocol_helper.h"

namespace Zelcor {
namespace RegisterCallProtocol {

namespace {

// The system's entries: one per process, whichever session asks.
bool& registeredEntries()
{
    static bool registered = false;
    return registered;
}

} // namespace

RegisterCallProtocolHelper::RegisterCallProtocolHelper(QObject* parent)
    : QObject(parent)
{ }

bool RegisterCallProtocolHelper::verifyRegistryEntries() const
{
    return registeredEntries();
}

void RegisterCallProtocolHelper::repairRegistryEntries()
{
    setRegistered(true);
}

void RegisterCallProtocolHelper::Unregister()
{
    setRegistered(false);
}

void RegisterCallProtocolHelper::setRegistered(bool registered)
{
    if (registeredEntries() == registered)
        return;
    registeredEntries() = registered;
    emit registrationChanged(registered);
}

} // namespace RegisterCallProtocol
} // namespace Zelcor
