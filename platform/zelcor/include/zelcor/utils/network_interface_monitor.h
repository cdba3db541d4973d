#pragma once
// Whether the network the client needs is there. The simulated server lives in this process, so
// the network is available until the simulation says otherwise.

#include <QObject>

namespace Zelcor {
namespace Utils {

class NetworkInterfaceMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool networkAvailable READ isNetworkAvailable NOTIFY networkAvailableChanged)
public:
    static NetworkInterfaceMonitor* instance();

    bool isNetworkAvailable() const { return m_Available; }
    // The server's word on the network; networkAvailableChanged follows a change.
    void setNetworkAvailable(bool available);

signals:
    void networkAvailableChanged(bool available);

private:
    explicit NetworkInterfaceMonitor(QObject* parent = nullptr);

    bool m_Available = true;
};

} // namespace Utils
} // namespace Zelcor
