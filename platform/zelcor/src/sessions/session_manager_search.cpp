// The session's objects of directory search, history and voicemail.

#include "zelcor/sessions/session_manager_base.h"

#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/voice_mail_number_helper.h"

namespace Zelcor {
namespace Sessions {

void SessionManagerBase::createSearchObjects()
{
    // m_Qvi, like m_Xmpp below, is read as it stands now, so both sub-sessions must be set before
    // this call.
    m_SearchController = new Controllers::Search::SearchController(m_Server, m_Account, m_Config, m_Qvi, this);
    m_SearchSignals = new Controllers::Search::SignalMediator(this);
    // The controller is built without its mediator and gets it here, before this method returns.
    m_SearchController->setSignalMediator(m_SearchSignals);
    m_VoiceMailNumber = new Utils::VoiceMailNumberHelper(m_Config, this);
    // Without m_Qvi or the server's feature no history object is made, so users of
    // m_QviCallHistory have to expect none.
    if (m_Qvi && m_Server->offers(Simulation::Feature::QviCallHistory))
        m_QviCallHistory = new Controllers::QviCallHistory(m_Server, m_Account, m_Qvi, this);
    // The setting is read once; switching it on later creates no handler.
    if (m_Xmpp && m_Config->value(Configuration::Ids::ImSyncEnabled).toBool())
        m_ImSync = new Communications::ImSyncHandler(m_Server, this);
}

} // namespace Sessions
} // namespace Zelcor
