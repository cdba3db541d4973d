/*
 * Fills the plain value that tells the settings pages which sources they have. Both constructors
 * check their pointers and return before m_Mode is set, so a config in mode 0 holds only null
 * pointers. The objects are borrowed and must outlive each copy in use.
 */
#include "Utils/Settings/settings_configuration.h"

#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Settings {

SettingsConfig::SettingsConfig(Zelcor::Sessions::SessionManagerBase* session)
{
    ASSERT_RETURN(session);
    m_Mode = 1;
    m_Session = session;
    m_CallController = session->callController();
    m_Configuration = session->config();
}

SettingsConfig::SettingsConfig(
    Zelcor::MediaEngine::CallControllerBase* callController, const Zelcor::Configuration::Config* configuration)
{
    const Zelcor::Configuration::Config* zelcorConfig = configuration;
    Zelcor::MediaEngine::CallControllerBase* callControllerBase = callController;
    ASSERT_RETURN(callControllerBase && zelcorConfig);
    m_Mode = 2;
    m_CallController = callController;
    m_Configuration = configuration;
}

bool SettingsConfig::configurationFlag(int id) const
{
    // Depends on the configuration alone, so modes 1 and 2 answer alike.
    return m_Configuration && m_Configuration->value(id).toBool();
}

} // namespace Settings
} // namespace Utils
