/*
 * Searches the trees recursively, finishing an item's whole branch before its next sibling; a
 * parent wins over a descendant with the same text id.
 */
#include "settings_items.h"

namespace TestSupport {

using Utils::Settings::SettingsItem;

SettingsItem* findSettingsItem(const QList<SettingsItem*>& items, Utils::Settings::SettingsItemTextId::Value textId)
{
    for (SettingsItem* item : items) {
        if (item->getTextId() == textId)
            return item;
        if (SettingsItem* child = findSettingsItem(item->getChildItems(), textId))
            return child;
    }
    return nullptr;
}

} // namespace TestSupport
