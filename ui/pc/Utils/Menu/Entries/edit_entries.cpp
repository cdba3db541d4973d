// Cut, copy, paste and select all: they follow the window's text-field actions handler.

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Entries/menu_entries.h"

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;

// The four rows share this function. The id goes along with the item because it is the only thing
// that tells the store which text action is meant.
void wireTextFieldAction(const Wiring& w)
{
    w.store.connectTextFieldAction(w.item, w.id);
}

} // namespace

const std::vector<MenuEntry>& editEntries()
{
    // No row has a filter function, so the configuration does not remove any of them. The
    // ampersand marks the access key, which should differ within the menu: Cut takes C, so Copy
    // uses the o.
    static const std::vector<MenuEntry> entries = {
        { ActionId::ECut, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Cut", "In Edit/ menu"), TextArgument::None,
            nullptr, wireTextFieldAction, nullptr, NoMacText, { QAction::TextHeuristicRole, false } },
        { ActionId::ECopy, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "C&opy", "In Edit/ menu"), TextArgument::None,
            nullptr, wireTextFieldAction, nullptr, NoMacText, { QAction::TextHeuristicRole, false } },
        { ActionId::EPaste, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Paste", "In Edit/ menu"), TextArgument::None,
            nullptr, wireTextFieldAction, nullptr, NoMacText, { QAction::TextHeuristicRole, false } },
        { ActionId::ESelectAll, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Select All", "In Edit/ menu"),
            TextArgument::None, nullptr, wireTextFieldAction, nullptr, NoMacText,
            { QAction::TextHeuristicRole, false } },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
