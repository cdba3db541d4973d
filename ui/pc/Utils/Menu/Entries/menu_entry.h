#pragma once
// One row per menu-bar action: its text, the configuration rule that keeps it in a filtered
// layout, and the wiring that makes it act. The families of rows live in the *_entries.cpp files
// of this folder; menu_entries.h looks a row up by id.

#include "Utils/Menu/Bar/menu_bar_ids.h"

#include <QAction>

namespace Utils {

class MenuActionStore;
class MenuBarLayoutFilter;
namespace Menu {
class MenuItem;
}

namespace MenuEntries {

// What an entry's wiring works on: the store of its menu bar (and what the store reads for it)
// and the item being wired.
struct Wiring
{
    MenuActionStore& store;
    Menu::MenuItem* item;
    MenuBar::ActionId::Value id;
};

// The source text and translator comment, marked with QT_TRANSLATE_NOOP3 in the store's
// translation context; both null for an entry whose wiring gives it its text.
struct Text
{
    const char* source;
    const char* comment;
};

// What fills the %1 of a text.
enum class TextArgument {
    None,
    ApplicationName,
    OstrelMenuName,
};

constexpr Text NoMacText = { nullptr, nullptr };

// How the native action made from the entry stands in a platform's menus.
struct NativeDetails
{
    QAction::MenuRole menuRole = QAction::NoRole;
    // Its shortcut acts only in the widget that shows it.
    bool widgetShortcut = false;
};

using WireFunction = void (*)(const Wiring& wiring);
// Whether the configuration keeps the entry in a filtered layout.
using ShownRule = bool (*)(const MenuBarLayoutFilter& filter, MenuBar::ActionId::Value id);

struct MenuEntry
{
    MenuBar::ActionId::Value id;
    Text text;
    TextArgument argument;
    // Null: every configuration keeps the entry.
    ShownRule shown;
    // Null: the entry is inert here, and inertReason says who completes it.
    WireFunction wire;
    const char* inertReason;
    // The text on macOS where it differs (Quit).
    Text macText = NoMacText;
    NativeDetails native = {};
};

} // namespace MenuEntries
} // namespace Utils
