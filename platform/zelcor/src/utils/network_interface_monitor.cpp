#include "zelcor/utils/network_interface_monitor.h"

namespace Zelcor {
namespace Utils {

NetworkInterfaceMonitor& NetworkInterfaceMonitor::instance()
{
    static NetworkInterfaceMonitor monitor;
    return monitor;
}

void NetworkInterfaceMonitor::setNetworkAvailable(bool available)
{
    if (available == m_Available)
        return;
    m_Available = available;
    emit networkAvailableChanged(available);
}

} // namespace Utils
} // namespace Zelcor
