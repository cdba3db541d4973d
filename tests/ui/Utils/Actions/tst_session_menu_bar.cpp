// The menu bar of a session's window over the demo account: its menus, the entries that stand
// for the session's actions and follow them, the entries of actions the session has not, and the
// other sessions its call can be transferred to or joined with, carried out by the server.

#include "log_file.h"
#include "menu_model_entries.h"
#include "recorded_changes.h"
#include "session_actions_fixture.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "libqml/components/communications_window.h"
#include "zelcor/actions/action.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using Actions = Utils::Actions::CommunicationsWindowMenuActions;
using TestSupport::menuEntry;
using TestSupport::shownEntries;
using TestSupport::subMenu;
using Utils::CommunicationSessionUiData;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::MenuId;
using Zelcor::Actions::Action;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

const QString Number = QStringLiteral("+15550100");

// A communications window whose window system keeps it where it is.
class RefusingWindow : public QML::CommunicationsWindow
{
public:
    using QML::CommunicationsWindow::CommunicationsWindow;
    bool setAlwaysOnTop(bool) override { return false; }
};

MenuModel* menuBar(const CommunicationSessionUiData& uiData)
{
    return uiData.getMenuBarHandler() ? uiData.getMenuBarHandler()->menuModel() : nullptr;
}

// The session's own entries and the sub-menus, separators between them once; the entries of
// menu-bar and core actions, which the window's other handlers wire and vote on, are left out.
// Whether the entry stands in the model or in one of its sub-menus.
bool contains(const MenuModel* model, const MenuItem* entry)
{
    for (const MenuItem* item : model ? model->getMenuItems() : QList<MenuItem*>()) {
        if (item == entry || contains(item->getMenuModel(), entry))
            return true;
    }
    return false;
}

QStringList named(const MenuModel* model)
{
    QStringList result;
    for (const MenuItem* item : model ? model->getMenuItems() : QList<MenuItem*>()) {
        const int type = item->getLayoutItemType();
        if (!item->isVisible() || type == ItemType::EMenuBarAction || type == ItemType::EZelcorAction)
            continue;
        const QString entry = item->isSeparator() ? QStringLiteral("-")
            : item->getMenuModel()                ? item->getText() + QLatin1Char('>')
                                                  : item->getText();
        if (entry.isEmpty() || entry == QLatin1String(">"))
            continue;
        if (entry == QLatin1String("-") && (result.isEmpty() || result.last() == entry))
            continue;
        result << entry;
    }
    if (!result.isEmpty() && result.last() == QLatin1String("-"))
        result.removeLast();
    return result;
}

QString nameOf(const CommunicationSession* session)
{
    return session->getContact() ? session->getContact()->displayName() : session->uri();
}

} // namespace

class TestSessionMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Fixture = std::make_unique<Fixture::SessionActions>();
        QVERIFY(m_Fixture->start(true));
        m_TransferEnabled = m_Fixture->config()->value(Ids::TransferEnabled);
    }

    void cleanup()
    {
        m_Fixture->endAll();
        m_Fixture->config()->setValue(Ids::TransferEnabled, m_TransferEnabled);
    }

    void cleanupTestCase()
    {
        m_Fixture.reset();
        m_Log.reset();
    }

    // A call's window has the application's menus and the session's own; the entries follow the
    // session's actions.
    void menusOfACall()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        MenuModel* bar = menuBar(*uiData);
        QVERIFY(bar);
        QCOMPARE(
            shownEntries(bar), QStringList({ "&File>", "&Edit>", "C&alls>", "&Communication>", "&Window>", "&Help>" }));
        QVERIFY(menuEntry(subMenu(bar, "&File"), "&Close"));
        // A number without a contact has no contact entries.
        QTRY_COMPARE(named(subMenu(bar, "&Communication")),
            QStringList({ "&Hold Call", "&Transfer To>", "Co&nference With>", "&Park Call", "Call Sec&urity>",
                "Call &Recording>", "-", "Delete Chat History", "-", "&Sharing>" }));
        MenuModel* recording = subMenu(subMenu(bar, "&Communication"), "Call &Recording");
        QCOMPARE(shownEntries(recording), QStringList({ "&Start Recording", "Stop &Recording" }));
        // Stopping waits for a recording.
        QVERIFY(menuEntry(recording, "&Start Recording")->isEnabled());
        QVERIFY(!menuEntry(recording, "Stop &Recording")->isEnabled());
    }

    // An entry stands for the session's action: it fires it, and takes its text and state.
    void entriesFollowTheirActions()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        MenuModel* communication = subMenu(menuBar(*uiData), "&Communication");
        MenuItem* hold = menuEntry(communication, "&Hold Call");
        QVERIFY(hold);
        QVERIFY(hold->isEnabled());

        m_Fixture->recorder()->clear();
        hold->trigger();
        QTRY_COMPARE(session->getCall()->getCallState(), int(CallBasePtr::LocalHold));
        QCOMPARE(hold->getText(), QStringLiteral("Un&hold Call"));
        QCOMPARE(TestSupport::changesAsked(*m_Fixture->recorder()), QStringList({ "call held" }));

        // Ending the call leaves its entries disabled.
        m_Fixture->driver()->hangUpCall(session->getCall()->getCallId());
        QTRY_VERIFY(!hold->isEnabled());
    }

    // Entries of actions the session has not are hidden: without transfers there is no "New"
    // transfer; a broadcast chat has no call entries, but may invite to My Room.
    void entriesWithoutActionsAreHidden()
    {
        m_Fixture->config()->setValue(Ids::TransferEnabled, false);
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> call = m_Fixture->uiDataFor(session);
        QVERIFY(!call->getMenuActions()->getAction(Actions::ActionTransferCallNew));
        QTRY_VERIFY(!shownEntries(subMenu(menuBar(*call), "&Communication")).contains("&Transfer To>"));

        CommunicationSession broadcast(nullptr, 1, m_Fixture->config(), false);
        Fixture::BroadcastChat chat;
        broadcast.setChat(&chat, &chat);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(&broadcast);
        const QStringList entries = shownEntries(subMenu(menuBar(*uiData), "&Communication"));
        QVERIFY(entries.contains("Invite to My Room"));
        QVERIFY(!entries.contains("&Hold Call"));
        QVERIFY(!entries.contains("&Park Call"));
    }

    // In a session's window the core actions read the forms that add to the communication, but
    // for the call-back entries of a voicemail.
    void coreActionTextsInACommunication_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("text");
        const int comms = Utils::MenuBar::Context::ECommsActions;
        const int voicemail = Utils::MenuBar::Context::EVoiceMailCommsActions;
        QTest::newRow("chat") << int(Action::Chat) << comms << "Add &Chat";
        QTest::newRow("chat, voicemail") << int(Action::Chat) << voicemail << "Add &Chat";
        QTest::newRow("call") << int(Action::Call) << comms << "Add Ca&ll";
        QTest::newRow("call, voicemail") << int(Action::Call) << voicemail << "Ca&ll";
        QTest::newRow("video") << int(Action::VideoCall) << comms << "Add &Video";
        QTest::newRow("video, voicemail") << int(Action::VideoCall) << voicemail << "&Video Call";
        QTest::newRow("from phone") << int(Action::QviCall) << comms << "Add Call fro&m Phone";
        QTest::newRow("from phone, voicemail") << int(Action::QviCall) << voicemail << "Call fro&m Phone";
    }

    void coreActionTextsInACommunication()
    {
        QFETCH(int, action);
        QFETCH(int, context);
        QFETCH(QString, text);
        CommunicationSession broadcast(nullptr, 1, m_Fixture->config(), false);
        Fixture::BroadcastChat chat;
        broadcast.setChat(&chat, &chat);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(&broadcast);
        QVERIFY(uiData->getMenuBarHandler());
        QCOMPARE(uiData->getMenuBarHandler()->getText(action, Utils::MenuBar::Context::Value(context)), text);
    }

    // The live-meeting variant's window has a light call-settings helper of its own, whose
    // entries its menu bar shows; the desktop's windows have none (theirs is the main window's).
    void liveMeetingWindowHasItsOwnCallSettings()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        QVERIFY(m_Fixture->config()->value(Ids::CallSettingsToolbarEnabled).toBool());
        QVERIFY(!m_Fixture->uiDataFor(session)->getCallSettingsToolbarHelper());

        const int runMode = Zelcor::Setting::Settings::getRunMode();
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::LiveMeeting);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        // Built on first use: in the variant, as the variant's program builds it.
        QVERIFY(menuBar(*uiData));
        Zelcor::Setting::Settings::setRunMode(runMode);
        Utils::CallSettingsToolbarHelper* helper = uiData->getCallSettingsToolbarHelper();
        QVERIFY(helper);
        // No call services: at most the audio device.
        for (MenuItem* entry : helper->menuModel()->getMenuItems()) {
            QVERIFY(entry->isSeparator() || entry->getMenuModel());
            QVERIFY2(contains(menuBar(*uiData), entry), qPrintable(entry->getText()));
        }
        QVERIFY(m_Log->records(QStringLiteral("AppLogger")).filter(QStringLiteral("commsUiData failed")).isEmpty());
    }

    // Close asks the session's UI data once per click however often the session's window
    // changed; without a window the window entries are off. Call Security needs a call.
    void windowEntriesAndCallSecurity()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Utils::MenuBarHandler* handler = uiData->getMenuBarHandler();
        QVERIFY(handler);
        auto* close = qobject_cast<MenuItem*>(handler->getMenuItem(ActionId::EClose));
        auto* onTop = qobject_cast<MenuItem*>(handler->getMenuItem(ActionId::EAlwaysOnTop));
        QVERIFY(close && onTop);
        QWindow first;
        QWindow second;
        handler->setWindow(&first);
        handler->setWindow(&second);
        handler->setWindow(&first);
        QSignalSpy closes(uiData.get(), &Utils::TabData::closeWindow);
        close->trigger();
        QCOMPARE(closes.count(), 1);
        handler->setWindow(nullptr);
        QVERIFY(!close->isEnabled());
        QVERIFY(!onTop->isEnabled());
        QVERIFY(!onTop->isVisible());

        // A window that refuses to stay on top leaves the entry's mark as it was.
        {
            RefusingWindow refusing(nullptr, uiData.get(), nullptr, nullptr, false, nullptr, nullptr);
            handler->setWindow(&refusing);
            QVERIFY(onTop->isVisible() && onTop->isEnabled() && !onTop->isChecked());
            onTop->trigger();
            QVERIFY(!onTop->isChecked());
            handler->setWindow(nullptr);
        }

        auto* security = qobject_cast<MenuItem*>(handler->getMenuItem(MenuId::ECallSecurity));
        QVERIFY(security);
        QVERIFY(security->isEnabled());
        CommunicationSession* chat = m_Fixture->acceptChatFrom(QStringLiteral("alice.martin"));
        QVERIFY(chat);
        const std::unique_ptr<CommunicationSessionUiData> chatUiData = m_Fixture->uiDataFor(chat);
        auto* chatSecurity
            = qobject_cast<MenuItem*>(chatUiData->getMenuBarHandler()->getMenuItem(MenuId::ECallSecurity));
        QVERIFY(chatSecurity);
        QVERIFY(!chatSecurity->isEnabled());
        // The chat has one contact: its contact entries show.
        QVERIFY(named(subMenu(menuBar(*chatUiData), "&Communication")).contains("&Profile>"));
    }

    // The transfer and conference menus list the other sessions as they come and go; choosing
    // one has the server transfer the call to that session's party.
    void transferToAnotherSession()
    {
        CommunicationSession* first = m_Fixture->answerCallFrom(QStringLiteral("alice.martin"));
        QVERIFY(first);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(first);
        MenuModel* communication = subMenu(menuBar(*uiData), "&Communication");
        MenuModel* transfer = subMenu(communication, "&Transfer To");
        MenuModel* conference = subMenu(communication, "Co&nference With");
        QVERIFY(transfer && conference);
        QTRY_COMPARE(named(transfer), QStringList({ "New" }));

        CommunicationSession* second = m_Fixture->placeAnsweredCall(QStringLiteral("sip:bruno.keller@velmora.test"));
        QVERIFY(second);
        QTRY_COMPARE(named(transfer), QStringList({ nameOf(second), "-", "New" }));
        QTRY_COMPARE(named(conference), QStringList({ nameOf(second), "-", "New" }));

        // The other session goes with the transfer.
        const QString secondName = nameOf(second);
        const QString secondAddress = second->uri();
        m_Fixture->recorder()->clear();
        menuEntry(transfer, secondName)->trigger();
        QTRY_VERIFY(!m_Fixture->recorder()->requests(QStringLiteral("call transferred")).isEmpty());
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("call transferred")).first().details.value("to"),
            QVariant(secondAddress));
        // The other session's call ended with the transfer: its entries go.
        QTRY_VERIFY(!menuEntry(transfer, secondName));
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<Fixture::SessionActions> m_Fixture;
    QVariant m_TransferEnabled;
};

QTEST_MAIN(TestSessionMenuBar)
#include "tst_session_menu_bar.moc"
