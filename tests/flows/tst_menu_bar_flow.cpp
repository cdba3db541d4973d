// The menu bar of the signed-in main window in one run of the program over the simulated service:
// every menu of the window's layout that the configuration offers is there, built without
// complaint, and the session-state watcher follows the sub-session and reconnection the server
// pushes.

#include "session_fixture.h"

#include "application_test.h"
#include "log_tail.h"
#include "plain_tab.h"
#include "qml_popup_menu.h"
#include "scene.h"

#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Widgets/group_name_input.h"
#include "libqml/components/blf_window.h"
#include "libqml/components/main_window.h"
#include "zelcor/actions/action.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using Utils::SessionStateWatcherEnabler;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::MenuId;
using Zelcor::Sessions::SubSession;
using Zelcor::Simulation::Driver;
using Zelcor::Simulation::SubSessionKind;

namespace {

// A text field as the edit actions see one: it may paste or not.
class PasteField : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canPaste MEMBER canPaste)
public:
    bool canPaste = false;
public slots:
    void paste() { }
};

} // namespace

class TestMenuBarFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestMenuBarFlow(SessionRoadApplication* application)
        : m_App(application)
    { }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_App->currentSession(); }
    const Utils::Menu::MenuModel* subMenuOfCalls(int menuId) const
    {
        for (Utils::Menu::MenuItem* menu : m_App->mainWindow()->getMenuBarHandler()->menuModel()->getMenuItems()) {
            if (menu->getItemId() != MenuId::ECalls || !menu->getMenuModel())
                continue;
            for (Utils::Menu::MenuItem* item : menu->getMenuModel()->getMenuItems()) {
                if (item->getItemId() == menuId && item->getMenuModel())
                    return item->getMenuModel();
            }
        }
        return nullptr;
    }
    static Utils::Menu::MenuItem* voiceMailEntry(const Utils::Menu::MenuModel* menu, int coreActionId)
    {
        for (Utils::Menu::MenuItem* item : menu->getMenuItems()) {
            if (item->getContext() == int(Utils::MenuBar::Context::EVoiceMailCommsActions)
                && item->getItemId() == coreActionId)
                return item;
        }
        return nullptr;
    }
    Driver* driver() const { return Driver::forServer(session()->server()); }
    // The QML menu of the window's bar that shows the menu of that id.
    static QObject* barMenu(QML::MainWindow* window, int menuId)
    {
        QObject* bar = window->rootObject()->property("menuBar").value<QObject*>();
        const QQmlListReference menus(bar, "menus");
        for (int i = 0; i < menus.count(); ++i) {
            auto* item = menus.at(i)->property("menuItem").value<Utils::Menu::MenuItem*>();
            if (item && item->getItemId() == menuId)
                return menus.at(i);
        }
        return nullptr;
    }

    SessionRoadApplication* m_App;
    TestSupport::LogTail m_Log;

private slots:
    void initTestCase() { QVERIFY(startAndSignInWithChat(m_App)); }

    void mainWindowShowsItsMenuBar()
    {
        QML::MainWindow* window = m_App->mainWindow();
        QVERIFY(window);
        Utils::MenuBarHandler* handler = window->getMenuBarHandler();
        QVERIFY(handler);
        QList<int> menus;
        QStringList titles;
        for (Utils::Menu::MenuItem* item : handler->menuModel()->getMenuItems()) {
            menus << item->getItemId();
            titles << item->getText();
        }
        // The demo account offers calls and chat: every menu of the main window is there.
        QCOMPARE(menus,
            (QList<int> { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EContacts, MenuId::ECalls,
                MenuId::EConversations, MenuId::EWindow, MenuId::EHelp }));
        QCOMPARE(
            titles, QStringList({ "&File", "&Edit", "&Contacts", "C&alls", "C&onversations", "&Window", "&Help" }));
        const QStringList records = m_Log.records(QStringLiteral("AppLogger"));
        QVERIFY(records.filter(QStringLiteral("No built-in menu bar")).isEmpty());
        QVERIFY(records.filter(QStringLiteral("invalid context")).isEmpty());
        QVERIFY(records.filter(QStringLiteral("unallowedTypes")).isEmpty());
    }

    // The window entries of the main window: the tab entries follow the tabs from the start,
    // Close is the communication windows' own, and with no window everything is off.
    void windowEntriesOfTheMainWindow()
    {
        QML::MainWindow* window = m_App->mainWindow();
        Utils::MenuBarHandler* handler = window->getMenuBarHandler();
        auto item = [handler](int id) { return qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(id)); };
        Utils::Menu::MenuItem* closeTab = item(ActionId::ECloseTab);
        Utils::Menu::MenuItem* nextTab = item(ActionId::ESelectNextTab);
        Utils::Menu::MenuItem* onTop = item(ActionId::EAlwaysOnTop);
        QVERIFY(closeTab && nextTab && onTop);
        Providers::Factory* factory = window->getMenuHandler()->getProvidersFactory();
        Utils::CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
        Models::TabbedCommunicationsModel* tabs = manager ? manager->getTabbedCommunicationsModel() : nullptr;
        QVERIFY(tabs);
        QCOMPARE(tabs->rowCount(), 0);
        QVERIFY(closeTab->isVisible());
        QVERIFY(!closeTab->isEnabled());
        QVERIFY(!nextTab->isEnabled());
        QVERIFY(onTop->isVisible());
        QCOMPARE(onTop->isChecked(), window->isAlwaysOnTop());

        PlainTab first;
        PlainTab second;
        tabs->addTab(&first, 0);
        QVERIFY(closeTab->isEnabled());
        QVERIFY(!nextTab->isEnabled());
        tabs->addTab(&second, 1);
        QVERIFY(nextTab->isEnabled());
        tabs->removeTab(&second);
        QVERIFY(!nextTab->isEnabled());
        tabs->removeTab(&first);
        QVERIFY(!closeTab->isEnabled());

        handler->setWindow(nullptr);
        QVERIFY(!onTop->isVisible());
        QVERIFY(!onTop->isEnabled());
        QVERIFY(!closeTab->isEnabled());
        handler->setWindow(window);
        QVERIFY(onTop->isVisible());
        QVERIFY(onTop->isEnabled());
    }

    // Paste follows what the focused field can paste; Volume Up stops at the top.
    void editAndVolumeEntries()
    {
        QML::MainWindow* window = m_App->mainWindow();
        Utils::MenuBarHandler* handler = window->getMenuBarHandler();
        auto* paste = qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(ActionId::EPaste));
        QVERIFY(paste);
        Utils::TextFieldActionsHandler* fields = window->getMenuHandler()->getTextFieldActionsHandler();
        QVERIFY(fields);
        PasteField field;
        field.canPaste = true;
        fields->setEnabled(true, &field);
        QVERIFY(paste->isEnabled());
        field.canPaste = false;
        fields->onClipboardChanged();
        QVERIFY(!paste->isEnabled());
        fields->setEnabled(false, &field);

        auto* volumeUp = qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(ActionId::EVolumeUp));
        QVERIFY(volumeUp);
        Zelcor::MediaEngine::IMediaHandlerAudio* audio = session()->callController()->GetMediaHandlerAudio();
        audio->setOutputVolume(100);
        QVERIFY(!volumeUp->isEnabled());
        audio->setOutputVolume(50);
        QVERIFY(volumeUp->isEnabled());
    }

    // A view entry of a menu bar outside the main window raises the main window on that view;
    // Show Calls filters the history to calls.
    void viewEntriesRaiseTheMainWindow()
    {
        QML::MainWindow* window = m_App->mainWindow();
        window->showDialpad();
        QTRY_COMPARE(window->activeView(), QStringLiteral("dialpadView"));
        QObject elsewhere;
        Utils::MenuBarHandler other(
            Utils::MenuBarLayout(Utils::MenuBar::WindowContext::EMainWindow), window->getMenuHandler(), &elsewhere);
        other.createActions();
        auto* contacts = qobject_cast<Utils::Menu::MenuItem*>(other.getMenuItem(ActionId::EOpenContacts));
        QVERIFY(contacts);
        window->hide();
        contacts->trigger();
        QVERIFY(window->isVisible());
        QTRY_COMPARE(window->activeView(), QStringLiteral("contactsView"));

        auto* calls
            = qobject_cast<Utils::Menu::MenuItem*>(window->getMenuBarHandler()->getMenuItem(ActionId::EShowCalls));
        QVERIFY(calls);
        calls->trigger();
        QCOMPARE(window->timelineFilterFlag(), Zelcor::Models::TimelineFilter::Call);
        QTRY_COMPARE(window->activeView(), QStringLiteral("callHistoryView"));
    }

    // Team Telephony brings the busy-lamp window back after it was closed.
    void teamTelephonyReopensItsWindow()
    {
        QML::MainWindow* window = m_App->mainWindow();
        QTRY_VERIFY(window->blfWindow());
        auto* entry
            = qobject_cast<Utils::Menu::MenuItem*>(window->getMenuBarHandler()->getMenuItem(ActionId::ETeamTelephony));
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        window->blfWindow()->hideWindow();
        QVERIFY(!window->blfWindow()->isVisible());
        entry->trigger();
        QVERIFY(window->blfWindow()->isVisible());
    }

    // Calls > Test Call is offered and places the test call.
    void testCallEntry()
    {
        Utils::MenuBarHandler* handler = m_App->mainWindow()->getMenuBarHandler();
        const Utils::Menu::MenuModel* calls = nullptr;
        for (Utils::Menu::MenuItem* menu : handler->menuModel()->getMenuItems()) {
            if (menu->getItemId() == MenuId::ECalls)
                calls = menu->getMenuModel();
        }
        QVERIFY(calls);
        Utils::Menu::MenuItem* testCall = nullptr;
        for (Utils::Menu::MenuItem* item : calls->getMenuItems()) {
            if (item->getText() == QStringLiteral("&Test Call"))
                testCall = item;
        }
        QVERIFY(testCall);
        QVERIFY(testCall->isVisible());
        QVERIFY(testCall->isEnabled());
        Zelcor::Simulation::Recorder* recorder = session()->server()->recorder();
        const int placed = recorder->requests(QStringLiteral("call placed")).size();
        testCall->trigger();
        QTRY_COMPARE(recorder->requests(QStringLiteral("call placed")).size(), placed + 1);
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
    }

    // Calls > Voice Mail offers the three call-backs of the voicemail; Call rings the voicemail
    // number, Video Call rings it with video.
    void voiceMailCallBacksCallTheVoicemail()
    {
        const Utils::Menu::MenuModel* voiceMail = subMenuOfCalls(MenuId::EVoiceMail);
        QVERIFY(voiceMail);
        QList<int> callBacks;
        for (Utils::Menu::MenuItem* item : voiceMail->getMenuItems()) {
            if (item->getContext() == int(Utils::MenuBar::Context::EVoiceMailCommsActions))
                callBacks.append(item->getItemId());
        }
        using Core = Zelcor::Actions::Action;
        QCOMPARE(callBacks, QList<int>({ Core::Call, Core::QviCall, Core::VideoCall }));
        const QString number = session()->config()->value(Zelcor::Configuration::Ids::VoicemailNumber).toString();
        QVERIFY(!number.isEmpty());
        Zelcor::Simulation::Recorder* recorder = session()->server()->recorder();
        // A call still running would ask first.
        QTRY_VERIFY(session()->callController()->getCalls().isEmpty());
        for (int id : { int(Core::Call), int(Core::VideoCall) }) {
            Utils::Menu::MenuItem* entry = voiceMailEntry(voiceMail, id);
            QVERIFY(entry);
            QTRY_VERIFY(entry->isEnabled());
            recorder->clear();
            entry->trigger();
            QTRY_COMPARE(recorder->requests(QStringLiteral("call placed")).size(), 1);
            QCOMPARE(recorder->requests(QStringLiteral("call placed")).first().details.value("to").toString(), number);
            const QList<Zelcor::MediaEngine::Call> calls = session()->callController()->getCalls();
            QCOMPARE(calls.size(), 1);
            QCOMPARE(calls.first()->isVideoCall(), id == Core::VideoCall);
            for (const Zelcor::MediaEngine::Call& call : calls)
                call->close();
            QTRY_VERIFY(session()->callController()->getCalls().isEmpty());
        }
    }

    // Edit > Paste, Select All and Copy of the main window act on the field of the group-name
    // dialog opened from it, which stays their field while the user is in the main window's menu.
    void editEntriesActOnTheGroupNameDialog()
    {
        QML::MainWindow* window = m_App->mainWindow();
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        QPointer<Widgets::GroupNameInput> dialog = new Widgets::GroupNameInput(QString(), false, nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasFocus());
        Utils::MenuBarHandler* handler = window->getMenuBarHandler();
        auto entry = [handler](int id) { return qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(id)); };
        QVERIFY(entry(ActionId::EPaste) && entry(ActionId::ESelectAll) && entry(ActionId::ECopy));

        QGuiApplication::clipboard()->setText(QStringLiteral("Night shift"));
        QTRY_VERIFY(entry(ActionId::EPaste)->isEnabled());
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        entry(ActionId::EPaste)->trigger();
        QCOMPARE(field->text(), QStringLiteral("Night shift"));

        QVERIFY(!entry(ActionId::ECopy)->isEnabled());
        entry(ActionId::ESelectAll)->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("Night shift"));
        QTRY_VERIFY(entry(ActionId::ECopy)->isEnabled());
        QGuiApplication::clipboard()->clear();
        entry(ActionId::ECopy)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Night shift"));

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        QTRY_VERIFY(!entry(ActionId::ESelectAll)->isEnabled());
    }

    // The main window votes on every communication's entries: a call with one person has no
    // participants pane to view or hide, and its window entries follow where it is shown.
    void communicationEntriesAreVoted()
    {
        Providers::Factory* factory = m_App->mainWindow()->getMenuHandler()->getProvidersFactory();
        Utils::CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
        QVERIFY(manager);
        const int placed = session()->server()->recorder()->requests(QStringLiteral("call placed")).size();
        QVERIFY(session()->commsSessionController()->createCall(QStringLiteral("+155501002"), 4));
        QTRY_COMPARE(session()->server()->recorder()->requests(QStringLiteral("call placed")).size(), placed + 1);
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 1);
        Utils::MenuBarHandler* handler = manager->getCommsUiDatas().first()->getMenuBarHandler();
        QVERIFY(handler);
        auto item = [handler](int id) { return qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(id)); };
        QVERIFY(item(ActionId::EViewParticipants) && item(ActionId::EHideParticipants));
        QTRY_VERIFY(!item(ActionId::EViewParticipants)->isVisible());
        QVERIFY(!item(ActionId::EHideParticipants)->isVisible());
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);
    }

    // A ringing call builds no menu bar of its own: the main window's votes on its entries wait
    // for it. Opening Conversations builds it and shows its Communication menu as the call's
    // sub-menu, each entry as the call's own menu has it, the waiting votes cast.
    void conversationsBuildsARingingCallsMenuWhenItOpens()
    {
        QML::MainWindow* window = m_App->mainWindow();
        Utils::CommunicationsWindowManager* manager
            = window->getMenuHandler()->getProvidersFactory()->getCommunicationsWindowManager();
        m_Log.mark();
        QVERIFY(driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 1);
        Utils::CommunicationSessionUiData* uiData = manager->getCommsUiDatas().first();
        Utils::MenuBarHandler* handler = uiData->getMenuBarHandler();
        QVERIFY(handler);
        QTest::qWait(100);
        // Nor does the main window's list of it, nor its votes.
        QVERIFY(!handler->itemsBuilt());
        QVERIFY(handler->findChildren<Utils::Menu::MenuItem*>().isEmpty());
        QVERIFY(!m_Log.contains(QStringLiteral("Unhandled id")));

        window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QObject* conversations = barMenu(window, MenuId::EConversations);
        QVERIFY(conversations);
        QVERIFY(
            QMetaObject::invokeMethod(conversations, "__popup", Q_ARG(QRectF, QRectF(10, 10, 0, 0)), Q_ARG(int, -1)));
        QTRY_VERIFY(conversations->property("__popupVisible").toBool());
        QVERIFY(handler->itemsBuilt());
        // The contact entries' handler records the ids it leaves to others as it is built.
        QVERIFY(m_Log.contains(QStringLiteral("Unhandled id")));
        QObject* callMenu = TestSupport::popupEntry(conversations, { uiData->getTitle() });
        QVERIFY2(callMenu, qPrintable(TestSupport::popupEntries(conversations).join('|')));
        // A call that rings offers to hold it only once answered; its window or tab is not shown
        // yet, so Open Tab is offered and Show Window is not; one caller has no participants.
        const QStringList entries = TestSupport::popupEntries(callMenu);
        for (const char* shown : { "Hold Call", "Open Tab", "Add Chat", "Sharing>" })
            QVERIFY2(entries.contains(QLatin1String(shown)), qPrintable(entries.join('|')));
        for (const char* hidden : { "Show Window", "View Participants" })
            QVERIFY2(!entries.contains(QLatin1String(hidden)), qPrintable(entries.join('|')));
        const QList<QStringList> enabled = TestSupport::popupLeafPaths(callMenu);
        QVERIFY(!enabled.contains(QStringList { QStringLiteral("Hold Call") }));
        QVERIFY(enabled.contains(QStringList { QStringLiteral("Open Tab") }));
        QVERIFY(enabled.contains(QStringList { QStringLiteral("Add Chat") }));
        QVERIFY(enabled.contains((QStringList { QStringLiteral("Sharing"), QStringLiteral("Start Sharing") })));
        QVERIFY(QMetaObject::invokeMethod(conversations, "__dismissAndDestroy"));
        QTRY_VERIFY(!conversations->property("__popupVisible").toBool());

        driver()->hangUpCall(driver()->callWith(QStringLiteral("alice.martin")));
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);
    }

    // A call's sub-menu in the main window's Conversations menu acts as the call's own
    // Communication menu does: choosing Hold Call there holds the call, whether Conversations
    // stands in the bar or, in a narrow window, in the bar's overflow menu.
    void conversationsHoldsACallFromItsSubMenu_data()
    {
        QTest::addColumn<bool>("overflowed");
        QTest::newRow("in the bar") << false;
        QTest::newRow("in the overflow menu") << true;
    }

    void conversationsHoldsACallFromItsSubMenu()
    {
        QFETCH(bool, overflowed);
        QML::MainWindow* window = m_App->mainWindow();
        Utils::CommunicationsWindowManager* manager
            = window->getMenuHandler()->getProvidersFactory()->getCommunicationsWindowManager();
        QVERIFY(session()->commsSessionController()->createCall(QStringLiteral("+155501003"), 4));
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 1);
        Utils::CommunicationSessionUiData* uiData = manager->getCommsUiDatas().first();
        QTRY_VERIFY(uiData->getSession()->getCall());
        Zelcor::MediaEngine::CallBasePtr* call = uiData->getSession()->getCall();
        QTRY_COMPARE(call->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));

        window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const int width = window->width();
        QObject* conversations = barMenu(window, MenuId::EConversations);
        QVERIFY(conversations);
        QObject* shown = conversations;
        QStringList hold { uiData->getTitle(), QStringLiteral("Hold Call") };
        if (overflowed) {
            window->resize(260, window->height());
            QTRY_VERIFY(conversations->property("overflowed").toBool());
            shown = window->rootObject()->findChild<QObject*>(QStringLiteral("menuBarOverflow"));
            QVERIFY(shown);
            hold.prepend(QStringLiteral("Conversations"));
        }
        QVERIFY(QMetaObject::invokeMethod(shown, "__popup", Q_ARG(QRectF, QRectF(10, 10, 0, 0)), Q_ARG(int, -1)));
        QTRY_VERIFY(shown->property("__popupVisible").toBool());
        QVERIFY(TestSupport::chooseMenuEntry(shown, hold));
        QTRY_VERIFY(call->isOnHold());
        QTRY_VERIFY(!shown->property("__popupVisible").toBool());

        window->resize(width, window->height());
        call->close();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);
    }

    // In a call with one person the Sharing menu offers Start Sharing at once: the session has
    // its share room from the start, and a room nobody has entered is no running share.
    void sharingEntriesInACall()
    {
        Providers::Factory* factory = m_App->mainWindow()->getMenuHandler()->getProvidersFactory();
        Utils::CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
        QVERIFY(manager);
        QVERIFY(session()->commsSessionController()->createCall(QStringLiteral("alice.martin@velmora.test"), 4));
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 1);
        Utils::CommunicationSessionUiData* uiData = manager->getCommsUiDatas().first();
        Zelcor::Controllers::CommunicationSession* call = uiData->getSession();
        QVERIFY(call && call->getWebCollab());
        QVERIFY(!call->webCollabActive());
        Utils::MenuBarHandler* handler = uiData->getMenuBarHandler();
        QVERIFY(handler);
        auto item = [handler](int id) { return qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(id)); };
        QVERIFY(item(ActionId::EStartShare));
        QTRY_VERIFY(item(ActionId::EStartShare)->isVisible());
        QVERIFY(item(ActionId::EStartShare)->isEnabled());
        for (int id : { ActionId::EPauseShare, ActionId::EResumeShare, ActionId::EStopShare,
                 ActionId::EStopParticipantShare, ActionId::EAllowParticipantShare })
            QVERIFY2(!item(id) || !item(id)->isVisible(), qPrintable(Utils::MenuBar::enumToString(id)));

        // Start Sharing takes the user into the room to choose what to share; the share runs.
        item(ActionId::EStartShare)->trigger();
        auto* webcollab = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(call->getWebCollab());
        QTRY_COMPARE(webcollab->getState(), int(Zelcor::Webcollab::WebcollabNew::Joined));
        QVERIFY(call->webCollabActive());
        webcollab->startShare();
        QTRY_VERIFY(item(ActionId::EPauseShare)->isVisible());
        QVERIFY(item(ActionId::EStopShare)->isVisible());
        QVERIFY(!item(ActionId::EStartShare)->isVisible());
        item(ActionId::EStopShare)->trigger();
        QTRY_VERIFY(item(ActionId::EStartShare)->isVisible());
        uiData->closeOrskTargetSelector();

        for (const Zelcor::MediaEngine::Call& placed : session()->callController()->getCalls())
            placed->close();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);
    }

    // Calls > Pull Call (Ctrl+P) calls the server's pull code: a call the user has on another
    // device comes over with its party; without one the server's announcement says so and hangs
    // up.
    void pullCallEntry()
    {
        QML::MainWindow* window = m_App->mainWindow();
        QAction* action = m_App->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionCallPull);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QTRY_VERIFY(action->isEnabled());
        Providers::Factory* factory = window->getMenuHandler()->getProvidersFactory();
        Utils::CommunicationsWindowManager* manager = factory->getCommunicationsWindowManager();
        Zelcor::Simulation::Recorder* recorder = session()->server()->recorder();

        const auto pulledSession = [manager]() -> Zelcor::Controllers::CommunicationSession* {
            for (Utils::CommunicationSessionUiData* uiData : manager->getCommsUiDatas()) {
                if (uiData->getSession() && uiData->getSession()->getCall())
                    return uiData->getSession();
            }
            return nullptr;
        };

        recorder->clear();
        action->trigger();
        QTRY_VERIFY(pulledSession());
        // The call is held by its handle: its session goes once it ends.
        const Zelcor::MediaEngine::Call announcement = pulledSession()->getCallHandle();
        QCOMPARE(announcement->getPhoneNumber(), QStringLiteral("*11"));
        QCOMPARE(recorder->requests(QStringLiteral("call pull refused")).size(), 1);
        QTRY_COMPARE(announcement->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QCOMPARE(announcement->callerName(), QStringLiteral("No call to pull"));
        QTRY_VERIFY(announcement->isEnded());
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);

        QVERIFY(driver()->startCallOnOtherDevice(QStringLiteral("demo"), QStringLiteral("alice.martin")));
        action->trigger();
        QTRY_VERIFY(pulledSession());
        const Zelcor::MediaEngine::Call pulled = pulledSession()->getCallHandle();
        QCOMPARE(recorder->requests(QStringLiteral("call pulled")).size(), 1);
        QTRY_COMPARE(pulled->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QCOMPARE(pulled->callerName(), QStringLiteral("Alice Martin"));
        // It came over: there is nothing left to pull.
        QVERIFY(session()->server()->callOnOtherDevice(QStringLiteral("demo")).isEmpty());
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);
    }

    // Window > My Profile opens the user's own card; the Window menu offers no web link, as the
    // service gives none an address.
    void myProfileAndWebLinks()
    {
        QML::MainWindow* window = m_App->mainWindow();
        Utils::MenuBarHandler* handler = window->getMenuBarHandler();
        for (int id :
            { ActionId::EShowWebLinks1, ActionId::EShowWebLinks2, ActionId::EShowWebLinks3, ActionId::EShowWebLinks4 })
            QVERIFY2(!handler->getMenuItem(id), qPrintable(Utils::MenuBar::enumToString(id)));

        auto* profile = qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(ActionId::EOwnProfile));
        QVERIFY(profile);
        QVERIFY(profile->isEnabled());
        Providers::Factory* factory = window->getMenuHandler()->getProvidersFactory();
        Utils::CommunicationsWindowManager* manager = factory->getCommunicationsWindowManager();
        QCOMPARE(manager->getCommsUiDatas().size(), 0);
        profile->trigger();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 1);
        Utils::CommunicationSessionUiData* card = manager->getCommsUiDatas().first();
        QVERIFY(card->getContactCardMode() != int(Zelcor::Utils::ContactCardModes::None));
        QCOMPARE(card->getSession()->getContact(), window->ownContact());
        QTRY_VERIFY(card->uiVisible());
        card->closeContactCard();
        QTRY_COMPARE(manager->getCommsUiDatas().size(), 0);
    }

    // The settings' header arrow and Escape go back to the view the window showed before.
    void settingsGoBackToTheView()
    {
        QML::MainWindow* window = m_App->mainWindow();
        window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showDialpad();
        QTRY_COMPARE(window->activeView(), QStringLiteral("dialpadView"));
        window->showSettings();
        QTRY_COMPARE(window->activeView(), QStringLiteral("settingsView"));
        QQuickItem* back = nullptr;
        QTRY_VERIFY((
            back = TestSupport::findVisibleItems(window->rootObject(), QStringLiteral("settingsBackButton")).value(0)));
        QVERIFY(TestSupport::click(back));
        QTRY_COMPARE(window->activeView(), QStringLiteral("dialpadView"));
        QVERIFY(TestSupport::findVisibleItems(window->rootObject(), QStringLiteral("pageSelectorPopup")).isEmpty());

        window->showSettings();
        QTRY_COMPARE(window->activeView(), QStringLiteral("settingsView"));
        QTRY_VERIFY(
            !TestSupport::findVisibleItems(window->rootObject(), QStringLiteral("settingsContainer")).isEmpty());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(window->activeView(), QStringLiteral("dialpadView"));
        window->showContactList();
    }

    // The chat sub-session drops and comes back, then the session reconnects: each change of the
    // flag is announced once.
    void watcherFollowsTheServer()
    {
        SessionStateWatcherEnabler watcher(session(), SessionStateWatcherEnabler::EXmppSession, nullptr);
        QVERIFY(watcher.isEnabled());
        QSignalSpy changes(&watcher, &SessionStateWatcherEnabler::sessionEnabled);
        driver()->changeSubSessionState(SubSessionKind::Xmpp, SubSession::Connecting);
        driver()->changeSubSessionState(SubSessionKind::Xmpp, SubSession::Reconnecting);
        driver()->changeSubSessionState(SubSessionKind::Sip, SubSession::Connecting);
        QCOMPARE(changes.count(), 1);
        driver()->changeSubSessionState(SubSessionKind::Xmpp, SubSession::Connected);
        driver()->changeSubSessionState(SubSessionKind::Sip, SubSession::Connected);
        QCOMPARE(changes.count(), 2);
        QVERIFY(watcher.isEnabled());

        driver()->changeReconnecting(true);
        QVERIFY(!watcher.isEnabled());
        driver()->changeReconnecting(false);
        QVERIFY(watcher.isEnabled());
        QCOMPARE(changes.count(), 4);
        QList<bool> values;
        for (const QList<QVariant>& arguments : qAsConst(changes))
            values << arguments.at(0).toBool();
        QCOMPARE(values, (QList<bool> { false, true, false, true }));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestMenuBarFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_menu_bar_flow.moc"
