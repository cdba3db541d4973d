/*
 * Decides whether park retrieval and call pull can run at the moment, from the configuration and
 * the state of the sub-session that carries them. A state change of either sub-session calls
 * announce.
 */
#include "zelcor/actions/call_services_enabler.h"

#include "zelcor/actions/action.h"
#include "zelcor/actions/helper.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Actions {

CallServicesEnabler::CallServicesEnabler(Sessions::SessionManagerBase* session, QObject* parent)
    : Enabler(parent)
    , m_Session(session)
{
    if (!session)
        return;
    if (const Simulation::Server* server = session->server())
        m_CallPullCode = server->behaviour().callPullCode();
    // A braced list needs one element type, hence the cast of the second pointer to the common
    // base.
    for (Sessions::SubSession* subSession :
        { session->getSipSession(), static_cast<Sessions::SubSession*>(session->getQviSession()) }) {
        if (subSession)
            connect(subSession, &Sessions::SubSession::stateChanged, this, &CallServicesEnabler::announce);
    }
}

bool CallServicesEnabler::isEnabled(int id) const
{
    // True means no objection: a provider disables an action as soon as one enabler refuses it, so
    // other ids are left to the other enablers.
    if (id != Action::CallParkRetrieve && id != Action::CallParkRetrieveQvi && id != Action::CallPull)
        return true;
    if (!m_Session || !Helper(m_Session->config()).isActionAvailable(id))
        return false;
    // With the SIP session connected and the Qvi one down, CallPull and CallParkRetrieve pass
    // while CallParkRetrieveQvi is refused.
    return isConnected(id == Action::CallParkRetrieveQvi ? m_Session->getQviSession() : m_Session->getSipSession());
}

bool CallServicesEnabler::isConnected(const Sessions::SubSession* subSession)
{
    return subSession && subSession->getState() == Sessions::SubSession::Connected;
}

} // namespace Actions
} // namespace Zelcor
