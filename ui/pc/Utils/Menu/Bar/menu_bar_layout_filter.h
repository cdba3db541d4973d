#pragma once
// Cuts a built menu-bar layout to what the server configuration offers: every entry whose feature
// is switched off goes, with its sub-tree. Without a configuration only the entries that need
// none stay.

#include "Utils/Menu/Bar/menu_bar_ids.h"

#include <QList>
#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace Utils {

class MenuBarLayout;
class MenuBarLayoutItem;

class MenuBarLayoutFilter
{
public:
    // Filters the layout in place.
    static void filter(const Zelcor::Configuration::Config* config, MenuBarLayout& layout);

    MenuBarLayoutFilter(const Zelcor::Configuration::Config* config, MenuBarLayout& layout);

    bool isEnabled(const MenuBarLayoutItem& item) const;
    // A menu-bar action by the rule of its row (Utils/Menu/Entries).
    bool isEnabled(MenuBar::ActionId::Value id) const;
    bool isEnabled(MenuBar::MenuId::Value id) const;

    // What the rules read. Without a configuration every flag reads false and every text empty,
    // so gated entries go.
    bool hasConfiguration() const { return m_Config != nullptr; }
    bool flag(int id) const;
    QString text(int id) const;
    // At least two of the three flags, all three read.
    bool twoOf(int first, int second, int third) const;
    bool isLiveMeetingWindow() const;

private:
    void filter(QList<MenuBarLayoutItem>& items) const;

    const Zelcor::Configuration::Config* m_Config;
    MenuBarLayout& m_Layout;
};

} // namespace Utils
