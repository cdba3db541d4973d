#pragma once
// Looks up settings items by text id in item trees, child items included.

#include "Utils/Settings/settings_item.h"

#include <QList>

namespace TestSupport {

// The first item of that text id, depth first; null when there is none.
Utils::Settings::SettingsItem* findSettingsItem(
    const QList<Utils::Settings::SettingsItem*>& items, Utils::Settings::SettingsItemTextId::Value textId);

} // namespace TestSupport
