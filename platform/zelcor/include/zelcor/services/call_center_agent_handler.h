#pragma once
// The user's call-centre agent data on the server: whether the user is an agent (asked once when
// made; callCenterServiceAssigned follows the answer), the agent state with its unavailable
// codes, and the queues. fetchCallCenterAgentDetails answers with callCenterQueuesParsed (new
// queue objects, owned by the receiver), one callCenterAgentQueueNameReceived per queue and
// allQueueNamesReceived; putCallCenterAgentDetails answers with callCenterAgentDataPublished.
// Exists only when the server offers call-centre agents.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {

class CallCenterAgentQueue;

class CallCenterAgentHandler : public QObject
{
    Q_OBJECT
public:
    // The agent states as the server names them.
    static const char* const sACDStateSignIn;
    static const char* const sACDStateAvailable;
    static const char* const sACDStateUnavailable;
    static const char* const sACDStateWrapUp;
    static const char* const sACDStateSignOut;

    CallCenterAgentHandler(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    // False until the server answered.
    bool isServiceAssigned() const { return m_Assigned; }

    // What the last fetch (or accepted upload) gave.
    bool getIsOnlyBasicAgent() const { return m_BasicAgent; }
    QString getCurrentACDStatus() const { return m_Status; }
    QString getCurrentACDUnavailableCode() const { return m_UnavailableCode; }
    // Unavailable code -> reason text.
    QMap<QString, QString> getACDUnavailableCodes() const { return m_UnavailableCodes; }
    bool getAgentUnavailableCodesRequired() const { return m_CodesRequired; }
    QString getDefaultUnavailableReason() const { return m_DefaultUnavailableCode; }

    void fetchCallCenterAgentDetails();
    // The queues are read at the call: the caller may delete them before the answer.
    void putCallCenterAgentDetails(
        const QString& status, const QString& unavailableCode, const QList<CallCenterAgentQueue*>& queues);

signals:
    void callCenterServiceAssigned(bool assigned);
    void callCenterQueuesParsed(const QList<Zelcor::Services::CallCenterAgentQueue*>& queues);
    void callCenterAgentQueueNameReceived(const QString& serviceUserId, const QString& name);
    void allQueueNamesReceived();
    void callCenterAgentDataPublished(bool success);

private:
    void takeServerState();

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    bool m_Assigned = false;
    bool m_BasicAgent = false;
    QString m_Status;
    QString m_UnavailableCode;
    QMap<QString, QString> m_UnavailableCodes;
    bool m_CodesRequired = false;
    QString m_DefaultUnavailableCode;
};

} // namespace Services
} // namespace Zelcor
