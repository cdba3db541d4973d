#include "zelcor/setting/settings_notifier.h"

namespace Zelcor {
namespace Setting {

SettingsNotifier::SettingsNotifier(QObject* parent)
    : QObject(parent)
{ }

} // namespace Setting
} // namespace Zelcor
