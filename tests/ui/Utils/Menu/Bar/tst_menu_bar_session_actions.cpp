// Menu-bar entries that act on the signed-in session: Check for Updates, which only a user who
// may install updates sees and which waits for every call and share, and Mute, which follows the
// microphone of the call in progress.

#include "log_file.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/configuration/config.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Utils::MenuBarHandler;
using Utils::MenuBarLayout;
using Utils::MenuBarLayoutItem;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::WindowContext;
using Zelcor::MediaEngine::Call;
using Zelcor::MediaEngine::CallBasePtr;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

namespace {

// One entry of a communication window's menu bar over the session, wired as the menu builds it.
struct SessionEntry
{
    SessionEntry(Zelcor::Sessions::SessionManagerBase* session, ActionId::Value id)
        : handler(MenuBarLayout(WindowContext::ECommsWindow), session, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, &owner)
        , model(nullptr, WindowContext::ECommsWindow)
    {
        item = handler.createMenuItem(
            MenuBarLayoutItem(WindowContext::ECommsWindow, ItemType::EMenuBarAction, id), &model);
        handler.connectMenuItem(item);
    }

    QObject owner;
    MenuBarHandler handler;
    MenuModel model;
    MenuItem* item = nullptr;
};

} // namespace

class TestMenuBarSessionActions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
    QTemporaryDir m_InstallFolder;

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_InstallFolder.isValid());
        Settings::setPath(SettingKey::Install, m_InstallFolder.path());
    }
    void cleanupTestCase() { m_Log.reset(); }
    void cleanup() { qunsetenv("ZELCOR_SIMULATED_ADMIN"); }

    // Who sees Check for Updates, before and after the configuration is fetched again: an
    // installation that reserves updates to administrators hides it from everyone else for good.
    void checkForUpdatesShownToWhoMayUpdate_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<int>("lockKey"); // -1: no lock; else the install key that is set
        QTest::addColumn<bool>("shown");
        QTest::newRow("administrator, locked by installer") << true << 0 << true;
        QTest::newRow("user, locked by installer") << false << 0 << false;
        QTest::newRow("user, locked by policy") << false << 1 << false;
    }
    void checkForUpdatesShownToWhoMayUpdate()
    {
        QFETCH(bool, admin);
        QFETCH(int, lockKey);
        QFETCH(bool, shown);
        qputenv("ZELCOR_SIMULATED_ADMIN", admin ? "1" : "0");
        {
            Settings install(SettingKey::Install);
            install.setValue(Zelcor::Setting::Keys::UpdatesLockedByInstaller, lockKey == 0);
            install.setValue(Zelcor::Setting::Keys::UpdatesLockedByPolicy, lockKey == 1);
        }
        auto simulated = TestSupport::SimulatedSession::demo();
        simulated->server()->configuration().setValue(204, true);
        simulated->server()->configuration().setValue(207, true);
        Zelcor::VersionUpdateControl::VersionUpdateHandler updates;
        Zelcor::Sessions::SessionManagerBase session(simulated->server(), QStringLiteral("demo"), nullptr, &updates);
        SessionEntry entry(&session, ActionId::ECheckForUpdates);
        QCOMPARE(entry.item->isVisible(), shown);

        // The menu fetches the configuration, which the server answers with its current one.
        entry.item->trigger();
        QCOMPARE(simulated->server()->recorder()->requests(QStringLiteral("configuration fetched")).size(), 1);
        QCOMPARE(entry.item->isVisible(), shown);
        simulated->server()->configuration().setValue(207, false);
        session.fetchConfigTriggeredByMenu();
        QVERIFY(!entry.item->isVisible());
    }

    // A call and a share each hold the update back until they end.
    void checkForUpdatesWaitsForCallsAndShares()
    {
        auto simulated = TestSupport::SimulatedSession::demo();
        Zelcor::VersionUpdateControl::VersionUpdateHandler updates;
        Zelcor::Sessions::SessionManagerBase session(simulated->server(), QStringLiteral("demo"), nullptr, &updates);
        SessionEntry entry(&session, ActionId::ECheckForUpdates);
        QVERIFY(entry.item->isEnabled());
        const Call call
            = session.callController()->placeCall(QStringLiteral("sip:alice@example.com"), CallBasePtr::Audio);
        QVERIFY(TestSupport::settle());
        QVERIFY(call->isActive());
        QVERIFY(!entry.item->isEnabled());
        emit session.shareStateChanged(true);
        call->close();
        QVERIFY(TestSupport::settle());
        QVERIFY(!entry.item->isEnabled());
        emit session.shareStateChanged(false);
        QVERIFY(entry.item->isEnabled());

        // Without an update handler the entry is left alone.
        m_Log->mark();
        SessionEntry bare(simulated->session(), ActionId::ECheckForUpdates);
        QVERIFY(m_Log->contains(QStringLiteral("m_SessionMgr->getVersionUpdateHandler() failed")));
    }

    // Mute is off without a call, follows the microphone of the call in progress (also when a
    // muted call ends and another starts) and shows what the call made of a refused change.
    void muteFollowsTheCallInProgress()
    {
        auto simulated = TestSupport::SimulatedSession::demo();
        Zelcor::MediaEngine::CallController* calls = simulated->session()->callController();
        SessionEntry mute(simulated->session(), ActionId::EMuteMicrophone);
        MenuItem* item = mute.item;
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isEnabled());
        QVERIFY(!item->isChecked());

        const Call first = calls->placeCall(QStringLiteral("sip:alice@example.com"), CallBasePtr::Audio);
        QVERIFY(TestSupport::settle());
        QVERIFY(item->isEnabled());
        item->trigger();
        QVERIFY(first->microphoneMuted());
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(!first->microphoneMuted());
        QVERIFY(!item->isChecked());
        item->trigger();
        first->close();
        QVERIFY(TestSupport::settle());
        QVERIFY(!item->isEnabled());

        const Call second = calls->placeCall(QStringLiteral("sip:bruno@example.com"), CallBasePtr::Audio);
        QVERIFY(TestSupport::settle());
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isChecked());

        // A call through the desk phone has no microphone here: the mark stays off.
        second->close();
        const Call phone = calls->placeCall(QStringLiteral("sip:chloe@example.com"), CallBasePtr::Qvi);
        QVERIFY(TestSupport::settle());
        QVERIFY(item->isEnabled());
        item->trigger();
        QVERIFY(!phone->microphoneMuted());
        QVERIFY(!item->isChecked());
    }
};

QTEST_MAIN(TestMenuBarSessionActions)
#include "tst_menu_bar_session_actions.moc"
