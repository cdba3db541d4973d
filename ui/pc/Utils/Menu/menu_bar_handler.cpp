/*
 * Turns a menu layout into the model of a menu bar. createActions makes one item per top-level
 * menu, and populateMenu and populateEntries work down through the nested ones. An entry of type
 * ELayout gives no row of its own: expandContext puts the entries of another layout in its place.
 * Action groups are collected on the way and filled last, from the communications objects given to
 * the constructor, so these must be set before createActions is called.
 */
#include "Utils/Menu/menu_bar_handler.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/transfer_conference_handler.h"
#include "Utils/app_logging.h"
#include "application.h"
#include "libqml/window/qml_window.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

#include <QCoreApplication>
#include <QWidget>

namespace Utils {
namespace {

// The conditional covers both casts: a parent that is a widget or a QML window is returned as it
// is, and any other gives null, so the store starts without a window.
QObject* windowOf(QObject* parent)
{
    return qobject_cast<QWidget*>(parent) || qobject_cast<QML::Window*>(parent) ? parent : nullptr;
}

} // namespace

MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
    TextFieldActionsHandler* textFieldActionsHandler, QObject* parent)
    : MenuActionStore(menuActionProvider, windowOf(parent), parent)
    , m_Layout(layout)
{
    setTextFieldActionsHandler(textFieldActionsHandler, true);
}

// A null menu handler is accepted and passes on a null provider and null text field actions.
MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, MenuHandler* menuHandler, QObject* parent)
    : MenuBarHandler(layout, menuHandler ? menuHandler->getActionProvider() : nullptr,
        menuHandler ? menuHandler->getTextFieldActionsHandler() : nullptr, parent)
{ }

MenuBarHandler::MenuBarHandler(const MenuBarLayout& layout, Providers::MenuActionProvider* menuActionProvider,
    Actions::CommunicationsWindowMenuActions* commsWindowMenuActions,
    Zelcor::Controllers::CommsSessionController* controller, TextFieldActionsHandler* textFieldActionsHandler,
    QObject* parent)
    : MenuBarHandler(layout, menuActionProvider, textFieldActionsHandler, parent)
{
    m_CommsWindowMenuActions = commsWindowMenuActions;
    m_CommsSessionController = controller;
}

MenuBarHandler::~MenuBarHandler()
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
}

QString MenuBarHandler::limitTextLength(const QString& text, int limit, int reserve)
{
    // The reserve shortens the limit, but never to less than half of it: with a limit of 40, a
    // reserve of 10 allows 30 characters and a reserve of 35 still allows 20.
    const int allowed = reserve <= 0 ? limit : qMax(limit - reserve, limit / 2);
    if (text.length() <= allowed)
        return text;
    // QString::left returns the whole text for a negative count, so without the lower bound an
    // allowance of 0 would cut nothing.
    return text.left(qMax(allowed - 1, 0)) + tr("...");
}

void MenuBarHandler::createActions()
{
    if (m_Layout.getSubItems().isEmpty())
        LOG_ERROR << "!m_Layout.getSubItems().isEmpty() failed";
    // The model is built once. A second call stops here and keeps the first model with its items.
    ASSERT_RETURN(!m_MenuModel);
    m_MenuModel = new Menu::MenuModel(this, int(m_Layout.getWindowContext()));
    for (const MenuBarLayoutItem& layoutItem : m_Layout.getSubItems()) {
        LOG_DEBUG << " Item id: " << MenuBar::enumToString(layoutItem.getId())
                  << " count: " << layoutItem.getSubItems().size();
        ASSERT_CONTINUE(layoutItem.getType() == MenuBar::ItemType::EMenu);
        Menu::MenuItem* menuItem = createMenuItem(layoutItem, m_MenuModel);
        ASSERT_CONTINUE(menuItem);
        // This has to come before the test for emptiness, because it is what makes the item create
        // the sub-model being tested.
        populateMenu(menuItem, layoutItem);
        // A menu with nothing to act on is not shown.
        if (menuItem->menuModel()->isEmpty(false))
            getAggregator(menuItem)->setVisibleBySender(false, this);
        m_MenuModel->addMenuItem(menuItem);
    }
}

void MenuBarHandler::populateMenu(Menu::MenuItem* menuItem, const MenuBarLayoutItem& layoutItem)
{
    Menu::MenuModel* model = menuItem->getCreateMenuModel(false);
    // Each menu has a list of its own, so a group is filled into the menu that names it. A group
    // met inside an expanded layout joins the list of the menu around it.
    QList<int> actionGroups;
    populateEntries(model, layoutItem.getSubItems(), actionGroups);
    // Groups fill in once the menu's own entries stand, as they place theirs among them.
    for (int groupId : qAsConst(actionGroups))
        fillActionGroup(model, groupId);
}

void MenuBarHandler::populateEntries(
    Menu::MenuModel* model, const QList<MenuBarLayoutItem>& entries, QList<int>& actionGroups)
{
    for (const MenuBarLayoutItem& entry : entries) {
        if (entry.getType() == MenuBar::ItemType::EActionGroup) {
            actionGroups.append(entry.getId());
            continue;
        }
        if (entry.getType() == MenuBar::ItemType::ELayout) {
            expandContext(model, entry, actionGroups);
            continue;
        }
        Menu::MenuItem* item = createMenuItem(entry, model);
        ASSERT_CONTINUE(item);
        if (entry.getType() == MenuBar::ItemType::EMenu)
            populateMenu(item, entry);
        model->addMenuItem(item);
    }
}

void MenuBarHandler::expandContext(
    Menu::MenuModel* model, const MenuBarLayoutItem& contextItem, QList<int>& actionGroups)
{
    const auto context = MenuBar::Context::Value(contextItem.getId());
    // A layout that includes itself, directly or through another, would recurse without end, so a
    // context that is still being expanded is skipped. If A includes B and B includes A, the inner
    // A adds nothing.
    if (m_ExpandingContexts.contains(context))
        return;
    const MenuBarLayout layout = contextLayout(contextItem.getWindowContext(), context);
    if (layout.countItems(contextItem.getType(), contextItem.getId()) != 0)
        LOG_ERROR << "layout.countItems( item.getType(), item.getId() ) == 0 failed";
    // The append and the removeLast form a stack and must stay paired, with no return between
    // them. Once removed, the same context can be expanded again elsewhere in the bar.
    m_ExpandingContexts.append(context);
    populateEntries(model, layout.getSubItems(), actionGroups);
    m_ExpandingContexts.removeLast();
}

MenuBarLayout MenuBarHandler::contextLayout(unsigned windowContext, MenuBar::Context::Value context) const
{
    // The layout is built afresh for each expansion, so it has to pass the filter each time. The
    // configuration handed over is null if the running application is not an Application.
    MenuBarLayout layout(MenuBar::WindowContext::Value(int(windowContext)), context);
    const auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    MenuBarLayoutFilter::filter(application ? application->getConfig() : nullptr, layout);
    return layout;
}

void MenuBarHandler::fillActionGroup(Menu::MenuModel* model, int groupId)
{
    using MenuBar::ActionGroupId;
    if (groupId != ActionGroupId::ETransferToCommunications && groupId != ActionGroupId::EConferenceWithCommunications)
        return;
    CommunicationSessionUiData* uiData
        = m_CommsWindowMenuActions ? m_CommsWindowMenuActions->getCommsSessionUiData() : nullptr;
    // Without the communications window's UI data or the session controller the group simply adds
    // no entries; this is not logged.
    if (!uiData || !m_CommsSessionController)
        return;
    new TransferConferenceHandler(model, groupId == ActionGroupId::ETransferToCommunications, m_CommsWindowMenuActions,
        m_CommsSessionController, uiData->getSession());
}

void MenuBarHandler::setWindow(QObject* window)
{
    if (window == m_Window)
        return;
    // This also drops the old window's destroyed connection. If it stayed, the later end of that
    // window would call setWindow(nullptr) and clear the window set in the meantime.
    if (m_Window)
        disconnect(m_Window, nullptr, this, nullptr);
    m_Window = window;
    if (window)
        CHECKED_CONNECT(window, &QObject::destroyed, this, [this]() { setWindow(nullptr); });
    emit windowChanged(m_Window);
}

} // namespace Utils
