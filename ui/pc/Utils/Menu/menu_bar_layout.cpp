/*
 * Builds the tree of menus, entries and separators that describes one window's menu bar, as plain
 * values without any menu objects. The constructor stores the window context and fills the tree at
 * once, so a layout is complete when constructed. For a sign-in window the top-level menus are
 * created one by one and createSubItems fills each by its id; a communications window's nested
 * tree is written out in one go. Both paths create their entries through the same helper, which
 * stamps the window context on them. A context without a built-in tree leaves the layout empty and
 * logs an error.
 */
#include "Utils/Menu/menu_bar_layout.h"

#include "Providers/menu_action_id.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

#include <QMetaEnum>
#include <limits>

namespace Utils {
namespace {

using MenuBar::ActionGroupId;
using MenuBar::ActionId;
using MenuBar::Context;
using MenuBar::ItemType;
using MenuBar::MenuId;
using MenuBar::WindowContext;

// Sums the matches of the whole tree by recursion; an empty list gives 0. Only items of type EMenu
// are descended into, so entries stored below another type would not be counted.
int countIn(const QList<MenuBarLayoutItem>& items, ItemType::Value type, int id)
{
    int count = 0;
    for (const MenuBarLayoutItem& item : items) {
        if (item.getType() == type && item.getId() == id)
            ++count;
        else if (item.getType() == ItemType::EMenu)
            count += countIn(item.getSubItems(), type, id);
    }
    return count;
}

} // namespace

MenuBarLayoutItem::MenuBarLayoutItem(unsigned windowContext, MenuBar::ItemType::Value type, int id,
    KeyboardShortcuts::Shortcut shortcut, unsigned visibilityContext, MenuBar::Context::Value context)
    : m_Type(type)
    , m_Id(id)
    , m_Shortcut(shortcut)
    , m_WindowContext(windowContext)
    , m_VisibilityContext(visibilityContext)
    , m_Context(context)
{ }

MenuBarLayout::MenuBarLayout(MenuBar::WindowContext::Value windowContext, MenuBar::Context::Value context)
    : m_WindowContext(unsigned(windowContext))
{
    // m_WindowContext must be set by now, because getContext and item both read it. An explicit
    // context chooses which tree is built but does not change the window context stamped on the
    // entries.
    createLayout(context == Context::EInvalid ? getContext() : context);
}

MenuBar::Context::Value MenuBarLayout::getContext() const
{
    // Compares the whole bit set, not single bits: 16 gives ELoginWindow, but a combination such
    // as 16 | 32 = 48 matches no case and ends as EInvalid.
    switch (int(m_WindowContext)) {
    case WindowContext::EMainWindow:
        return Context::EMainWindow;
    case WindowContext::ECommsWindow:
        return Context::ECommsWindow;
    case WindowContext::ELMCommsWindow:
        return Context::ELMCommsWindow;
    case WindowContext::ELoginWindow:
        return Context::ELoginWindow;
    case WindowContext::ELMLoginWindow:
        return Context::ELMLoginWindow;
    default:
        break;
    }
    LOG_ERROR << "invalid context: " << int(m_WindowContext);
    LOG_ERROR << "false failed";
    return Context::EInvalid;
}

int MenuBarLayout::countItems(MenuBar::ItemType::Value type, int id) const
{
    return countIn(m_Items, type, id);
}

// Leaves the visibility context and the context at the constructor's defaults, all windows and
// EInvalid. An entry that needs other values has to be constructed directly.
MenuBarLayoutItem MenuBarLayout::item(MenuBar::ItemType::Value type, int id, KeyboardShortcuts::Shortcut shortcut) const
{
    return MenuBarLayoutItem(m_WindowContext, type, id, shortcut);
}

MenuBarLayoutItem MenuBarLayout::separator() const
{
    // Separators share one id, so counting this type and id finds all of them: 4 in a sign-in
    // layout (2 in the file menu, 2 in the window menu) and 7 in a communications window's.
    return item(ItemType::ESeparator, std::numeric_limits<int>::min());
}

void MenuBarLayout::createLayout(MenuBar::Context::Value context)
{
    // Handled apart because this tree has menus inside a menu, while createSubItems fills a single
    // level.
    if (context == Context::ECommsWindow) {
        createCommsWindowLayout();
        return;
    }
    // The menu bars of the other signed-in windows are built by those windows' menu handlers.
    if (context != Context::ELoginWindow && context != Context::ELMLoginWindow) {
        LOG_ERROR << "No built-in menu bar for context " << int(context);
        return;
    }
    // The order of this list is the order of the menus in the bar.
    for (MenuId::Value menu : { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EWindow, MenuId::EHelp })
        m_Items.append(createSubItems(item(ItemType::EMenu, menu), context));
}

// Works on a copy of parent, so the caller must use the returned item. The context argument is
// ignored: what differs between the windows is decided from m_WindowContext alone.
MenuBarLayoutItem MenuBarLayout::createSubItems(const MenuBarLayoutItem& parent, MenuBar::Context::Value) const
{
    if (parent.getType() != ItemType::EMenu) {
        LOG_ERROR
            << "parent.getType() == MenuBar::ItemType::EMenu failed. Returning from failed assertion with return value";
        return parent;
    }
    MenuBarLayoutItem menu = parent;
    // Refers to the list inside the local copy, so whatever is appended here is part of the menu
    // returned at the end.
    QList<MenuBarLayoutItem>& entries = menu.getSubItems();
    const bool signInWindow = m_WindowContext == unsigned(WindowContext::ELoginWindow);
    switch (parent.getId()) {
    case MenuId::EFileOrAppName:
        entries << item(ItemType::EProviderAction, int(Providers::MenuActionId::ActionAbout)) << separator()
                << item(ItemType::EProviderAction, int(Providers::MenuActionId::ActionPreferences),
                       KeyboardShortcuts::sPreferences)
                << separator();
        // The file menu gets 8 entries, separators included, for window context 16 (ELoginWindow)
        // and 5 for 32 (ELMLoginWindow).
        if (signInWindow)
            entries << item(ItemType::EMenuBarAction, ActionId::ESignIn)
                    << item(ItemType::EMenuBarAction, ActionId::ECancelSignIn)
                    << item(ItemType::EMenuBarAction, ActionId::EEditServerAddress);
        entries << item(ItemType::EMenuBarAction, ActionId::EQuit, KeyboardShortcuts::sQuit);
        break;
    case MenuId::EEdit:
        entries << item(ItemType::EMenuBarAction, ActionId::ECut, KeyboardShortcuts::sCut)
                << item(ItemType::EMenuBarAction, ActionId::ECopy, KeyboardShortcuts::sCopy)
                << item(ItemType::EMenuBarAction, ActionId::EPaste, KeyboardShortcuts::sPaste)
                << item(ItemType::EMenuBarAction, ActionId::ESelectAll, KeyboardShortcuts::sSelectAll);
        break;
    case MenuId::EWindow:
        // The sign-in windows have none of the window entries.
        entries << separator() << separator();
        break;
    case MenuId::EHelp:
        entries << item(ItemType::EProviderAction, int(Providers::MenuActionId::ActionHelp), KeyboardShortcuts::sHelp);
        break;
    // An id without a case comes back as a menu with no entries, so a menu added to the list in
    // createLayout needs its own case here.
    default:
        LOG_ERROR << "false failed";
        break;
    }
    return menu;
}

// A communications window's menu bar: the application's entries and those of the session it
// shows; the entries the session's actions do not have are hidden when the menu is built.
void MenuBarLayout::createCommsWindowLayout()
{
    using CommsAction = Actions::CommunicationsWindowMenuActions;
    auto commsAction = [this](CommsAction::ActionType type) { return item(ItemType::ECommsWindowAction, type); };
    // Takes finished entries, so nested calls build the inner menus first and the outer menu then
    // receives them by value.
    auto menu = [this](MenuId::Value id, const QList<MenuBarLayoutItem>& entries) {
        MenuBarLayoutItem result = item(ItemType::EMenu, id);
        result.getSubItems() = entries;
        return result;
    };

    m_Items << menu(MenuId::EFileOrAppName,
        { item(ItemType::EProviderAction, int(Providers::MenuActionId::ActionAbout)), separator(),
            item(ItemType::EProviderAction, int(Providers::MenuActionId::ActionPreferences),
                KeyboardShortcuts::sPreferences),
            separator(), item(ItemType::EMenuBarAction, ActionId::EClose, KeyboardShortcuts::sCloseWindow),
            item(ItemType::EMenuBarAction, ActionId::EQuit, KeyboardShortcuts::sQuit) });
    m_Items << menu(MenuId::EEdit,
        { item(ItemType::EMenuBarAction, ActionId::ECut, KeyboardShortcuts::sCut),
            item(ItemType::EMenuBarAction, ActionId::ECopy, KeyboardShortcuts::sCopy),
            item(ItemType::EMenuBarAction, ActionId::EPaste, KeyboardShortcuts::sPaste),
            item(ItemType::EMenuBarAction, ActionId::ESelectAll, KeyboardShortcuts::sSelectAll) });
    // The two action groups are placeholders that carry only a group id; the menu-bar handler has
    // to put the actual entries in their place. The separator after each sets those apart from the
    // fixed entry that follows.
    m_Items << menu(MenuId::ECommunication,
        { commsAction(CommsAction::ActionInviteToMyRoom), commsAction(CommsAction::ActionHoldCall),
            menu(MenuId::ETransferTo,
                { item(ItemType::EActionGroup, ActionGroupId::ETransferToCommunications), separator(),
                    commsAction(CommsAction::ActionTransferCallNew) }),
            menu(MenuId::EConferenceWith,
                { item(ItemType::EActionGroup, ActionGroupId::EConferenceWithCommunications), separator(),
                    commsAction(CommsAction::ActionAddParticipantsNew) }),
            commsAction(CommsAction::ActionCallPark),
            menu(MenuId::ECallRecording,
                { commsAction(CommsAction::ActionCallRecordStart), commsAction(CommsAction::ActionCallRecordStop) }),
            separator(), commsAction(CommsAction::ActionDeleteChatHistory), separator(),
            // The session's end action stands where the call entries of the session's actions go.
            commsAction(CommsAction::ActionEndCommunications), separator(), commsAction(CommsAction::ActionWebPop) });
    m_Items << menu(MenuId::EHelp,
        { item(ItemType::EProviderAction, int(Providers::MenuActionId::ActionHelp), KeyboardShortcuts::sHelp) });
}

} // namespace Utils
