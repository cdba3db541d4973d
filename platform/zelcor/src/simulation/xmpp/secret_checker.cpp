/*
 * Checks a sign-in by comparing the requested domain and then asking the host about the user name
 * and password, and hands back a reply that carries an error on refusal.
 */
#include "simulation/xmpp/secret_checker.h"

#include "zelcor/simulation/xmpp_host.h"

#include "simulation/simulation_log.h"

namespace Zelcor {
namespace Simulation {

SecretChecker::SecretChecker(XmppHost* host)
    : m_Host(host)
{ }

QXmppPasswordReply* SecretChecker::checkPassword(const QXmppPasswordRequest& request)
{
    auto* reply = new QXmppPasswordReply;
    if (request.domain() != m_Host->domain() || !m_Host->checkSignIn(request.username(), request.password())) {
        SIMULATION_LOG_WARNING << "XMPP sign-in of '" << request.username() << "' refused";
        reply->setError(QXmppPasswordReply::AuthorizationError);
    }
    // Finishing is put off to the event loop, so that the caller can connect to the reply first.
    reply->finishLater();
    return reply;
}

} // namespace Simulation
} // namespace Zelcor
