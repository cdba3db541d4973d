/*
 * Walks the items of a menu model and passes over the invisible ones, so a hidden entry counts as
 * absent in the listing and in a search. A null model is treated as one without items; as a failed
 * search gives null too, lookups in nested sub-menus can be chained without checks in between.
 */
#include "menu_model_entries.h"

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"

namespace TestSupport {

QStringList shownEntries(const Utils::Menu::MenuModel* model)
{
    QStringList texts;
    for (const Utils::Menu::MenuItem* item : model ? model->getMenuItems() : QList<Utils::Menu::MenuItem*>()) {
        if (!item->isVisible())
            continue;
        // Open, a separator, a hidden Close and a sub-menu Recent give "Open", "-", "Recent>".
        if (item->isSeparator())
            texts.append(QStringLiteral("-"));
        else
            texts.append(item->getMenuModel() ? item->getText() + QLatin1Char('>') : item->getText());
    }
    return texts;
}

Utils::Menu::MenuItem* menuEntry(const Utils::Menu::MenuModel* model, const QString& text)
{
    for (Utils::Menu::MenuItem* item : model ? model->getMenuItems() : QList<Utils::Menu::MenuItem*>()) {
        if (item->isVisible() && item->getText() == text)
            return item;
    }
    return nullptr;
}

Utils::Menu::MenuModel* subMenu(const Utils::Menu::MenuModel* model, const QString& text)
{
    Utils::Menu::MenuItem* item = menuEntry(model, text);
    return item ? item->getMenuModel() : nullptr;
}

} // namespace TestSupport
