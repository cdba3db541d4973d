/*
 * Hands out login tokens by request number. requestToken returns the id at once, and the answer
 * follows through the clock as tokenReceived with the same id. All requesters share the signal and
 * must pick out their own id.
 */
#include "zelcor/qvi/token_retriever.h"

#include "utils/random_token.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Qvi {

TokenRetriever::TokenRetriever(Simulation::Server* server, Sessions::SubSession* qvi, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Qvi(qvi)
{ }

bool TokenRetriever::isAvailable() const
{
    return m_Server && m_Qvi && m_Qvi->getState() == Sessions::SubSession::Connected;
}

int TokenRetriever::requestToken()
{
    const int id = ++m_LastRequest;
    if (m_Server)
        m_Server->recorder()->record(QStringLiteral("login token requested"), { { QStringLiteral("request"), id } });
    Simulation::Clock::later(this, [this, id] {
        // Judged when the answer is due, so a session that drops after the request makes it fail,
        // and one that connects in time lets it succeed.
        if (!isAvailable() || m_AnswersFail) {
            ZELCOR_LOG_WARNING << "Login token request " << id << " failed";
            emit tokenReceived(id, QString(), true);
            return;
        }
        // The token is made at the first successful request and kept, so later requests receive
        // the same one under their own ids.
        if (m_Token.isEmpty())
            m_Token = Utils::randomToken();
        emit tokenReceived(id, m_Token, false);
    });
    return id;
}

} // namespace Qvi
} // namespace Zelcor
