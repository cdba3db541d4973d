#pragma once
// What the settings pages may show: nothing signed in (mode 0), a session (mode 1) or a call
// controller only (mode 2). A plain value, copied freely.

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace MediaEngine {
class CallControllerBase;
}
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace Utils {
namespace Settings {

class SettingsConfig
{
public:
    SettingsConfig() = default;
    // Mode 1 over the session as it stands; a null session leaves mode 0.
    explicit SettingsConfig(Zelcor::Sessions::SessionManagerBase* session);
    // Mode 2; either one missing leaves mode 0.
    SettingsConfig(
        Zelcor::MediaEngine::CallControllerBase* callController, const Zelcor::Configuration::Config* configuration);

    int mode() const { return m_Mode; }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session; }
    Zelcor::MediaEngine::CallControllerBase* callController() const { return m_CallController; }
    const Zelcor::Configuration::Config* configuration() const { return m_Configuration; }
    // The boolean configuration value of an id; false without a configuration.
    bool configurationFlag(int id) const;

private:
    int m_Mode = 0;
    Zelcor::Sessions::SessionManagerBase* m_Session = nullptr;
    Zelcor::MediaEngine::CallControllerBase* m_CallController = nullptr;
    const Zelcor::Configuration::Config* m_Configuration = nullptr;
};

} // namespace Settings
} // namespace Utils
