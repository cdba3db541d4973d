#include "zelcor/setting/settings.h"

namespace Zelcor {
namespace Setting {

// The access code the user signed in with in the UCaaS variant, kept by the sign-in as
// application setting 90; empty before the first sign-in.
QString Settings::getAccessCode()
{
    const Settings settings(SettingKey::Application);
    return settings.value(SettingKey(SettingKey::ApplicationKey(90)), QString()).toString();
}

} // namespace Setting
} // namespace Zelcor
