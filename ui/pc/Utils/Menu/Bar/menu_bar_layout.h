#pragma once
// The built-in, UI-neutral description of a menu bar: a tree of typed identifiers for one window
// context. The menu-bar handler turns it into menu items.

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"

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
    // EInvalid derives the context from the window context: the window's menu bar; an action
    // context (47 to 53) gives that context's entries at top level.
    explicit MenuBarLayout(
        MenuBar::WindowContext::Value windowContext, MenuBar::Context::Value context = MenuBar::Context::EInvalid);
    // One menu with its entries as the only top-level item; the context argument is not used.
    MenuBarLayout(
        MenuBar::WindowContext::Value windowContext, MenuBar::MenuId::Value menuId, MenuBar::Context::Value context);

    const QList<MenuBarLayoutItem>& getSubItems() const { return m_Items; }
    QList<MenuBarLayoutItem>& getSubItems() { return m_Items; }
    unsigned getWindowContext() const { return m_WindowContext; }
    // The menu-bar context of the window context; EInvalid (logged) for no single window kind.
    MenuBar::Context::Value getContext() const;
    // Items of exactly this type and id; a matching menu is not entered.
    int countItems(MenuBar::ItemType::Value type, int id) const;
    // The entries as one flat list: actions always, labels only without keepEmptyMenus, menus
    // flattened in place (an empty one kept as itself with keepEmptyMenus); groups, action
    // contexts and separators dropped.
    QList<MenuBarLayoutItem> getFlattenedItems(bool keepEmptyMenus) const;

private:
    void createLayout(MenuBar::Context::Value context);
    void createActionContext(MenuBar::Context::Value context);
    MenuBarLayoutItem createSubItems(const MenuBarLayoutItem& parent, MenuBar::Context::Value context) const;
    void addSignInOutItems(QList<MenuBarLayoutItem>& entries) const;
    void addWindowEntries(QList<MenuBarLayoutItem>& entries, MenuBar::Context::Value context) const;
    void addCommunicationEntries(QList<MenuBarLayoutItem>& entries, MenuBar::Context::Value context) const;
    void addProfileEntries(QList<MenuBarLayoutItem>& entries, MenuBar::Context::Value context) const;
    void addSharingEntries(QList<MenuBarLayoutItem>& entries) const;
    MenuBarLayoutItem item(
        MenuBar::ItemType::Value type, int id, KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone) const;
    MenuBarLayoutItem action(
        MenuBar::ActionId::Value id, KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone) const;
    MenuBarLayoutItem coreAction(int id, KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone) const;
    MenuBarLayoutItem menu(MenuBar::MenuId::Value id) const;
    // A menu with its built-in entries.
    MenuBarLayoutItem filledMenu(MenuBar::MenuId::Value id, MenuBar::Context::Value context) const;
    MenuBarLayoutItem separator() const;
    bool isWindow(MenuBar::WindowContext::Value windowContext) const;

    unsigned m_WindowContext;
    QList<MenuBarLayoutItem> m_Items;
};

} // namespace Utils
