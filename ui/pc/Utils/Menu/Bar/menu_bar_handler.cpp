/*
 * Builds one window's menu bar from a layout and moves its window items from one window to the
 * next. The constructors gather what the items act on; createActions then turns the layout into
 * menu items at once, while createActionsOnFirstUse defers that work until menuModel or an item
 * lookup needs it. Both ways end in createActions, which accepts only a handler without items.
 * Later setWindow calls release the window items from the old window and wire them to the new one,
 * or to none when the window is destroyed.
 */
#include "Utils/Menu/Bar/menu_bar_handler.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "Utils/qml_window_traits.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QWidget>

namespace Utils {
namespace {

using MenuBar::ActionId;

QObject* windowOf(QObject* parent)
{
    // The || binds tighter than the ?:, so the whole test decides: a widget or a QML window gives
    // the parent itself, and a parent of another kind gives null.
    return qobject_cast<QWidget*>(parent) || isQmlWindow(parent) ? parent : nullptr;
}

// The items that act on the window of the moment, in the order they are re-wired.
const ActionId::Value WindowItems[] = { ActionId::EMinimize, ActionId::EZoom, ActionId::EClose, ActionId::ECloseTab,
    ActionId::ESelectNextTab, ActionId::ESelectPreviousTab, ActionId::EAlwaysOnTop };

} // namespace

MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
    TextFieldActionsHandler* textFieldActionsHandler, QObject* parent)
    : MenuActionStore(nullptr, nullptr, nullptr, windowOf(parent), parent)
    , m_Layout(layout)
{
    // Remembers that a window was given, which m_Window alone cannot tell once that window is
    // destroyed.
    m_HasWindow = m_Window;
    m_MenuActionProvider = menuActionProvider;
    setTextFieldActionsHandler(textFieldActionsHandler, true);
}

MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, MenuHandler* menuHandler, QObject* parent)
    : MenuActionStore(nullptr, nullptr, nullptr, windowOf(parent), parent)
    , m_Layout(layout)
{
    m_HasWindow = m_Window;
    m_MenuHandler = menuHandler;
    // Without a menu handler there is nothing to take the provider, session manager and factory
    // from, so the rest is skipped.
    if (!menuHandler)
        return;
    m_MenuActionProvider = menuHandler->getActionProvider();
    m_SessionMgr = menuHandler->getSessionManager();
    setTextFieldActionsHandler(menuHandler->getTextFieldActionsHandler(), true);
    m_ProvidersFactory = menuHandler->getProvidersFactory();
}

MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, Zelcor::Sessions::SessionManagerBase* sessionManager,
    Providers::MenuActionProvider* menuActionProvider, Providers::Factory* providersFactory,
    Actions::CommunicationsWindowMenuActions* commsWindowMenuActions,
    Actions::ParticipantMenuActions* participantMenuActions, TextFieldActionsHandler* textFieldActionsHandler,
    QObject* window, QObject* parent)
    : MenuActionStore(nullptr, participantMenuActions, nullptr, window, parent)
    , m_Layout(layout)
{
    m_HasWindow = m_Window;
    m_SessionMgr = sessionManager;
    m_MenuActionProvider = menuActionProvider;
    m_ProvidersFactory = providersFactory;
    m_CommsWindowMenuActions = commsWindowMenuActions;
    setTextFieldActionsHandler(textFieldActionsHandler, true);
    CommunicationSessionUiData* commsUiData = getCommsUiData();
    ASSERT_RETURN(commsUiData);
    m_Session = commsUiData->getSession();
    // The property holds a plain item model, so the cast gives null when the model is of another
    // class, and the assertion below reports it.
    m_ActionsProvider = qobject_cast<Zelcor::Actions::Provider*>(
        commsUiData->property("actionsProvider").value<QAbstractItemModel*>());
    ASSERT_RETURN(m_ActionsProvider);
}

MenuBarHandler::~MenuBarHandler()
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
}

QString MenuBarHandler::limitTextLength(const QString& text, int limit, int reserve)
{
    // With limit 40, a reserve of 10 allows 30 characters, while a reserve of 30 would leave 10
    // and is raised to half the limit, 20.
    const int allowed = reserve <= 0 ? limit : qMax(limit - reserve, limit / 2);
    if (text.length() <= allowed)
        return text;
    // QString::left returns the whole text for a negative count, so an allowance of 0 has to be
    // held at 0 here.
    return text.left(qMax(allowed - 1, 0)) + tr("...");
}

void MenuBarHandler::createActions(Menu::MenuModel* menu)
{
    if (m_Layout.getSubItems().isEmpty())
        LOG_ERROR << "!m_Layout.getSubItems().isEmpty() failed";
    ASSERT_RETURN(m_MenuItems.isEmpty());
    Menu::MenuModel* target = menu;
    if (!target) {
        ASSERT_RETURN(!m_MenuModel);
        m_MenuModel = new Menu::MenuModel(this, int(m_Layout.getWindowContext()));
        target = m_MenuModel;
    }
    for (const MenuBarLayoutItem& layoutItem : m_Layout.getSubItems()) {
        LOG_DEBUG << " Item id: " << MenuBar::enumToString(layoutItem.getId())
                  << " count: " << layoutItem.getSubItems().size();
        // A menu passed in takes the layout's entries directly, with no top-level menu item around
        // them and no check for empty menus.
        if (target != m_MenuModel) {
            populateMenu(target, layoutItem);
            continue;
        }
        ASSERT_CONTINUE(layoutItem.getType() == MenuBar::ItemType::EMenu);
        Menu::MenuItem* menuItem = createMenuItem(layoutItem, target);
        ASSERT_CONTINUE(menuItem);
        populateMenu(menuItem, layoutItem);
        // A menu with nothing to act on is not shown; Conversations only when it holds nothing.
        const bool strict = layoutItem.getId() == MenuBar::MenuId::EConversations;
        // An empty menu is voted invisible but still joins the bar below, so it keeps its place in
        // the order.
        if (menuItem->getMenuModel()->isEmpty(strict))
            getAggregator(menuItem)->setVisibleBySender(false, this);
        target->addMenuItem(menuItem, -1);
    }
}

void MenuBarHandler::createActionsOnFirstUse()
{
    ASSERT_RETURN(m_MenuItems.isEmpty() && !m_MenuModel);
    deferItems();
}

Menu::MenuModel* MenuBarHandler::menuModel()
{
    // Building first means the first read gets the finished model; the property is CONSTANT, so
    // QML would not hear of a later change.
    buildDeferredItems();
    return m_MenuModel;
}

void MenuBarHandler::setWindow(QObject* window)
{
    // A destroyed window reads null already when it reports its destruction.
    if (window == m_Window && bool(window) == m_HasWindow)
        return;
    for (ActionId::Value id : WindowItems) {
        if (Menu::MenuItem* item = builtMenuItem(id))
            disconnectWindowMenuItem(item, id);
    }
    // Without this, the old window's later destruction would call setWindow(nullptr) and take the
    // items off the new window. A destroyed window reads null here, and Qt drops its connections
    // itself.
    if (m_Window)
        disconnect(m_Window, nullptr, this, nullptr);
    m_Window = window;
    // After a destruction the old and the new window both read null; this flag, still true then,
    // lets setWindow run once to disconnect the items.
    m_HasWindow = window;
    if (window)
        CHECKED_CONNECT(m_Window, &QObject::destroyed, this, [=]() { setWindow(nullptr); });
    for (ActionId::Value id : WindowItems) {
        if (Menu::MenuItem* item = builtMenuItem(id))
            connectWindowMenuItem(item, id);
    }
    emit windowChanged(m_Window);
}

} // namespace Utils
