/*
 * Creates the concrete watcher behind the abstract interface and connects the settings notifier to
 * its changed() slot.
 */
#include "Utils/preferences_watcher.h"

#include "Utils/app_logging.h"
#include "Utils/preferences_watcher_impl.h"
#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"

namespace Preferences {

Watcher::Watcher(QObject* parent)
    : QObject(parent)
{ }

Watcher* Watcher::Instance(QObject* parent)
{
    // Each call makes another watcher, which belongs to `parent`.
    auto* watcher = new WatcherImpl(parent);
    CHECKED_CONNECT(Zelcor::Setting::Settings::getNotifier(), &Zelcor::Setting::SettingsNotifier::settingsChanged,
        watcher, &Watcher::changed);
    return watcher;
}

} // namespace Preferences
