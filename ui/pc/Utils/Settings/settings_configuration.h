#pragma once
// What the settings pages may show: nothing signed in (mode 0), a session (mode 1) or a call
// controller only (mode 2).

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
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
    explicit SettingsConfig(Zelcor::Sessions::SessionManagerBase* session);

    int mode() const { return m_Mode; }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session; }
    const Zelcor::Configuration::Config* configuration() const { return m_Configuration; }

private:
    int m_Mode = 0;
    Zelcor::Sessions::SessionManagerBase* m_Session = nullptr;
    const Zelcor::Configuration::Config* m_Configuration = nullptr;
};

} // namespace Settings
} // namespace Utils
