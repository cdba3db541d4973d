/*
 * Finds the menu row for an action id, counts the rows of an id and builds a row's translated
 * text. The first look-up walks the families once and fills a table of row pointers; later
 * look-ups only index it. Counting walks the families again, because the table keeps one row per
 * id.
 */
#include "Utils/Menu/Entries/menu_entries.h"

#include "Utils/string_helper.h"
#include "zelcor/utils/system_info.h"

#include <QCoreApplication>

#include <array>

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;

// The context the menu-bar texts have always been translated in.
constexpr char TextContext[] = "Utils::MenuActionStore";

constexpr int FirstId = ActionId::EQuit;
// The id minus EQuit is the table index: EQuit gives 0 and EInvalid gives IdCount, one past the
// end, so find returns null for it.
constexpr int IdCount = ActionId::EInvalid - ActionId::EQuit;

const std::vector<const std::vector<MenuEntry>*>& families()
{
    // A family left out of this list is invisible to both find and rowCount.
    static const std::vector<const std::vector<MenuEntry>*> all
        = { &applicationEntries(), &editEntries(), &mainWindowEntries(), &callEntries(), &windowEntries(),
              &communicationEntries(), &shareEntries(), &participantEntries() };
    return all;
}

// The rows by id, the first row of an id winning (a second one fails the entries' test).
const std::array<const MenuEntry*, IdCount>& rowsById()
{
    static const std::array<const MenuEntry*, IdCount> rows = [] {
        std::array<const MenuEntry*, IdCount> byId {};
        for (const std::vector<MenuEntry>* family : families()) {
            for (const MenuEntry& entry : *family) {
                const int index = int(entry.id) - FirstId;
                if (index >= 0 && index < IdCount && !byId[size_t(index)])
                    byId[size_t(index)] = &entry;
            }
        }
        return byId;
    }();
    return rows;
}

} // namespace

const MenuEntry* find(MenuBar::ActionId::Value id)
{
    const int index = int(id) - FirstId;
    if (index < 0 || index >= IdCount)
        return nullptr;
    return rowsById()[size_t(index)];
}

int rowCount(MenuBar::ActionId::Value id)
{
    int count = 0;
    for (const std::vector<MenuEntry>* family : families()) {
        for (const MenuEntry& entry : *family)
            count += entry.id == id ? 1 : 0;
    }
    return count;
}

QString translatedText(const MenuEntry& entry)
{
    const Text& text = entry.macText.source && Zelcor::Utils::SystemInfo::isMacOs() ? entry.macText : entry.text;
    if (!text.source)
        return QString();
    const QString translated = QCoreApplication::translate(TextContext, text.source, text.comment);
    // QString::arg warns when the text has no place marker, so it runs only for rows that name an
    // argument.
    switch (entry.argument) {
    case TextArgument::ApplicationName:
        return translated.arg(QCoreApplication::applicationName());
    case TextArgument::OstrelMenuName:
        return translated.arg(StringHelper::ostrelMenuName());
    case TextArgument::None:
        break;
    }
    return translated;
}

} // namespace MenuEntries
} // namespace Utils
