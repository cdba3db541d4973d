// MenuActionStore: the items that act on objects the store does not own and that change under
// it: the window of the moment, the focused text field, the calls' audio and the state of the
// server sub-sessions.

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/main_window.h"
#include "libqml/window/qml_window.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Utils {
namespace {

using MenuBar::ActionId;

constexpr char FunctorSet[] = "functorSet";

} // namespace

void MenuActionStore::connectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    ASSERT_RETURN(menuItem);
    AggregationEnabler* aggregator = getAggregator(menuItem);
    aggregator->setEnabledBySender(!m_Window.isNull(), this);
    if (!m_Window && id != ActionId::EAlwaysOnTop)
        return;
    auto* widget = qobject_cast<QWidget*>(m_Window.data());
    auto* wnd = qobject_cast<QWindow*>(m_Window.data());
    switch (id) {
    case ActionId::EMinimize:
        if (widget) {
            aggregator->setEnabledBySender(widget->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), this);
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, widget, &QWidget::showMinimized);
        } else if (wnd) {
            CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, wnd, &QWindow::showMinimized);
        }
        break;
    case ActionId::EZoom: {
        if (menuItem->property(FunctorSet).toBool())
            break;
        // Reads the window when it runs, so it follows every later window change by itself.
        auto* functor = new Functor(
            [this]() {
                ASSERT_RETURN(m_Window);
                if (auto* zoomWidget = qobject_cast<QWidget*>(m_Window.data())) {
                    if (zoomWidget->isMaximized())
                        zoomWidget->showNormal();
                    else
                        zoomWidget->showMaximized();
                } else if (auto* zoomWindow = qobject_cast<QWindow*>(m_Window.data())) {
                    if (zoomWindow->windowState() == Qt::WindowMaximized)
                        zoomWindow->showNormal();
                    else
                        zoomWindow->showMaximized();
                }
            },
            menuItem);
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, functor, &Functor::exec);
        menuItem->setProperty(FunctorSet, true);
        break;
    }
    case ActionId::EShowLMCommsWindow: {
        auto* qmlWnd = qobject_cast<QML::Window*>(m_Window.data());
        if (!qmlWnd) {
            LOG_ERROR << Q_FUNC_INFO << " condition: ( qobject_cast< QML::Window * >( m_Window ) ) failed";
            break;
        }
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, qmlWnd, &QML::Window::showAndActivate);
        break;
    }
    case ActionId::EClose: {
        aggregator->setVisibleBySender(!qobject_cast<QML::MainWindow*>(m_Window.data()), this);
        if (CommunicationSessionUiData* uiData = getCommsUiData()) {
            // Made again on every window change: unique, so one click asks once.
            UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, uiData, &CommunicationSessionUiData::closeWindow);
        } else {
            CHECKED_CONNECT(
                menuItem, &Menu::MenuItem::triggered, qobject_cast<QWindow*>(m_Window.data()), &QWindow::close);
        }
        break;
    }
    case ActionId::ECloseTab:
    case ActionId::ESelectNextTab:
    case ActionId::ESelectPreviousTab:
        aggregator->setVisibleBySender(qobject_cast<QML::MainWindow*>(m_Window.data()) != nullptr, this);
        connectTabMenuItem(menuItem, id);
        break;
    case ActionId::EAlwaysOnTop: {
        menuItem->setCheckable(true);
        const bool visible = qobject_cast<QML::MainWindow*>(m_Window.data())
            || qobject_cast<QML::CommunicationsWindow*>(m_Window.data());
        aggregator->setVisibleBySender(visible, this);
        auto* qmlWnd = qobject_cast<QML::Window*>(m_Window.data());
        if (!visible || !qmlWnd)
            break;
        menuItem->setChecked(qmlWnd->isAlwaysOnTop());
        // The entry flipped its own mark before it asked: the window's answer decides, so a
        // window that refused shows its old state again.
        QPointer<Menu::MenuItem> item = menuItem;
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, qmlWnd, [qmlWnd, item](bool onTop) {
            qmlWnd->setAlwaysOnTop(onTop);
            if (item)
                item->setChecked(qmlWnd->isAlwaysOnTop());
        });
        CHECKED_CONNECT(qmlWnd, &QML::Window::alwaysOnTopChanged, menuItem, &Menu::MenuItem::setChecked);
        break;
    }
    default:
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
        LOG_ERROR << "false failed";
        break;
    }
}

void MenuActionStore::connectTabMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    CommunicationsWindowManager* manager
        = m_ProvidersFactory ? m_ProvidersFactory->getCommunicationsWindowManager() : nullptr;
    Models::TabbedCommunicationsModel* tabs = manager ? manager->getTabbedCommunicationsModel() : nullptr;
    if (!tabs)
        return;
    AggregationEnabler* aggregator = getAggregator(menuItem);
    // The model reports only changes: the tabs of the moment give the first vote.
    const int needed = id == ActionId::ECloseTab ? 1 : 2;
    aggregator->setEnabledBySender(tabs->rowCount() >= needed, tabs);
    switch (id) {
    case ActionId::ECloseTab:
        UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, tabs, &Models::TabbedCommunicationsModel::closeActiveTab);
        UNIQUE_CONNECT(
            tabs, &Models::TabbedCommunicationsModel::hasSessionsChanged, aggregator, &AggregationEnabler::setEnabled);
        break;
    case ActionId::ESelectNextTab:
        UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, tabs, &Models::TabbedCommunicationsModel::selectNextTab);
        UNIQUE_CONNECT(
            tabs, &Models::TabbedCommunicationsModel::hasTwoOrMoreTabs, aggregator, &AggregationEnabler::setEnabled);
        break;
    default:
        UNIQUE_CONNECT(
            menuItem, &Menu::MenuItem::triggered, tabs, &Models::TabbedCommunicationsModel::selectPreviousTab);
        UNIQUE_CONNECT(
            tabs, &Models::TabbedCommunicationsModel::hasTwoOrMoreTabs, aggregator, &AggregationEnabler::setEnabled);
        break;
    }
}

void MenuActionStore::disconnectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    if (!m_Window)
        return;
    ASSERT_RETURN(menuItem);
    disconnect(menuItem, nullptr, m_Window, nullptr);
    if (id == ActionId::EAlwaysOnTop)
        disconnect(m_Window, nullptr, menuItem, nullptr);
}

void MenuActionStore::connectTextFieldAction(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    ASSERT_RETURN(menuItem);
    AggregationEnabler* aggregator = getAggregator(menuItem);
    aggregator->setEnabledBySender(!m_TextFieldActionsHandler.isNull(), this);
    TextFieldActionsHandler* handler = m_TextFieldActionsHandler.data();
    if (!handler)
        return;
    using Handler = TextFieldActionsHandler;
    struct EditOperation
    {
        ActionId::Value id;
        bool (Handler::*possible)() const;
        void (Handler::*possibleChanged)(bool);
        void (Handler::*run)();
    };
    static const EditOperation operations[] = {
        { ActionId::ECut, &Handler::isCutEnabled, &Handler::cutEnabled, &Handler::cut },
        { ActionId::ECopy, &Handler::isCopyEnabled, &Handler::copyEnabled, &Handler::copy },
        { ActionId::EPaste, &Handler::isPasteEnabled, &Handler::pasteEnabled, &Handler::paste },
        { ActionId::ESelectAll, &Handler::isSelectAllEnabled, &Handler::selectAllEnabled, &Handler::selectAll },
    };
    for (const EditOperation& operation : operations) {
        if (operation.id != id)
            continue;
        // The handler votes what the focused field can do now and on every change.
        aggregator->setEnabledBySender((handler->*operation.possible)(), handler);
        UNIQUE_CONNECT(handler, operation.possibleChanged, aggregator, &AggregationEnabler::setEnabled);
        UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, handler, operation.run);
        return;
    }
    LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
    LOG_ERROR << "false failed";
}

bool MenuActionStore::handleVolumeLevelMenuItem(Menu::MenuItem* menuItem, bool up)
{
    ASSERT_RETURN_VALUE(m_SessionMgr && m_SessionMgr->callController(), false);
    Zelcor::MediaEngine::IMediaHandlerAudio* audioHandler = m_SessionMgr->callController()->GetMediaHandlerAudio();
    ASSERT_RETURN_VALUE(audioHandler, false);
    AggregationEnabler* enabler = getAggregator(menuItem);
    if (!enabler) {
        LOG_ERROR << "(enabler) failed. \"Signal receiver must not be NULL because it causes a crash.\"";
        return true;
    }
    using Audio = Zelcor::MediaEngine::IMediaHandlerAudio;
    enabler->setEnabledBySender(audioHandler->outputVolume() != (up ? 100 : 0), audioHandler);
    if (up) {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, audioHandler, &Audio::volumeUp);
        CHECKED_CONNECT(audioHandler, &Audio::volumeAtMaximum, enabler, &AggregationEnabler::setDisabled);
    } else {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, audioHandler, &Audio::volumeDown);
        CHECKED_CONNECT(audioHandler, &Audio::volumeAtMinimum, enabler, &AggregationEnabler::setDisabled);
    }
    return true;
}

void MenuActionStore::connectSessionStateWatcher(SessionStateWatcherEnabler::Type type, Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(m_SessionMgr);
    ASSERT_RETURN(menuItem);
    SessionStateWatcherEnabler* watcher = m_SessionStateWatchers.value(type);
    if (!watcher) {
        watcher = new SessionStateWatcherEnabler(m_SessionMgr, type, this);
        m_SessionStateWatchers.insert(type, watcher);
    }
    AggregationEnabler* aggregator = getAggregator(menuItem);
    if (!aggregator) {
        LOG_ERROR << "(aggregator) failed. \"Signal receiver must not be NULL because it causes a crash.\"";
        return;
    }
    aggregator->setEnabledBySender(watcher->isEnabled(), watcher);
    CHECKED_CONNECT(watcher, &SessionStateWatcherEnabler::sessionEnabled, aggregator, &AggregationEnabler::setEnabled);
}

} // namespace Utils
