// The window items: minimize, zoom, the live meeting's window, close, the tabs and always on
// top. They act on the store's window of the moment: MenuActionStore::connectWindowMenuItem votes
// them enabled while there is one and runs their part below on every window change.

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/main_window.h"
#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;

// Dynamic property that connectZoom sets on an item once its handler is in place, so that later
// calls for the same item can tell.
constexpr char FunctorSet[] = "functorSet";

// The wiring step shared by every row of windowEntries. It connects nothing to a window itself:
// the id it hands on is what connectWindowEntry later looks up to find the item's own function.
void wireWindowItem(const Wiring& w)
{
    w.store.connectWindowMenuItem(w.item, w.id);
}

// Handles both kinds of top-level window, QWidget and QWindow, because neither class derives from
// the other and each has its own showMinimized. With no window both casts give null and nothing is
// connected.
void connectMinimize(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    QObject* window = w.store.getWindow();
    if (auto* widget = qobject_cast<QWidget*>(window)) {
        // The store is the voter, so a later call for another widget replaces this vote instead of
        // adding a second one. A widget without the minimize button votes false. A QWindow casts
        // no vote here.
        MenuActionStore::getAggregator(menuItem)->setEnabledBySender(
            widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), &w.store);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, widget, &QWidget::showMinimized);
    } else if (auto* wnd = qobject_cast<QWindow*>(window)) {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, wnd, &QWindow::showMinimized);
    }
}

// Unlike its neighbours this connects the item once for good: the handler asks the store for its
// window on each trigger instead of being bound to one window.
void connectZoom(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    // Without this check every further call would add another handler. With two of them one click
    // would maximize the window and at once restore it.
    if (menuItem->property(FunctorSet).toBool())
        return;
    MenuActionStore* store = &w.store;
    // Reads the window when it runs, so it follows every later window change by itself.
    auto* functor = new Functor(
        [store]() {
            QObject* window = store->getWindow();
            if (!window) {
                LOG_ERROR << "m_Window failed. Returning from failed assertion";
                return;
            }
            if (auto* zoomWidget = qobject_cast<QWidget*>(window)) {
                if (zoomWidget->isMaximized())
                    zoomWidget->showNormal();
                else
                    zoomWidget->showMaximized();
            } else if (auto* zoomWindow = qobject_cast<QWindow*>(window)) {
                // QWindow is asked for its state here, where the widget branch can use
                // isMaximized. Both branches toggle: maximized goes back to normal, any other
                // state becomes maximized.
                if (zoomWindow->windowState() == Qt::WindowMaximized)
                    zoomWindow->showNormal();
                else
                    zoomWindow->showMaximized();
            }
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
    menuItem->setProperty(FunctorSet, true);
}

// Needs a QML::Window, the type that provides showAndActivate. For any other window, or none, it
// logs and adds no connection.
void connectShowLMCommsWindow(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    auto* qmlWnd = qobject_cast<QML::Window*>(w.store.getWindow());
    if (!qmlWnd) {
        LOG_ERROR << Q_FUNC_INFO << " condition: ( qobject_cast< QML::Window * >( m_Window ) ) failed";
        return;
    }
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, qmlWnd, &QML::Window::showAndActivate);
}

void connectClose(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    QObject* window = w.store.getWindow();
    // In the main window Close votes itself hidden, while connectTab shows the tab entries there.
    // Any other window votes visible, and so does a null one, since the cast then fails too.
    MenuActionStore::getAggregator(menuItem)->setVisibleBySender(!qobject_cast<QML::MainWindow*>(window), &w.store);
    // Session UI data takes precedence over the window: while it exists, a click goes to its
    // closeWindow and not to the window's own close.
    if (CommunicationSessionUiData* uiData = w.store.getCommsUiData()) {
        // Made again on every window change: unique, so one click asks once.
        UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData, &CommunicationSessionUiData::closeWindow);
    } else {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, qobject_cast<QWindow*>(window), &QWindow::close);
    }
}

// The tab entries of the main window follow its tabs model: Close Tab from one tab, Next and
// Previous Tab from two.
template <void (Models::TabbedCommunicationsModel::*run)(), void (Models::TabbedCommunicationsModel::*enabled)(bool),
    int needed>
void connectTab(const Wiring& w)
{
    // One body serves three entries: run is the slot a click calls, enabled the model's signal
    // that carries later votes, and needed the number of tabs for the first vote. With one open
    // tab, Close Tab (needed 1) starts enabled and Next Tab (needed 2) starts disabled.
    Menu::MenuItem* menuItem = w.item;
    // Cast before the early return below, so outside the main window the entry is hidden even when
    // no tabs model can be reached.
    MenuActionStore::getAggregator(menuItem)->setVisibleBySender(
        qobject_cast<QML::MainWindow*>(w.store.getWindow()) != nullptr, &w.store);
    Providers::Factory* factory = w.store.getProvidersFactory();
    CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
    Models::TabbedCommunicationsModel* tabs = manager ? manager->getTabbedCommunicationsModel() : nullptr;
    if (!tabs)
        return;
    // The first vote is cast in the name of tabs because the connection below ends in setEnabled,
    // which takes the signal's sender as voter. Both therefore share one slot in the enabler, and
    // the model's next signal overwrites the starting value. Under another voter the starting
    // value would stay and be counted beside it.
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(menuItem);
    // The model reports only changes: the tabs of the moment give the first vote.
    aggregator->setEnabledBySender(tabs->rowCount() >= needed, tabs);
    // This runs again on window changes while the tabs model may be the same one. A second
    // connection would make one click on Next Tab advance two tabs.
    UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, tabs, run);
    UNIQUE_CONNECT(tabs, enabled, aggregator, &AggregationEnabler::setEnabled);
}

void connectAlwaysOnTop(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    QObject* window = w.store.getWindow();
    menuItem->setIsCheckable(true);
    // Only these two window types offer the entry. With no window both casts are null, so the vote
    // below is for hidden.
    const bool visible = qobject_cast<QML::MainWindow*>(window) || qobject_cast<QML::CommunicationsWindow*>(window);
    MenuActionStore::getAggregator(menuItem)->setVisibleBySender(visible, &w.store);
    auto* qmlWnd = qobject_cast<QML::Window*>(window);
    if (!visible || !qmlWnd)
        return;
    // alwaysOnTopChanged reports changes only, so the mark is first read from the window.
    menuItem->setIsChecked(qmlWnd->isAlwaysOnTop());
    // The entry flipped its own mark before it asked: the window's answer decides, so a window
    // that refused shows its old state again.
    QPointer<Menu::MenuItem> item = menuItem;
    // The window is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards. The item is held guarded because it may go while setAlwaysOnTop runs.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, qmlWnd, [qmlWnd, item](bool onTop) {
        qmlWnd->setAlwaysOnTop(onTop);
        if (item)
            item->setIsChecked(qmlWnd->isAlwaysOnTop());
    });
    // Keeps the mark right when the state changes by some way other than this entry.
    CHECKED_CONNECT(qmlWnd, &QML::Window::alwaysOnTopChanged, menuItem, &Menu::MenuItem::setIsChecked);
}

using Tabs = Models::TabbedCommunicationsModel;

// The window part of each window item, by id.
struct WindowConnection
{
    // Compared with the id in the Wiring, so it must be the same id the entry has in
    // windowEntries.
    ActionId::Value id;
    // Receives the same kind of Wiring as an entry's own wiring function, but is reached through
    // connectWindowEntry.
    WireFunction connect;
};

// An entry wired with wireWindowItem needs a row here, or connectWindowEntry finds nothing to run
// for it. The order of rows does not matter as long as each id appears once. For tab rows the
// signal and the number must express the same condition, since the number decides the first vote
// and the signal the later ones.
const WindowConnection windowConnections[] = {
    { ActionId::EMinimize, connectMinimize },
    { ActionId::EZoom, connectZoom },
    { ActionId::EShowLMCommsWindow, connectShowLMCommsWindow },
    { ActionId::EClose, connectClose },
    { ActionId::ECloseTab, connectTab<&Tabs::closeActiveTab, &Tabs::hasSessionsChanged, 1> },
    { ActionId::ESelectNextTab, connectTab<&Tabs::selectNextTab, &Tabs::hasTwoOrMoreTabs, 2> },
    { ActionId::ESelectPreviousTab, connectTab<&Tabs::selectPreviousTab, &Tabs::hasTwoOrMoreTabs, 2> },
    { ActionId::EAlwaysOnTop, connectAlwaysOnTop },
};

} // namespace

// Runs the window part that belongs to the wiring's id and tells whether there was one. True means
// that a row was found, not that the function made a connection: several of them return early
// without a suitable window.
bool connectWindowEntry(const Wiring& wiring)
{
    for (const WindowConnection& connection : windowConnections) {
        if (connection.id == wiring.id) {
            connection.connect(wiring);
            return true;
        }
    }
    return false;
}

// The table is built on the first call and shared by all later ones, so the returned reference
// stays valid. Unlike the sharing entries, no row has a layout condition, and all rows use the
// same wiring function.
const std::vector<MenuEntry>& windowEntries()
{
    static const std::vector<MenuEntry> entries = {
        { ActionId::EMinimize,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Minimize", "In Window/ menu on OSX platform"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
        { ActionId::EZoom, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Zoom", "In Window/ menu on OSX platform"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
        // Textless: the QML actions enabler gives it the meeting's title.
        { ActionId::EShowLMCommsWindow, { nullptr, nullptr }, TextArgument::None, nullptr, wireWindowItem, nullptr },
        { ActionId::EClose,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Close",
                "In File/ menu on Windows platform and Window/ menu on OSX platform"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
        { ActionId::ECloseTab,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Close T&ab",
                "In File/ menu on Windows platform and Window/ menu on OSX platform"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
        { ActionId::ESelectNextTab,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Select N&ext Tab",
                "In File/ menu on Windows platform and Window/ menu on OSX platform"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
        { ActionId::ESelectPreviousTab,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Select P&revious Tab",
                "In File/ menu on Windows platform and Window/ menu on OSX platform"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
        { ActionId::EAlwaysOnTop, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Always &on Top", "In Window/ menu"),
            TextArgument::None, nullptr, wireWindowItem, nullptr },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
