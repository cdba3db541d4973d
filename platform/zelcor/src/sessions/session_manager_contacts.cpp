// The session's contacts and presence objects.

#include "zelcor/sessions/session_manager_base.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/services/xmpp/xmpp_presence_controller.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/location.h"

namespace Zelcor {
namespace Sessions {

void SessionManagerBase::createContactsObjects()
{
    Utils::Location::registerMetaType();
    // With a chat server the own location also goes to chat contacts.
    if (m_Xmpp)
        m_PresenceController = new Services::Xmpp::XmppPresenceController(m_Server, m_Account, m_Xmpp, this);
    else
        m_PresenceController = new Controllers::IPresenceController(m_Server, m_Account, m_Xmpp, this);
    m_Contacts->attach(m_Server, m_Account, m_Config, m_PresenceController);
    if (m_Server->offers(Simulation::Feature::PresenceOnDemand))
        m_PresenceOnDemand = new Presence::PresenceOnDemandHandler(m_PresenceController, this);

    // The roster is asked for once the session is up; presence on demand follows it.
    connect(this, &SessionManagerBase::stateChanged, m_Contacts, [this](State state) {
        if (state == Connected && !m_Contacts->isRosterReceived())
            m_Contacts->requestRoster();
    });
    connect(m_Contacts, &Contacts::Contacts::rosterReceived, this, [this] {
        if (m_PresenceOnDemand)
            emit presenceOnDemandFeatureEnabled(m_PresenceOnDemand);
    });
}

bool SessionManagerBase::isXmppRosterReceived() const
{
    return m_Contacts->isRosterReceived();
}

void SessionManagerBase::updatePrimarySortField()
{
    m_Contacts->updatePrimarySortField();
}

void SessionManagerBase::updateFuriganaSelected()
{
    m_Contacts->updateFuriganaSelected();
}

} // namespace Sessions
} // namespace Zelcor
