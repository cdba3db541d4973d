// A communications window over the demo account: the titles it holds back while an alert waits,
// the share alert that maximises it, when it raises itself, the close rules of its tab, the
// geometry it keeps and the help page it names.

#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"
#include "settle.h"
#include "user_settings_folder.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QFocusEvent>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

namespace {

// The demo account signed in with its factory and a tab strip model; windows are made per test.
class WindowFixture
{
public:
    // The sign-in comes first because the factory is built from the session and its contacts
    // manager.
    WindowFixture()
    {
        QVERIFY(signedIn.start(TestSupport::SessionFixture::SignIn::Connected));
        factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }

    Zelcor::Sessions::SessionManagerBase* session() const { return signedIn.session(); }

    // A window of a call from a directory user, the session's UI data made for it.
    QML::CommunicationsWindow* callWindow()
    {
        // When no call comes, the function returns null before any UI data or window is made, so a
        // test can check the returned pointer.
        CommunicationSession* call = signedIn.simulated()->offerIncomingCall(QStringLiteral("alice.martin"));
        if (!call)
            return nullptr;
        // The window gets only a raw pointer to this data, so the fixture keeps it; a test has to
        // be rid of its window before the fixture goes out of scope.
        uiData = std::make_unique<Utils::CommunicationSessionUiData>(call, factory.get(), session());
        return makeWindow(uiData.get(), nullptr);
    }

    // A window of a "New..." tab; the tab goes with its own deletion.
    QML::CommunicationsWindow* creationWindow()
    {
        // Made without a parent and held only by a QPointer, so the fixture never deletes it:
        // either the confirmed close does, or the test itself.
        creation = new Utils::CreationUiData(factory.get(), session(), Models::CreationUiModes::NewGroup, nullptr);
        return makeWindow(nullptr, creation);
    }

    // The engine is the suite's own.
    TestSupport::SessionFixture signedIn { TestSupport::SessionFixture::Engine::None };
    // Members are destroyed in reverse order: uiData goes first, then the tabs and the factory,
    // and the signed-in session last. Moving a declaration changes that order and could leave an
    // object holding a pointer to something already gone.
    std::unique_ptr<Providers::Factory> factory;
    Models::TabbedCommunicationsModel tabs;
    std::unique_ptr<Utils::CommunicationSessionUiData> uiData;
    // Becomes null by itself when the tab is deleted, which is how the tests see that it went.
    QPointer<Utils::CreationUiData> creation;
    // Also a non-owning watch. A test either deletes the window or waits for this pointer to
    // become null after a close.
    QPointer<QML::CommunicationsWindow> window;

private:
    // The callers pass either the session's UI data or a creation tab and null for the other, so a
    // window stands for one of the two. The same tab model goes to the window and stays open to
    // the test, which can then mark a tab as dragged.
    QML::CommunicationsWindow* makeWindow(Utils::CommunicationSessionUiData* ui, Utils::CreationUiData* tab)
    {
        window = new QML::CommunicationsWindow(
            session(), ui, tab, factory.get(), false, factory->getCommunicationSessionUiHelper(), &tabs);
        return window;
    }
};

// Hands the event straight to the window and returns once it is handled, so the tests of focus
// need no window system to give the window real focus.
void focusIn(QWindow* window)
{
    QFocusEvent event(QEvent::FocusIn);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

// One QML engine serves the whole suite, while each test builds its own fixture and with it a new
// session and window. The application settings live in a temporary folder and are wiped before
// every test and data row, so geometry saved by one window cannot reach the next.
class TestCommunicationsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_UserSettings.isValid());
        QVERIFY(m_ApplicationSettings.isValid());
        // Redirected before any window exists, because windows write their geometry to the
        // application settings and would otherwise write to the usual place.
        Settings::setPath(SettingKey::Application, m_ApplicationSettings.path());
        // Has to exist before the first fixture, which is told to bring no engine of its own.
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }
    void init()
    {
        m_UserSettings.clear();
        // The result is ignored on purpose: on the first run there is no file to remove, and
        // remove() then just returns false.
        QFile::remove(Settings::filePath(SettingKey::Application));
    }
    // Runs after a failed test too, so a question left open cannot be found by title in the next
    // test.
    void cleanup() { TestSupport::closeMessageWindows(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void showsTheSessionWithItsTitle()
    {
        // Set up before the window so that warnings from loading its QML are counted as well.
        TestSupport::QmlWarningGuard guard;
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window);
        // Tests that look up items in the window call this first and stop if it fails.
        QVERIFY(window->Activate());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
        QCOMPARE(window->title(), fixture.uiData->getTitle());
        // The link goes both ways: the UI data knows the window that shows it.
        QCOMPARE(fixture.uiData->getWindow(), window);
        QVERIFY(TestSupport::findItem(window, QStringLiteral("communicationUi")));
        // The window's one tab carries the session's title.
        QVERIFY(!fixture.uiData->getTitle().isEmpty());
        QCOMPARE(TestSupport::findItem(window, QStringLiteral("windowTab"))->property("title").toString(),
            fixture.uiData->getTitle());
        // The message input checks spelling with the session's highlighter.
        QCOMPARE(TestSupport::findItem(window, QStringLiteral("messageInput"))
                     ->property("spellCheckerHighlighter")
                     .value<QObject*>(),
            fixture.uiData->property("spellCheckerHighlighter").value<QObject*>());
        // Two null pointers would pass the comparison above, so the highlighter itself must exist.
        // The check for an empty title guards the tab's title in the same way.
        QVERIFY(fixture.uiData->property("spellCheckerHighlighter").value<QObject*>());
        // The window goes while the UI data, factory and session it points to are still alive.
        delete window;
    }

    // While an alert waits, the window keeps its title; the user's return shows the last one.
    void alertHoldsTitleChangesUntilFocus()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        // No alert waits yet, so this title is shown at once.
        window->setTitle(QStringLiteral("Before"));
        // From here until the focus returns, title() stays at "Before" while windowTitle() follows
        // each new value. Only the latest is kept: "Second" replaces "First", which is never
        // shown.
        window->alertUser(1);
        window->setTitle(QStringLiteral("First"));
        window->setTitle(QStringLiteral("Second"));
        QCOMPARE(window->title(), QStringLiteral("Before"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Second"));

        // The focus does two things: it puts the held title on the window and clears the alert
        // flags. With the flags at 0, "Third" below goes through directly.
        focusIn(window);
        QCOMPARE(window->title(), QStringLiteral("Second"));
        QCOMPARE(window->alertFlags(), 0);
        window->setTitle(QStringLiteral("Third"));
        QCOMPARE(window->title(), QStringLiteral("Third"));
        delete window;
    }

    // The share alert by itself does not maximise the window; it leaves a flag that is acted on
    // when the focus comes. If the end of the share is reported in between, the same focus leaves
    // the window's size alone.
    void shareActivationMaximisesOnReturnUnlessTheShareEnded_data()
    {
        QTest::addColumn<bool>("shareEnded");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("share on") << false << true;
        QTest::newRow("share ended") << true << false;
    }
    void shareActivationMaximisesOnReturnUnlessTheShareEnded()
    {
        QFETCH(bool, shareEnded);
        QFETCH(bool, maximised);
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        window->shareActiveInWindow();
        // An exact comparison, so the share alert must be the only flag set.
        QCOMPARE(window->alertFlags(), int(QML::CommunicationsWindow::ShareActivationAlert));
        if (shareEnded)
            window->onShareStateChanged(false);
        focusIn(window);
        QCOMPARE(window->windowState() == Qt::WindowMaximized, maximised);
        delete window;
    }

    // The user's own session coming along raises its window; an incoming one or an end does not.
    void raisesForOwnProgressOnly_data()
    {
        QTest::addColumn<uint>("oldState");
        QTest::addColumn<uint>("newState");
        QTest::addColumn<bool>("incoming");
        QTest::addColumn<bool>("raised");
        // Each later row spoils one condition of this one: the same step from 3 to 4 but incoming,
        // a step down from 4 to 3, and a drop from 3 to 0. Only a rising state of an outgoing
        // session raises the window.
        QTest::newRow("outgoing 3 to 4") << 3u << 4u << false << true;
        QTest::newRow("incoming 3 to 4") << 3u << 4u << true << false;
        QTest::newRow("going back") << 4u << 3u << false << false;
        QTest::newRow("to 0") << 3u << 0u << false << false;
    }
    void raisesForOwnProgressOnly()
    {
        QFETCH(uint, oldState);
        QFETCH(uint, newState);
        QFETCH(bool, incoming);
        QFETCH(bool, raised);
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Takes the activation away first; if the window were still active, a raise could not be
        // told from no change.
        QWindow other;
        other.show();
        other.requestActivate();
        QTRY_VERIFY(!window->isActive());

        // Called directly with the row's values, so the rule is tested without taking the call
        // itself through those states.
        window->sessionStateChanged(nullptr, oldState, newState, incoming);
        // A raise is waited for, as activation comes through the window system. That none happens
        // can only be shown by giving it 200 ms in which the window must stay inactive.
        if (raised)
            QTRY_VERIFY(window->isActive());
        else
            QVERIFY(!QTest::qWaitFor([window] { return window->isActive(); }, 200));
        delete window;
    }

    // Closing the window of a "New..." tab asks first; the tab's deletion then closes the window.
    void creationTabAsksBeforeItsWindowCloses()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.creationWindow();
        QVERIFY(window->Activate());
        window->show();
        // The close is refused on the spot and the question appears on its own, so close() returns
        // false before the user has answered.
        QVERIFY(!window->close());
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Close Tab")));
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Close Tab"));
        // While the question is open the window must still exist.
        QVERIFY(fixture.window);
        QVERIFY(TestSupport::clickButton(box, QStringLiteral("Close Tab")));
        // Confirming deletes the tab, and the window follows. Both pointers clear themselves, so
        // the test has nothing left to delete.
        QTRY_VERIFY(!fixture.creation);
        QTRY_VERIFY(!fixture.window);
    }

    // A tab dragged back into the main window closes its window at once and lives on.
    void draggedTabClosesItsWindowWithoutAsking()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.creationWindow();
        QVERIFY(window->Activate());
        window->show();
        // Has to be set before close(): the window shares this tab model, and finding its own tab
        // marked as dragged is what lets it close without the question.
        fixture.tabs.setDraggedTabData(fixture.creation);
        QVERIFY(window->close());
        QVERIFY(TestSupport::messageWindows(QStringLiteral("Close Tab")).isEmpty());
        // The window is deleted some time after close() has returned, hence the wait.
        QTRY_VERIFY(!fixture.window);
        QVERIFY(fixture.creation);
        // The tab outlived its window and has no parent, so the test deletes it.
        delete fixture.creation;
    }

    // A session's tab dragged back closes the window and leaves the session as it was.
    void draggedSessionTabKeepsItsSession()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        window->show();
        // Watches the session object, so that its deletion along with the window would show as
        // null.
        QPointer<CommunicationSession> session = fixture.uiData->getSession();
        fixture.tabs.setDraggedTabData(fixture.uiData.get());
        QVERIFY(window->close());
        QTRY_VERIFY(!fixture.window);
        // The session is checked only after this, so that an end following the window's close a
        // little later would be noticed too.
        QVERIFY(TestSupport::settle());
        QVERIFY(session);
        // A living session object is not enough: its call must still be there and not have ended.
        QVERIFY(session->getCall() && !session->getCall()->isEnded());
    }

    // The normal geometry is what has to be saved, not the size of the screen the window fills
    // when it goes. Position 40, 50 and size 700 by 600 are set before it is maximised and must
    // come back unchanged.
    void closingAMaximisedWindowKeepsItsNormalGeometry()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        window->setGeometry(QRect(40, 50, 700, 600));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMaximized();
        // Waits for the maximised state to arrive, otherwise the window might be deleted while
        // still at its normal size and the test would prove nothing.
        QTRY_COMPARE(window->windowState(), Qt::WindowMaximized);
        delete window;

        // Opened after the delete, when the window has written its values. init() removed the old
        // file, so these numbers can only come from this window.
        const Settings settings(SettingKey::Application);
        QCOMPARE(settings.value(Keys::CommunicationsWindowX).toInt(), 40);
        QCOMPARE(settings.value(Keys::CommunicationsWindowY).toInt(), 50);
        QCOMPARE(settings.value(Keys::CommunicationsWindowWidth).toInt(), 700);
        QCOMPARE(settings.value(Keys::CommunicationsWindowHeight).toInt(), 600);
    }

    // The context is a string of parts joined by "|": it starts with "comm", and "|chat" joins it
    // once the chat is active.
    void helpContextNamesWhatTheSessionDoes()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->getHelpContext().startsWith(QLatin1String("comm")));
        fixture.uiData->getSession()->setChatActive(true);
        QVERIFY(window->getHelpContext().contains(QLatin1String("|chat")));
        // A window with neither a session nor a creation tab has no help page to name and gives an
        // empty string.
        QVERIFY(QML::CommunicationsWindow(
            fixture.session(), nullptr, nullptr, fixture.factory.get(), false, nullptr, &fixture.tabs)
                    .getHelpContext()
                    .isEmpty());
        delete window;
    }

    // The window shows the menu bar of its session, built for it, and is the window its entries
    // act on; their shortcuts act with no menu opened.
    void showsTheSessionsMenuBar()
    {
        TestSupport::QmlWarningGuard guard;
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        Utils::MenuBarHandler* handler = fixture.uiData->getMenuBarHandler();
        QVERIFY(handler);
        QVERIFY(handler->itemsBuilt());
        // Compares pointers: the QML root must use the handler's own model object, not another
        // with equal entries.
        QCOMPARE(window->rootObject()->property("menuModel").value<QObject*>(), handler->menuModel());
        QCOMPARE(
            window->rootObject()->property("windowContext").toInt(), int(Utils::MenuBar::WindowContext::ECommsWindow));

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        // The key press below reaches the shortcut only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Checked first, so that the state after Ctrl+T is known to be a change.
        QVERIFY(!window->isAlwaysOnTop());
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(window->isAlwaysOnTop());
        Utils::Menu::MenuModel* file = handler->menuModel()->getItemAt(0)->getMenuModel();
        // Choosing Close ends in the window's deletion, after which the plain pointer must not be
        // used.
        QPointer<QML::CommunicationsWindow> watched = window;
        // The entry is found by its text, mnemonic sign included. If no entry matched, nothing
        // would be triggered and the wait below would run out and fail the test.
        for (Utils::Menu::MenuItem* item : file->getMenuItems()) {
            if (item->getText() == QLatin1String("&Close"))
                item->trigger();
        }
        // Closing asks the session's close rules: the incoming call is not active, so it goes.
        QTRY_VERIFY(watched.isNull());
        // Read after the window has gone, so warnings from taking its QML apart count as well.
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // The window going away takes the call's video off its items; leaving the window hides the
    // participant card the user left there.
    void leavingTheWindowHidesTheCardAndClosingReleasesTheVideo()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        QML::ContactMouseOver* card = fixture.uiData->getContactMouseOver();
        QVERIFY(card);
        card->showMouseOver(fixture.uiData->getSession()->getContact(), false);
        QVERIFY(card->isVisible());
        // Sent directly and handled before sendEvent() returns, so the card can be checked on the
        // next line without a wait.
        QEvent deactivated(QEvent::ActivationChange);
        QCoreApplication::sendEvent(window, &deactivated);
        QVERIFY(!card->isVisible());

        // Fetched before the delete; the call belongs to the session, which outlives the window.
        Zelcor::MediaEngine::CallBasePtr* call = fixture.uiData->getSession()->getCall();
        QVERIFY(call);
        // Any valid value will do here, since the test only looks at whether the call still holds
        // one afterwards.
        call->setLocalVideoRenderer(QStringLiteral("local view"));
        call->setRemoteVideoRenderer(QStringLiteral("remote view"));
        delete window;
        // An invalid value means the call has let go of the view. Otherwise it would keep a
        // reference to items that went with the window.
        QVERIFY(!call->getLocalVideoRenderer().isValid());
        QVERIFY(!call->getRemoteVideoRenderer().isValid());
    }

    // The live-meeting variant has no main window: the window shows the session's errors and
    // votes on its menu entries itself.
    void liveMeetingWindowShowsErrorsAndVotes_data()
    {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("desktop") << int(Settings::Desktop) << false;
        QTest::newRow("live meeting") << int(Settings::LiveMeeting) << true;
    }
    void liveMeetingWindowShowsErrorsAndVotes()
    {
        QFETCH(int, runMode);
        QFETCH(bool, loaded);
        // The run mode is shared by the whole process, so the old value is put back for the tests
        // that follow.
        const int previous = Settings::getRunMode();
        // Set before the fixture, so that the session and window are built in the mode under test.
        Settings::setRunMode(runMode);
        TestSupport::QmlWarningGuard guard;
        {
            // The inner block ends the fixture while its run mode still holds, and before the
            // guard gives its report.
            WindowFixture fixture;
            QML::CommunicationsWindow* window = fixture.callWindow();
            QVERIFY(window->Activate());
            // Both loaders exist in either mode. Status 1 is a QML Loader's Ready, so on the
            // desktop they must be there with nothing loaded.
            for (const char* name : { "errorInfoLoader", "actionsEnablerLoader" })
                QCOMPARE(TestSupport::findItem(window, QLatin1String(name))->property("status").toInt() == 1, loaded);
            if (loaded)
                QVERIFY(TestSupport::findItem(window, QStringLiteral("errorInfo")));
            delete window;
        }
        Settings::setRunMode(previous);
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // Modes 1 and 4 give the viewing page, 2 and 3 the editing page, and 0 leaves the session's
    // context as it is. With "comm|call" the card is ignored: mode 1 still gives "comm|call".
    void contactCardHelpContext_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<int>("cardMode");
        QTest::addColumn<QString>("context");
        QTest::newRow("no card") << "comm" << 0 << "comm";
        QTest::newRow("viewing") << "comm" << 1 << "viewContact";
        QTest::newRow("adding") << "comm" << 2 << "editContact";
        QTest::newRow("editing") << "comm" << 3 << "editContact";
        QTest::newRow("read only") << "comm" << 4 << "viewContact";
        QTest::newRow("a call shows no card") << "comm|call" << 1 << "comm|call";
    }
    void contactCardHelpContext()
    {
        QFETCH(QString, session);
        QFETCH(int, cardMode);
        QFETCH(QString, context);
        // A static function of its two arguments, so no window or session is needed.
        QCOMPARE(QML::CommunicationsWindow::contactCardHelpContext(session, cardMode), context);
    }

    // A window's tab dropped where nothing takes it slides back into place.
    void refusedTabDragSlidesBack()
    {
        WindowFixture fixture;
        QML::CommunicationsWindow* window = fixture.callWindow();
        QVERIFY(window->Activate());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* tab = TestSupport::findItem(window, QStringLiteral("windowTab"));
        QVERIFY(tab);
        // Called by name because it belongs to the QML item; invokeMethod() returns false if there
        // is no such method.
        QVERIFY(QMetaObject::invokeMethod(tab, "slideBack"));
        // Searched for as a QObject child, because an animation is not an item in the visual tree.
        QObject* animation = window->rootObject()->findChild<QObject*>(QStringLiteral("slideBackAnimation"));
        QVERIFY(animation);
        // Read before the event loop runs again, so the slide must have started within the call
        // itself.
        QVERIFY(animation->property("running").toBool());
        // A snapshot is what moves during the slide; it must be hidden again once the animation
        // has stopped.
        QVERIFY(TestSupport::findItem(window, QStringLiteral("slideBackSnapshot"))->isVisible());
        QTRY_VERIFY(!animation->property("running").toBool());
        QVERIFY(!TestSupport::findItem(window, QStringLiteral("slideBackSnapshot"))->isVisible());
        delete window;
    }

private:
    TestSupport::UserSettingsFolder m_UserSettings;
    // Deletes its folder, with the settings written there, when the test object goes.
    QTemporaryDir m_ApplicationSettings;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestCommunicationsWindow)
#include "tst_communications_window.moc"
