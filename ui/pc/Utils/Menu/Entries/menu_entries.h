#pragma once
// The look-up of the menu-bar action rows: one row per MenuBar::ActionId.

#include "Utils/Menu/Entries/menu_entry.h"

#include <QString>
#include <vector>

namespace Utils {
namespace MenuEntries {

// The row of the id; null for an id without one (EInvalid and values outside the ids).
const MenuEntry* find(MenuBar::ActionId::Value id);
// How many rows of all families stand for the id.
int rowCount(MenuBar::ActionId::Value id);
// The entry's text translated in the store's context, %1 filled; empty for a textless entry.
QString translatedText(const MenuEntry& entry);

// The families, in the order of the menus.
const std::vector<MenuEntry>& applicationEntries();
const std::vector<MenuEntry>& editEntries();
const std::vector<MenuEntry>& mainWindowEntries();
const std::vector<MenuEntry>& callEntries();
const std::vector<MenuEntry>& windowEntries();
const std::vector<MenuEntry>& communicationEntries();
const std::vector<MenuEntry>& shareEntries();
const std::vector<MenuEntry>& participantEntries();

// The per-id part of the window items' wiring, run by MenuActionStore::connectWindowMenuItem
// on every window change; false for an id that is no window item.
bool connectWindowEntry(const Wiring& wiring);

} // namespace MenuEntries
} // namespace Utils
