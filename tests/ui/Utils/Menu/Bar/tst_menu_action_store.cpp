// The action store behind every menu bar: the dispatch of an entry by its kind, the entries that
// act on the window of the moment, the parked-call entries, the volume entries, the votes of
// Check for Updates, the top-level menus left without entries, and entries that die early.

#include "application_actions.h"
#include "log_file.h"
#include "menu_model_entries.h"
#include "simulated_session.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using Actions = TestSupport::ApplicationActions;
using Providers::MenuActionId;
using Utils::MenuBarHandler;
using Utils::MenuBarLayout;
using Utils::MenuBarLayoutItem;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::MenuId;
using Utils::MenuBar::TextId;
using Utils::MenuBar::WindowContext;

namespace {

// A window that counts the requests to close it.
class CountingWindow : public QWindow
{
public:
    int closes = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QWindow::event(event);
    }
};

MenuItem* recorded(MenuBarHandler& handler, int id)
{
    return qobject_cast<MenuItem*>(handler.getMenuItem(id));
}

// A session's menu bar over a session manager, without the session's UI data.
std::unique_ptr<MenuBarHandler> sessionHandler(Zelcor::Sessions::SessionManagerBase* session, QObject* parent,
    WindowContext::Value window = WindowContext::ECommsWindow)
{
    auto handler = std::make_unique<MenuBarHandler>(
        MenuBarLayout(window), session, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, parent);
    handler->createActions();
    return handler;
}

} // namespace

class TestMenuActionStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }
    void init() { m_Log->mark(); }

    // What connectMenuItem does with each kind of entry it is given.
    void dispatchByKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("core action") << int(ItemType::EZelcorAction) << 4 << QString() << true;
        QTest::newRow("invalid menu-bar action") << int(ItemType::EMenuBarAction) << int(ActionId::EInvalid)
                                                 << "invalid id: Utils::MenuBar::ActionId::Value(EInvalid)" << true;
        // A label is disabled by its own nature.
        QTest::newRow("label") << int(ItemType::EText) << int(TextId::EActiveCommunications)
                               << "invalid type: Utils::MenuBar::ItemType::Value(EText)" << false;
        QTest::newRow("communication action without actions")
            << int(ItemType::ECommsWindowAction) << 0 << "m_CommsWindowMenuActions failed" << true;
        QTest::newRow("provider action without provider")
            << int(ItemType::EProviderAction) << 0 << "m_MenuActionProvider failed. Returning from failed assertion"
            << true;
    }
    void dispatchByKind()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, record);
        QFETCH(bool, enabled);
        MenuBarHandler handler(MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, nullptr);
        MenuModel model(nullptr, WindowContext::EMainWindow);
        MenuItem* item
            = handler.createMenuItem(MenuBarLayoutItem(WindowContext::EMainWindow, ItemType::Value(type), id), &model);
        QVERIFY(item);
        m_Log->mark();
        handler.connectMenuItem(item);
        const QStringList errors = m_Log->records(QStringLiteral("AppLogger")).filter(QStringLiteral("ERROR"));
        if (record.isEmpty())
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        else
            QVERIFY2(!errors.filter(record).isEmpty(), qPrintable(errors.join('\n')));
        // An entry left unwired stays as it was: shown and enabled, doing nothing.
        QVERIFY(item->isVisible());
        QCOMPARE(item->isEnabled(), enabled);
        item->trigger();
    }

    // An application entry mirrors its action; one whose action the provider lacks stays
    // visible, enabled and inert.
    void providerEntries()
    {
        Actions actions({ MenuActionId::ActionAbout });
        MenuBarHandler handler(MenuBarLayout(WindowContext::ELoginWindow), &actions, nullptr, nullptr);
        MenuModel model(nullptr, WindowContext::ELoginWindow);
        auto make = [&](MenuActionId id) {
            MenuItem* item = handler.createMenuItem(
                MenuBarLayoutItem(WindowContext::ELoginWindow, ItemType::EProviderAction, int(id)), &model);
            handler.connectMenuItem(item);
            return item;
        };
        MenuItem* about = make(MenuActionId::ActionAbout);
        MenuItem* help = make(MenuActionId::ActionHelp);
        QCOMPARE(about->getText(), QStringLiteral("action 0"));
        QSignalSpy aboutTriggered(actions.getAction(MenuActionId::ActionAbout), &QAction::triggered);
        about->trigger();
        QCOMPARE(aboutTriggered.count(), 1);
        QVERIFY(help->isVisible());
        QVERIFY(help->isEnabled());
        help->trigger();
        QCOMPARE(aboutTriggered.count(), 1);
    }

    // Close acts on the window of the moment; without a window it and Always on Top are off.
    void windowItemsFollowTheWindow()
    {
        QObject owner;
        MenuBarHandler handler(MenuBarLayout(WindowContext::ECommsWindow), nullptr, nullptr, &owner);
        handler.createActions();
        MenuItem* close = recorded(handler, ActionId::EClose);
        MenuItem* onTop = recorded(handler, ActionId::EAlwaysOnTop);
        QVERIFY(close && onTop);
        QVERIFY(!close->isEnabled());
        QVERIFY(!onTop->isEnabled());
        QVERIFY(!onTop->isVisible());
        QVERIFY(onTop->isCheckable());

        QList<const QObject*> changes;
        connect(&handler, &Utils::MenuActionStore::windowChanged, this,
            [&changes](const QObject* window) { changes << window; });
        auto first = std::make_unique<CountingWindow>();
        first->create();
        handler.setWindow(first.get());
        QCOMPARE(changes.count(), 1);
        QVERIFY(close->isEnabled());
        QVERIFY(close->isVisible());
        // A plain window is no main or communications window: nothing to keep on top.
        QVERIFY(!onTop->isVisible());
        handler.setWindow(first.get());
        QCOMPARE(changes.count(), 1);

        CountingWindow second;
        second.create();
        handler.setWindow(&second);
        close->trigger();
        QCOMPARE(second.closes, 1);
        QCOMPARE(first->closes, 0);

        handler.setWindow(first.get());
        first.reset();
        // The destroyed window is dropped: its items are off and the change is announced.
        QCOMPARE(changes.count(), 4);
        QCOMPARE(changes.last(), nullptr);
        QVERIFY(!close->isEnabled());
        QVERIFY(!onTop->isVisible());
        handler.setWindow(nullptr);
        QCOMPARE(changes.count(), 4);
    }

    // Call Pull stands directly above Retrieve Parked Call, which shows as a sub-menu only with
    // both kinds of retrieval; with one kind its entry stands after the hidden sub-menu.
    void parkedCallEntries_data()
    {
        QTest::addColumn<bool>("sip");
        QTest::addColumn<bool>("server");
        QTest::newRow("both") << true << true;
        QTest::newRow("phone system only") << true << false;
        QTest::newRow("server only") << false << true;
    }
    void parkedCallEntries()
    {
        QFETCH(bool, sip);
        QFETCH(bool, server);
        Actions actions({ MenuActionId::ActionCallPull, MenuActionId::ActionCallParkRetrieveSIP,
            MenuActionId::ActionCallParkRetrieveQVI });
        actions.getAction(MenuActionId::ActionCallParkRetrieveSIP)->setVisible(sip);
        actions.getAction(MenuActionId::ActionCallParkRetrieveQVI)->setVisible(server);
        Utils::MenuHandler menuHandler(
            nullptr, nullptr, &actions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QObject window;
        MenuBarHandler handler(MenuBarLayout(WindowContext::EMainWindow), &menuHandler, &window);
        handler.createActions();

        MenuItem* retrieve = recorded(handler, MenuId::ERetrieveParkedCall);
        QVERIFY(retrieve);
        const MenuModel* calls = TestSupport::subMenu(handler.menuModel(), QStringLiteral("C&alls"));
        QVERIFY(calls);
        const int row = calls->indexOf(retrieve);
        QVERIFY(row > 0);
        QCOMPARE(calls->getItemAt(row - 1)->getText(), QStringLiteral("action 9"));
        QCOMPARE(retrieve->isVisible(), sip && server);
        if (sip && server) {
            QCOMPARE(TestSupport::shownEntries(retrieve->getMenuModel()), (QStringList { "action 7", "action 8" }));
        } else {
            // The kind not offered stands hidden beside it.
            MenuItem* single
                = calls->getItemAt(row + 1)->isVisible() ? calls->getItemAt(row + 1) : calls->getItemAt(row + 2);
            QCOMPARE(single->getText(), QStringLiteral("action %1").arg(sip ? 7 : 8));
            QVERIFY(single->isVisible());
            QSignalSpy fired(actions.getAction(sip ? MenuActionId::ActionCallParkRetrieveSIP
                                                   : MenuActionId::ActionCallParkRetrieveQVI),
                &QAction::triggered);
            single->trigger();
            QCOMPARE(fired.count(), 1);
        }
    }

    // A top-level menu whose entries are all gone is hidden; Conversations with only its label
    // stays.
    void emptyTopLevelMenus()
    {
        MenuBarLayout layout(WindowContext::EMainWindow);
        for (MenuBarLayoutItem& menu : layout.getSubItems()) {
            if (menu.getId() == MenuId::EConversations || menu.getId() == MenuId::EContacts) {
                menu.getSubItems() = { MenuBarLayoutItem(WindowContext::EMainWindow, ItemType::ESeparator, 0),
                    MenuBarLayoutItem(WindowContext::EMainWindow, ItemType::EText, TextId::EActiveCommunications) };
            }
        }
        QObject window;
        MenuBarHandler handler(layout, static_cast<Utils::MenuHandler*>(nullptr), &window);
        handler.createActions();
        QVERIFY(!recorded(handler, MenuId::EContacts)->isVisible());
        QVERIFY(recorded(handler, MenuId::EConversations)->isVisible());
        QVERIFY(recorded(handler, MenuId::EEdit)->isVisible());
    }

    // The audio handler's level votes on the volume entries, which step it.
    void volumeEntries()
    {
        auto simulated = TestSupport::SimulatedSession::demo();
        Zelcor::MediaEngine::IMediaHandlerAudio* audio = simulated->session()->callController()->GetMediaHandlerAudio();
        QVERIFY(audio);
        audio->setOutputVolume(100);
        QObject owner;
        auto handler = sessionHandler(simulated->session(), &owner);
        MenuModel model(nullptr, WindowContext::ECommsWindow);
        auto make = [&](ActionId::Value id) {
            MenuItem* item = handler->createMenuItem(
                MenuBarLayoutItem(WindowContext::ECommsWindow, ItemType::EMenuBarAction, id), &model);
            handler->connectMenuItem(item);
            return item;
        };
        MenuItem* up = make(ActionId::EVolumeUp);
        MenuItem* down = make(ActionId::EVolumeDown);
        QVERIFY(!up->isEnabled());
        QVERIFY(down->isEnabled());
        down->trigger();
        QCOMPARE(audio->outputVolume(), 100 - Zelcor::MediaEngine::IMediaHandlerAudio::VolumeStep);
        QVERIFY(up->isEnabled());
        audio->setOutputVolume(0);
        QVERIFY(!down->isEnabled());
        up->trigger();
        QVERIFY(down->isEnabled());

        // Without a session there is no audio to step.
        MenuBarHandler alone(MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, nullptr);
        MenuItem* lone = alone.createMenuItem(
            MenuBarLayoutItem(WindowContext::EMainWindow, ItemType::EMenuBarAction, ActionId::EVolumeUp), &model);
        QVERIFY(!alone.handleVolumeLevelMenuItem(lone, true));
    }

    // Items that need a server sub-session share one watcher of its kind.
    void sessionStateItemsShareAWatcher()
    {
        auto simulated = TestSupport::SimulatedSession::demo();
        QVERIFY(simulated->start());
        QObject owner;
        auto handler = sessionHandler(simulated->session(), &owner);
        MenuModel model(nullptr, WindowContext::ECommsWindow);
        MenuItem first(&model, WindowContext::ECommsWindow);
        MenuItem second(&model, WindowContext::ECommsWindow);
        handler->connectSessionStateWatcher(Utils::SessionStateWatcherEnabler::EXmppSession, &first);
        handler->connectSessionStateWatcher(Utils::SessionStateWatcherEnabler::EXmppSession, &second);
        QCOMPARE(handler->findChildren<Utils::SessionStateWatcherEnabler*>().size(), 1);
        QVERIFY(first.isEnabled());
        QVERIFY(second.isEnabled());
        simulated->session()->setReconnecting(true);
        QVERIFY(!first.isEnabled());
        QVERIFY(!second.isEnabled());
    }

    // An update waits for the end of the call and of the share alike; the configuration decides
    // whether the entry shows.
    void checkForUpdatesVotes()
    {
        auto simulated = TestSupport::SimulatedSession::demo();
        QObject owner;
        auto handler = sessionHandler(simulated->session(), &owner);
        QSignalSpy enabled(handler.get(), &Utils::MenuActionStore::enableCheckForUpdatesMenu);
        QSignalSpy visible(handler.get(), &Utils::MenuActionStore::changeVisibilityOfCheckForUpdatesMenu);
        handler->onActiveCallsChanged(true);
        handler->onShareStateChanged(true);
        handler->onActiveCallsChanged(false);
        QList<bool> votes;
        for (const QList<QVariant>& arguments : qAsConst(enabled))
            votes << arguments.at(0).toBool();
        QCOMPARE(votes, (QList<bool> { false, false, false }));
        handler->onShareStateChanged(false);
        QCOMPARE(enabled.last().at(0).toBool(), true);

        QVERIFY(simulated->start());
        Zelcor::Configuration::Config* config = simulated->session()->getConfig();
        QVERIFY(config);
        config->setValue(204, true);
        config->setValue(207, false);
        handler->onConfigUpdated();
        config->setValue(207, true);
        handler->onConfigUpdated();
        QCOMPARE(visible.count(), 2);
        QCOMPARE(visible.at(0).at(0).toBool(), false);
        QCOMPARE(visible.at(1).at(0).toBool(), true);

        // Without a session manager the slots only log.
        MenuBarHandler alone(MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, nullptr);
        QSignalSpy aloneEnabled(&alone, &Utils::MenuActionStore::enableCheckForUpdatesMenu);
        m_Log->mark();
        alone.onActiveCallsChanged(true);
        QCOMPARE(aloneEnabled.count(), 0);
        QVERIFY(m_Log->contains(QStringLiteral("m_SessionMgr failed. Returning from failed assertion")));
    }

    // A recorded entry that goes before its store is reported once and then reads as gone; a
    // store that goes first reports nothing.
    void entriesThatDieEarly()
    {
        {
            MenuBarHandler handler(MenuBarLayout(WindowContext::ELoginWindow), nullptr, nullptr, nullptr);
            handler.createActions();
            m_Log->mark();
            delete recorded(handler, ActionId::ESignIn);
            QVERIFY(!handler.getMenuItem(ActionId::ESignIn));
            QVERIFY(m_Log->contains(QStringLiteral("about to be destroyed even though it's still in")));
            QVERIFY(m_Log->contains(
                QStringLiteral("MenuItem destroyed before MenuActionStore containing it was destroyed")));
            m_Log->mark();
        }
        QVERIFY(!m_Log->contains(QStringLiteral("about to be destroyed even though it's still in")));
    }
};

QTEST_MAIN(TestMenuActionStore)
#include "tst_menu_action_store.moc"
