#include "Utils/Settings/settings_configuration.h"

#include "Utils/app_logging.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Settings {

SettingsConfig::SettingsConfig(Zelcor::Sessions::SessionManagerBase* session)
{
    ASSERT_RETURN(session);
    m_Mode = 1;
    m_Session = session;
    m_Configuration = session->config();
}

} // namespace Settings
} // namespace Utils
