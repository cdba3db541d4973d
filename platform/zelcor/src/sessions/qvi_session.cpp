/*
 * Sub-session of the QVI kind that tells whether a number is a known bridge by asking the server's
 * behaviour. Without a server both answers are false, so callers need no check first.
 */
#include "zelcor/sessions/qvi_session.h"

#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Sessions {

QviSession::QviSession(int id, bool enabled, const QString& host, Simulation::Server* server, QObject* parent)
    : SubSession(QVI, id, enabled, host, parent)
    , m_Server(server)
{ }

bool QviSession::isKnownDirectDialBridge(const QString& number) const
{
    return m_Server && m_Server->behaviour().isDirectDialBridge(number);
}

bool QviSession::isKnownVindelBridge(const QString& number) const
{
    return m_Server && m_Server->behaviour().isVindelBridge(number);
}

} // namespace Sessions
} // namespace Zelcor
