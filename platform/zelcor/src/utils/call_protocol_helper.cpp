/*
 * Stores whether the user accepted the application as default for calls, as a value in the
 * application settings.
 */
#include "zelcor/utils/call_protocol_helper.h"

#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Zelcor {
namespace Utils {

CallProtocolHelper::CallProtocolHelper(QObject* parent)
    : QObject(parent)
{ }

void CallProtocolHelper::callProtocolQueryResponse(bool accepted)
{
    Setting::Settings(Setting::SettingKey::Application).setValue(Setting::Keys::DefaultCallingApplication, accepted);
}

} // namespace Utils
} // namespace Zelcor
