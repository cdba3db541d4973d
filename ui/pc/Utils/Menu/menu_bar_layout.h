#pragma once
// The built-in, UI-neutral description of a menu bar: a tree of typed identifiers for one window
// context. The menu-bar handler turns it into menu items.

#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_ids.h"

#include <QList>

namespace Utils {

class MenuBarLayoutItem
{
public:
    MenuBarLayoutItem(unsigned windowContext, MenuBar::ItemType::Value type, int id,
        KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone,
        unsigned visibilityContext = unsigned(MenuBar::WindowContext::EAllContexts),
        MenuBar::Context::Value context = MenuBar::Context::EInvalid);

    MenuBar::ItemType::Value getType() const { return m_Type; }
    int getId() const { return m_Id; }
    const QList<MenuBarLayoutItem>& getSubItems() const { return m_SubItems; }
    QList<MenuBarLayoutItem>& getSubItems() { return m_SubItems; }
    KeyboardShortcuts::Shortcut getShortcut() const { return m_Shortcut; }
    unsigned getWindowContext() const { return m_WindowContext; }
    unsigned getVisibilityContext() const { return m_VisibilityContext; }
    MenuBar::Context::Value getContext() const { return m_Context; }

private:
    MenuBar::ItemType::Value m_Type;
    int m_Id;
    QList<MenuBarLayoutItem> m_SubItems;
    KeyboardShortcuts::Shortcut m_Shortcut;
    unsigned m_WindowContext;
    unsigned m_VisibilityContext;
    MenuBar::Context::Value m_Context;
};

class MenuBarLayout
{
public:
    // EInvalid derives the context from the window context.
    explicit MenuBarLayout(
        MenuBar::WindowContext::Value windowContext, MenuBar::Context::Value context = MenuBar::Context::EInvalid);

    const QList<MenuBarLayoutItem>& getSubItems() const { return m_Items; }
    QList<MenuBarLayoutItem>& getSubItems() { return m_Items; }
    unsigned getWindowContext() const { return m_WindowContext; }
    // The menu-bar context of the window context; EInvalid (logged) for no single window kind.
    MenuBar::Context::Value getContext() const;
    // Items of exactly this type and id; a matching menu is not entered.
    int countItems(MenuBar::ItemType::Value type, int id) const;

private:
    void createLayout(MenuBar::Context::Value context);
    void createCommsWindowLayout();
    MenuBarLayoutItem createSubItems(const MenuBarLayoutItem& parent, MenuBar::Context::Value context) const;
    MenuBarLayoutItem item(
        MenuBar::ItemType::Value type, int id, KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone) const;
    MenuBarLayoutItem separator() const;

    unsigned m_WindowContext;
    QList<MenuBarLayoutItem> m_Items;
};

} // namespace Utils
