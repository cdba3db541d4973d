#pragma once
// Whether the network can be used. The simulated service has no network of its own: it is
// available until the simulation reports otherwise.

#include <QObject>

namespace Zelcor {
namespace Utils {

class NetworkInterfaceMonitor : public QObject
{
    Q_OBJECT
public:
    static NetworkInterfaceMonitor& instance();

    bool isNetworkAvailable() const { return m_Available; }
    // Called by the simulation; networkAvailableChanged follows a change.
    void setNetworkAvailable(bool available);

signals:
    void networkAvailableChanged(bool available);

private:
    NetworkInterfaceMonitor() = default;

    bool m_Available = true;
};

} // namespace Utils
} // namespace Zelcor
