/*
 * Answers requests for the call logs by the state of the phone session, and finds the number last
 * called in the server's records. A request is recorded and then answered through the clock: as
 * received when connected, as failed when there is no connection. While the session is still
 * connecting, the answer waits for its next settled state, and requests made meanwhile share that
 * one answer.
 */
#include "zelcor/controllers/qvi_call_history.h"

#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Controllers {

QviCallHistory::QviCallHistory(
    Simulation::Server* server, const QString& account, Sessions::SubSession* qvi, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Qvi(qvi)
{
    qRegisterMetaType<Qvi::QviComponent::Error>();
    qRegisterMetaType<Qvi::QviErrorInfo>();
}

QString QviCallHistory::getLastOutgoingCallNumber() const
{
    if (!m_Server)
        return QString();
    QDateTime newest;
    QString number;
    for (const Simulation::HistoryEntry& entry : m_Server->records().history(m_Account)) {
        if (entry.kind != Simulation::HistoryKind::Call || entry.direction != Simulation::Direction::Outgoing)
            continue;
        // The records need not be in order of time. The first outgoing call passes because newest
        // is still invalid; after that only a strictly later one replaces it.
        if (newest.isValid() && entry.time <= newest)
            continue;
        newest = entry.time;
        // An entry without an address falls back to the work phone of its peer in the directory.
        number = entry.address.isEmpty() ? m_Server->directory().user(entry.peerId).workPhone : entry.address;
    }
    return number;
}

void QviCallHistory::fetchCallLogs()
{
    // Without a server nothing is recorded and neither signal follows.
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("call logs requested"));
    Simulation::Clock::later(this, [this] { answerFetch(); });
}

void QviCallHistory::answerFetch()
{
    // A missing session counts as None and so ends in the failure below.
    const Sessions::SubSession::State state = m_Qvi ? m_Qvi->getState() : Sessions::SubSession::None;
    if (state == Sessions::SubSession::Connected) {
        emit qviCallLogsReceived();
        return;
    }
    // A request made while the interface still connects at sign-in is answered once it is up (or
    // gave up): a sign-in still under way is no failure to retrieve the logs.
    const bool connecting = state == Sessions::SubSession::Initialized || state == Sessions::SubSession::Connecting;
    if (connecting) {
        if (!m_WaitingForConnection) {
            m_WaitingForConnection = true;
            connect(m_Qvi, &Sessions::SubSession::stateChanged, this, &QviCallHistory::onQviStateChanged,
                Qt::UniqueConnection);
        }
        return;
    }
    emit qviCallLogsRetrievalFailed(Qvi::QviComponent::ConnectionError,
        Qvi::QviErrorInfo(Qvi::QviComponent::ConnectionError, QStringLiteral("The server does not answer")));
}

void QviCallHistory::onQviStateChanged(const Sessions::SubSession*, Sessions::SubSession::State state)
{
    if (!m_WaitingForConnection || state == Sessions::SubSession::Connecting
        || state == Sessions::SubSession::Initialized)
        return;
    // Reset before answering, because answerFetch reads the state anew and may have to start
    // another wait.
    m_WaitingForConnection = false;
    disconnect(m_Qvi, &Sessions::SubSession::stateChanged, this, &QviCallHistory::onQviStateChanged);
    answerFetch();
}

} // namespace Controllers
} // namespace Zelcor
