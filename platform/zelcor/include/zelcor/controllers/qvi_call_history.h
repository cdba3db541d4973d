#pragma once
// The call logs the server keeps for the account (over the web-services interface). Exists only
// when the server offers them.

#include "zelcor/qvi/qvi_component.h"
#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/sessions/sub_session.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Controllers {

class QviCallHistory : public QObject
{
    Q_OBJECT
public:
    QviCallHistory(
        Simulation::Server* server, const QString& account, Sessions::SubSession* qvi, QObject* parent = nullptr);

    // The number of the newest outgoing call in the logs; empty when there is none.
    QString getLastOutgoingCallNumber() const;
    // Asks for the logs; qviCallLogsReceived or qviCallLogsRetrievalFailed follows.
    void fetchCallLogs();

signals:
    void qviCallLogsReceived();
    void qviCallLogsRetrievalFailed(Zelcor::Qvi::QviComponent::Error error, const Zelcor::Qvi::QviErrorInfo& info);

private:
    void answerFetch();
    void onQviStateChanged(const Sessions::SubSession* subSession, Sessions::SubSession::State state);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QPointer<Sessions::SubSession> m_Qvi;
    bool m_WaitingForConnection = false;
};

} // namespace Controllers
} // namespace Zelcor
