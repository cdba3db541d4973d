/*
 * Holds the network state for one shared monitor; setting the state it already has neither logs
 * nor signals.
 */
#include "zelcor/utils/network_interface_monitor.h"

#include "zelcor_logging.h"

#include <QCoreApplication>
#include <QPointer>

namespace Zelcor {
namespace Utils {

NetworkInterfaceMonitor::NetworkInterfaceMonitor(QObject* parent)
    : QObject(parent)
{ }

NetworkInterfaceMonitor* NetworkInterfaceMonitor::instance()
{
    // The application owns the monitor. Once it is deleted the pointer turns null, and a later
    // call creates another.
    static QPointer<NetworkInterfaceMonitor> monitor;
    if (!monitor)
        monitor = new NetworkInterfaceMonitor(QCoreApplication::instance());
    return monitor;
}

void NetworkInterfaceMonitor::setNetworkAvailable(bool available)
{
    if (available == m_Available)
        return;
    m_Available = available;
    ZELCOR_LOG_INFO << "Network " << (available ? "available" : "lost");
    emit networkAvailableChanged(available);
}

} // namespace Utils
} // namespace Zelcor
