#pragma once
// Whether the user is a call-centre agent. It asks the server once when made;
// callCenterServiceAssigned follows the answer. Exists only when the server offers call-centre
// agents.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {

class CallCenterAgentHandler : public QObject
{
    Q_OBJECT
public:
    CallCenterAgentHandler(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    // False until the server answered.
    bool isServiceAssigned() const { return m_Assigned; }

signals:
    void callCenterServiceAssigned(bool assigned);

private:
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    bool m_Assigned = false;
};

} // namespace Services
} // namespace Zelcor
