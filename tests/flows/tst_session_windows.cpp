// The personal client's session road in process: signing in replaces the sign-in window by the
// main window, signing out brings it back, sign-out and quit ask while a call is active, the
// error boxes of sign-in and session, the configuration-update, forced sign-out, emergency
// address, key-storage and rendering boxes, and a forced quit that tears down once.

#include "created_sessions.h"
#include "session_fixture.h"
#include "settle.h"

#include "application_test.h"
#include "message_boxes.h"
#include "scene.h"
#include "top_level.h"

#include "Dialogs/message_window.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "libqml/components/sessiondebugwindow.h"
#include "libqml/components/xmpp_debug_console.h"
#include "tray.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/login_handler.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>
#include <QDesktopServices>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;
using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Setting::SettingKey;
namespace ConfigIds = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Receives what the program hands to the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they arrived, so a test can check both how many were opened and which
    // came first.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as "open" to setUrlHandler(), so it must stay
    // a slot that takes one QUrl. Renaming it here means changing that string too.
    void open(const QUrl& url) { opened.append(url); }
};

// An incoming call the user answered.
void addActiveCall(SessionRoadApplication* application)
{
    // The recorder must stand before the call is offered, since it has to see the session being
    // made. The count is compared right after the offer with no wait, so the session is expected
    // to exist as soon as offerIncomingCall() returns.
    TestSupport::CreatedSessions created(application->currentSession()->commsSessionController());
    QVERIFY(Zelcor::Simulation::Driver::instance()->offerIncomingCall(QStringLiteral("alice.martin")));
    QCOMPARE(created.count(), 1);
    auto* session = created.first();
    session->getCall()->acceptAudioOnly();
    // Accepting does not make the call active at once, so this waits. Callers rely on it: the
    // sign-out and quit questions depend on an active call.
    QTRY_VERIFY(session->callActive());
}

// Reads the application scope, which is where the tests look for the main window's place and for
// the remembered sign-in choices.
QVariant applicationSetting(const SettingKey& key)
{
    return Zelcor::Setting::Settings(SettingKey::Application).value(key);
}

// Writes to the user scope, a different one from applicationSetting(), so a value set here is not
// what that function reads back.
void setUserSetting(const SettingKey& key, const QVariant& value)
{
    Zelcor::Setting::Settings(SettingKey::User).setValue(key, value);
}

} // namespace

// Drives one running application through sign-in, sign-out, errors and quitting. Qt Test runs the
// private slots in the order they are declared, and the tests share the application, so the state
// one leaves is where the next begins: the first signs in, the next two use that session and the
// fourth ends it. Moving or adding a test means checking whether its neighbours expect an open
// session, and settings or configuration changed on the way are put back for those that follow.
class TestSessionWindows : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionWindows(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // The watch starts before initialize(), so that warnings raised while the program loads
        // its first window are gathered as well.
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
    }

    // Runs after each test function and after each data row. Boxes are closed before the check,
    // because a failed QVERIFY2 returns at once and would leave them open for the next test. An
    // unexpected QML warning fails the test even when its own checks passed.
    void cleanup()
    {
        closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    void signingInReplacesTheSignInWindowByTheMainWindow()
    {
        // A QPointer turns null when its object is deleted, so the checks below show that the
        // window is really gone and not merely hidden.
        QPointer<QML::LoginWindow> signInWindow = m_App->loginWindow();
        QVERIFY(signInWindow);
        // The helper is one shared instance whose list may already hold entries, so its length is
        // kept here and only what this sign-in appends is compared.
        const int featuresBefore = Zelcor::Utils::GoogleAnalyticsHelper::getInstance().communicationFeatures().size();
        QVERIFY(signIn(m_App));

        QVERIFY(signInWindow.isNull());
        QVERIFY(!m_App->loginWindow());
        QML::MainWindow* window = m_App->mainWindow();
        QCOMPARE(window->status(), QQuickView::Ready);
        QVERIFY(!(window->windowStates() & Qt::WindowMinimized));
        QQuickItem* name = findItem(window, QStringLiteral("displayName"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Demo User"));

        // The session's helpers stand, the availability-request window waits hidden.
        QVERIFY(m_App->currentSession());
        QVERIFY(m_App->commsWindowManager());
        QCOMPARE(m_App->commsWindowManager()->session(), m_App->currentSession());
        QVERIFY(m_App->mediaEngineConfigurator());
        QVERIFY(m_App->getDefaultCallActionProvider());
        QVERIFY(m_App->presenceRequestDialog());
        QVERIFY(!m_App->presenceRequestDialog()->isVisible());

        // The usage statistics hear which kinds of communication the account offers: chat, call,
        // video call and call from the user's phone.
        QCOMPARE(Zelcor::Utils::GoogleAnalyticsHelper::getInstance().communicationFeatures().mid(featuresBefore),
            (QList<int> { 1, 2, 3, 4 }));

        // The call-settings entries follow the votes of the availability menu's enabler.
        QAction* incomingCalls
            = m_App->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionSettingsIncomingCalls);
        QVERIFY(incomingCalls);
        // The object serves only as the identity of a vote. One vote against disables the entry,
        // and it is withdrawn before the object goes out of scope, so that the menu is left as it
        // was for the tests that follow.
        QObject voter;
        m_App->providersFactory()->getAvailabilityMenuEnabler()->setEnabledBySender(false, &voter);
        QVERIFY(!incomingCalls->isEnabled());
        m_App->providersFactory()->getAvailabilityMenuEnabler()->withdraw(&voter);

        // An error of another session than the open one shows nothing.
        SessionManagerBase other;
        m_App->cbSessionError(&other, SessionManagerBase::Connected, SessionManagerBase::ConnectionError);
        // That a box does not appear cannot be waited for, so pending work is given time to finish
        // first. Without this the next check could pass before a late box shows. The other checks
        // for "nothing happened" use the same step.
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
    }

    // Past the limit of open communications, the newest session that holds only a chat closes.
    void tooManyCommunicationsCloseTheLastChatOnlySession()
    {
        Zelcor::Controllers::CommsSessionController* comms = m_App->currentSession()->commsSessionController();
        // The chat connection may come well after the sign-in on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(comms->isXmppConnected(), 30000);
        // Created after the connection is up but before the chat is sent, so the one session it
        // counts is the one this message opens.
        TestSupport::CreatedSessions created(comms);
        QVERIFY(Zelcor::Simulation::Driver::instance()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hi")));
        QTRY_COMPARE(created.count(), 1);
        // Held weakly, as closing may delete the session while the test still refers to it.
        QPointer<Zelcor::Controllers::CommunicationSession> chat = created.first();
        // The signal is emitted directly, which tests the answer to the limit without opening
        // enough sessions to reach it.
        emit m_App->providersFactory()->getCommsSessionWatcherEnabler()->commsSessionsLimitExceeded();
        // Either end counts as closed: the object is deleted, or it lives on but has left the
        // list. The null test comes first, so the list is searched only for a session that still
        // exists.
        QTRY_VERIFY(chat.isNull() || !comms->commsList().contains(chat.data()));
    }

    // Each row runs the whole test again on the same session and the same main window, so a row
    // has to leave the window shown for the next.
    void closedWindowComesBackWithItsView_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Open Application") << QStringLiteral("action");
        QTest::newRow("tray double-click") << QStringLiteral("tray");
        QTest::newRow("second start") << QStringLiteral("second start");
    }
    void closedWindowComesBackWithItsView()
    {
        QFETCH(QString, way);
        QPointer<QML::MainWindow> window = m_App->mainWindow();
        QVERIFY(window);
        // The call history is chosen because the test otherwise leaves the contact list showing. A
        // window that came back with a reset view would then be noticed.
        window->showCallHistory();
        QCOMPARE(window->activeView(), QStringLiteral("callHistoryView"));

        // Closing hides the window; the session and the window stay.
        window->close();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(TestSupport::settle());
        // The QPointer is still set after events have settled, so closing hid the window and did
        // not schedule its deletion.
        QVERIFY(window);
        QVERIFY(m_App->currentSession());

        // The menu action, the tray icon's signal and the message of a second start are three
        // separate entries to the same result. The last branch takes any other row, so a new way
        // needs a branch of its own.
        if (way == QLatin1String("action"))
            triggerAction(m_App, int(Providers::MenuActionId::ActionOpenApplication));
        else if (way == QLatin1String("tray"))
            m_App->tray()->activated(QSystemTrayIcon::DoubleClick);
        else
            m_App->onMessageReceived(QStringLiteral("activate!"));
        QTRY_VERIFY(window && window->isVisible());
        // Being visible is not enough: it must be the same window object, not a new one made in
        // its place.
        QCOMPARE(m_App->mainWindow(), window.data());
        QCOMPARE(window->activeView(), QStringLiteral("callHistoryView"));
        // Puts the view back, so that the next row's switch to the call history is a real change.
        window->showContactList();
    }

    void signingOutShowsTheSignInWindowAgain()
    {
        // Both pointers are taken while the session is open, because after sign-out the
        // application no longer hands these windows out.
        QPointer<QML::MainWindow> mainWindow = m_App->mainWindow();
        QPointer<QML::PresenceRequestDialog> requests = m_App->presenceRequestDialog();
        QSignalSpy loggingOut(m_App, &Application::loggingOut);
        QSignalSpy quitting(m_App, &Application::quitting);
        QVERIFY(signOut(m_App));

        QVERIFY(mainWindow.isNull());
        QVERIFY(requests.isNull());
        QVERIFY(!m_App->currentSession());
        QVERIFY(!m_App->commsWindowManager());
        QVERIFY(!m_App->mediaEngineConfigurator());
        QVERIFY(!m_App->getDefaultCallActionProvider());
        QTRY_VERIFY(m_App->loginWindow()->isVisible());
        // These two signals tell a sign-out from a quit. Here loggingOut comes once and quitting
        // not at all; forceQuitTearsDownOnce() expects the reverse.
        QCOMPARE(loggingOut.count(), 1);
        QCOMPARE(quitting.count(), 0);

        // The window's place was kept for the next session.
        for (const SettingKey key : { Keys::MainWindowX, Keys::MainWindowY, Keys::MainWindowWidth,
                 Keys::MainWindowHeight, Keys::MainWindowCommunicationAreaWidth })
            QVERIFY2(applicationSetting(key).isValid(), qPrintable(QString::number(key.id())));
    }

    // One call serves three rounds: a refused sign-out, a refused quit and an accepted sign-out.
    // Each refusal must leave the session open, or the following round would have nothing to ask
    // about.
    void signOutAndQuitAskWhileACallIsActive()
    {
        QVERIFY(signIn(m_App));
        addActiveCall(m_App);

        triggerAction(m_App, int(Providers::MenuActionId::ActionSignOut));
        QTRY_COMPARE(messageWindows(QStringLiteral("Sign Out")).size(), 1);
        Dialogs::MessageWindow* box = messageWindows(QStringLiteral("Sign Out")).first();
        QCOMPARE(messageText(box),
            QStringLiteral("Are you sure you want to sign out? All active communications will stop on this device."));
        QStringList buttons = buttonTexts(box);
        // Sorting keeps the comparison free of the order in which the box lists its buttons, which
        // may differ with the platform's layout.
        buttons.sort();
        QCOMPARE(buttons, QStringList({ QStringLiteral("Close"), QStringLiteral("Sign Out") }));
        QVERIFY(clickButton(box, QStringLiteral("Close")));
        QTRY_VERIFY(messageWindows().isEmpty());
        // A sign-out that started in spite of the refusal could still be under way when the box
        // closes, so events settle before the session is checked.
        QVERIFY(TestSupport::settle());
        QVERIFY(m_App->currentSession());
        QVERIFY(m_App->mainWindow());

        triggerAction(m_App, int(Providers::MenuActionId::ActionQuit));
        QTRY_COMPARE(messageWindows(QStringLiteral("Exit")).size(), 1);
        box = messageWindows(QStringLiteral("Exit")).first();
        QCOMPARE(messageText(box),
            QStringLiteral("Are you sure you want to exit? All active communications will stop on this device."));
        buttons = buttonTexts(box);
        buttons.sort();
        QCOMPARE(buttons, QStringList({ QStringLiteral("Close"), QStringLiteral("Exit") }));
        QVERIFY(clickButton(box, QStringLiteral("Close")));
        QTRY_VERIFY(messageWindows().isEmpty());
        QVERIFY(TestSupport::settle());
        QVERIFY(m_App->currentSession());

        // The user's answer in the box signs out.
        triggerAction(m_App, int(Providers::MenuActionId::ActionSignOut));
        QTRY_COMPARE(messageWindows(QStringLiteral("Sign Out")).size(), 1);
        QVERIFY(clickButton(messageWindows(QStringLiteral("Sign Out")).first(), QStringLiteral("Sign Out")));
        QVERIFY(waitForSignedOut(m_App));
        QVERIFY(!m_App->mainWindow());
    }

    void signOutAsksNothingWhenNoConfirmationIsWanted()
    {
        // The user switched the confirmation off.
        setUserSetting(Keys::ConfirmCloseActiveSession, false);
        QVERIFY(signIn(m_App));
        addActiveCall(m_App);
        QVERIFY(signOut(m_App));
        QVERIFY(messageWindows().isEmpty());
        // Confirmation is switched on again before the second half. Otherwise the missing question
        // there could come from this setting and not from the forced-out mark.
        setUserSetting(Keys::ConfirmCloseActiveSession, true);

        // A session the server ended never asks on sign-out, but quitting still asks.
        QVERIFY(signIn(m_App));
        addActiveCall(m_App);
        // This marks the session but does not end it: it is still the current one and its call is
        // still active, which is why the quit below has something to ask about.
        m_App->currentSession()->setForcedOut();
        triggerAction(m_App, int(Providers::MenuActionId::ActionQuit));
        QTRY_COMPARE(messageWindows(QStringLiteral("Exit")).size(), 1);
        QVERIFY(clickButton(messageWindows(QStringLiteral("Exit")).first(), QStringLiteral("Close")));
        // Confirmation is on and the call is active, yet no box may appear, so the mark alone is
        // what silences the question.
        QVERIFY(signOut(m_App));
        QVERIFY(messageWindows().isEmpty());
    }

    void configurationUpdateShowsOneBox()
    {
        QVERIFY(signIn(m_App));
        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::instance();
        QVERIFY(driver);
        // Any change of the server's configuration prompts; this id is one no code reads.
        const int unreadConfigId = 9001;
        // Two changes in a row must end in a single box. The values rise from 1 to 4 through the
        // test, so each step is a change from the one before.
        driver->changeConfiguration(unreadConfigId, 1);
        driver->changeConfiguration(unreadConfigId, 2);
        QTRY_COMPARE(messageWindows(QStringLiteral("Configuration Update")).size(), 1);
        QVERIFY(TestSupport::settle());
        // Counted again after settling, since the wait above ends as soon as the first box appears
        // and would miss a second one that follows it.
        QCOMPARE(messageWindows(QStringLiteral("Configuration Update")).size(), 1);
        Dialogs::MessageWindow* box = messageWindows(QStringLiteral("Configuration Update")).first();
        QCOMPARE(messageText(box),
            QStringLiteral("Configuration update is available. Please sign in again to apply changes"));
        QStringList buttons = buttonTexts(box);
        buttons.sort();
        QCOMPARE(buttons, QStringList({ QStringLiteral("Ignore"), QStringLiteral("Sign Out") }));

        // Ignore leaves the session as it is.
        QVERIFY(clickButton(box, QStringLiteral("Ignore")));
        QTRY_VERIFY(messageWindows().isEmpty());
        QVERIFY(m_App->currentSession());

        driver->changeConfiguration(unreadConfigId, 3);
        QTRY_COMPARE(messageWindows(QStringLiteral("Configuration Update")).size(), 1);
        // Checked just before the click so that the change is tied to the button: the earlier
        // Ignore did not set the mark, Sign Out does.
        QVERIFY(!loginHandler(m_App)->isReconfiguring());
        QVERIFY(
            clickButton(messageWindows(QStringLiteral("Configuration Update")).first(), QStringLiteral("Sign Out")));
        QVERIFY(loginHandler(m_App)->isReconfiguring());
        QVERIFY(waitForSignedOut(m_App));
        // The sign-out does not clear the mark for this test, so it is put back by hand before the
        // next sign-in.
        loginHandler(m_App)->setReconfigure(false);

        // A later session keeps one box per request.
        QVERIFY(signIn(m_App));
        // Signing in again must not add a second listener beside the old one; if it did, this one
        // change could bring up two boxes.
        driver->changeConfiguration(unreadConfigId, 4);
        QTRY_COMPARE(messageWindows(QStringLiteral("Configuration Update")).size(), 1);
        closeMessageWindows();
        QVERIFY(signOut(m_App));
    }

    void mainWindowStartsMinimisedWhenTheConfigurationSaysSo()
    {
        // Changed while signed out, so that the main window made by the next sign-in is the one
        // that follows it. It is switched back after the sign-out, since later tests expect a
        // window that is not minimised.
        Zelcor::Simulation::Driver::instance()->changeConfiguration(ConfigIds::StartMinimised, true);
        QVERIFY(signIn(m_App));
        QVERIFY(m_App->mainWindow()->windowStates() & Qt::WindowMinimized);
        QVERIFY(signOut(m_App));
        Zelcor::Simulation::Driver::instance()->changeConfiguration(ConfigIds::StartMinimised, false);
    }

    // The number is cast to the session's error type, and the row names repeat it so that a
    // failure shows the code. Codes 3 and 4 share one text and title, as do 5 and 7. For code 6
    // the expected text comes from the translation of "expiredUserError"; with no translation
    // loaded, translate() returns that key itself.
    void sessionErrorShowsTheTextOfItsCode_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString connect = QStringLiteral(
            "Client is unable to connect to the server. Check your internet connection. If the problem persists please "
            "contact your service provider.");
        const QString server = QStringLiteral(
            "Connection to server failed. Try again later. If the problem persists please contact your service "
            "provider.");
        const QString configuration = QStringLiteral("Configuration error, please contact your service provider.");
        QTest::newRow("1 connection") << 1 << QStringLiteral("Connection Error") << connect;
        QTest::newRow("2 authentication") << 2 << QStringLiteral("Unable to login")
                                          << QStringLiteral("You've entered an incorrect username or password.");
        QTest::newRow("3 server") << 3 << QStringLiteral("Connection Error") << server;
        QTest::newRow("4 unavailable") << 4 << QStringLiteral("Connection Error") << server;
        QTest::newRow("5 other") << 5 << QStringLiteral("Login Failed") << configuration;
        QTest::newRow("6 expired user") << 6 << QStringLiteral("Unable to login")
                                        << QCoreApplication::translate("Application", "expiredUserError");
        QTest::newRow("7 configuration") << 7 << QStringLiteral("Login Failed") << configuration;
        QTest::newRow("8 not registered")
            << 8 << QStringLiteral("Failed to retrieve configuration")
            << QStringLiteral("This device is not properly registered. Please contact your system administrator.");
    }

    void sessionErrorShowsTheTextOfItsCode()
    {
        QFETCH(int, error);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QVERIFY(waitForSignedOut(m_App));
        Zelcor::LoginHandler* handler = loginHandler(m_App);
        // Password and both choices are set beforehand so that keeping and forgetting can be told
        // apart. With error 1 the password stays and both choices remain true; with error 2 the
        // password is empty and both are false.
        handler->setPassword(QStringLiteral("typed"));
        Zelcor::Setting::Settings settings(SettingKey::Application);
        settings.setValue(Keys::AutoLogin, true);
        settings.setValue(Keys::RememberPassword, true);

        // No session is open while signed out, so none is passed. Contrast the first test, where
        // an error naming a session other than the open one is ignored.
        m_App->cbSessionError(nullptr, SessionManagerBase::Connecting, SessionManagerBase::Error(error));
        QTRY_COMPARE(messageWindows().size(), 1);
        Dialogs::MessageWindow* box = messageWindows().first();
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(messageText(box), text);
        QCOMPARE(buttonTexts(box), QStringList { QStringLiteral("OK") });

        // A failed password is forgotten and no longer signs in by itself.
        const bool passwordFailed = error == 2 || error == 6;
        QCOMPARE(handler->getPassword().isEmpty(), passwordFailed);
        QCOMPARE(applicationSetting(Keys::AutoLogin).toBool(), !passwordFailed);
        QCOMPARE(applicationSetting(Keys::RememberPassword).toBool(), !passwordFailed);

        // The box goes with the next step of the sign-in.
        handler->setLoginState(Zelcor::LoginHandler::SigningIn);
        QTRY_VERIFY(messageWindows().isEmpty());
        handler->setLoginState(Zelcor::LoginHandler::SignedOut);
        // Both choices end as false whatever the row did, so later tests do not inherit a stored
        // automatic sign-in.
        settings.setValue(Keys::AutoLogin, false);
        settings.setValue(Keys::RememberPassword, false);
    }

    void failedSignInAndDroppedSessionShowTheirBoxes()
    {
        // A wrong password, as the server answers it.
        QVERIFY(waitForSignedOut(m_App));
        Zelcor::LoginHandler* handler = loginHandler(m_App);
        handler->setUsername(QStringLiteral("demo"));
        handler->setPassword(QStringLiteral("wrong"));
        // This takes the whole way through the simulated server, where the test above calls the
        // error handler directly.
        handler->beginSignin();
        QTRY_COMPARE(messageWindows(QStringLiteral("Unable to login")).size(), 1);
        QVERIFY(!m_App->mainWindow());
        QVERIFY(m_App->loginWindow());
        // Cleared here because the second half looks at the first box of any title and would
        // otherwise read this one.
        closeMessageWindows();

        // A session the server drops: the sign-in window comes back with the connection error.
        QVERIFY(signIn(m_App));
        // The drop is the same error as code 1 in the table above, so the start of its text is
        // enough to recognise it.
        Zelcor::Simulation::Driver::instance()->dropSession();
        QTRY_COMPARE(messageWindows(QStringLiteral("Connection Error")).size(), 1);
        QVERIFY(messageText(messageWindows().first()).startsWith(QStringLiteral("Client is unable to connect")));
        QVERIFY(!m_App->mainWindow());
        QVERIFY(!m_App->currentSession());
        QTRY_VERIFY(m_App->loginWindow() && m_App->loginWindow()->isVisible());
    }

    void forcedSignOutShowsItsBox()
    {
        QVERIFY(signIn(m_App));
        Zelcor::Simulation::Driver::instance()->forceSignOut(true);
        QTRY_COMPARE(messageWindows(QStringLiteral("Forced Logout")).size(), 1);
        // The box appears before the sign-out has finished, so the test waits for the end and then
        // looks again to see that the box outlived it.
        QVERIFY(waitForSignedOut(m_App));
        // Not one of the windows that the sign-out closes.
        QVERIFY(TestSupport::settle());
        QCOMPARE(messageWindows(QStringLiteral("Forced Logout")).size(), 1);
        QCOMPARE(messageText(messageWindows().first()),
            QStringLiteral("You have been signed out due to signing in from another Velmora client."));
    }

    void emergencyAddressOpensOnlyWebPages()
    {
        UrlCatcher catcher;
        // All four schemes are caught, not just the web ones, so that a wrongly opened address is
        // counted here and does not reach the real desktop.
        for (const char* scheme : { "http", "https", "file", "javascript" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");

        // Signed out there is nothing to open.
        triggerAction(m_App, int(Providers::MenuActionId::ActionUpdateEmergencyAddress));
        QVERIFY(TestSupport::settle());
        QVERIFY(catcher.opened.isEmpty());

        QVERIFY(signIn(m_App));
        triggerAction(m_App, int(Providers::MenuActionId::ActionUpdateEmergencyAddress));
        QTRY_COMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first(), QUrl(QStringLiteral("https://emergency.velmora.test/address")));

        // The file and script addresses use schemes the catcher also handles, so opening either
        // would raise the count above one. The configured value is replaced in the open session
        // and the handler is then called directly, once for each address.
        for (const char* address : { "file:///etc/passwd", "javascript:alert(1)", "", "not a url" }) {
            m_App->currentSession()->config()->setValue(ConfigIds::ExternalServiceUrl, QString::fromLatin1(address));
            m_App->cbActionUpdateEmergencyAddress();
        }
        QCOMPARE(catcher.opened.size(), 1);
        // The catcher is local to this test, so the handlers are removed before it is destroyed.
        // The session stays open on purpose: the next test begins by requiring it.
        for (const char* scheme : { "http", "https", "file", "javascript" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void emergencyAddressFailureSignsOutUnlessTheUserStartedIt()
    {
        QVERIFY(m_App->currentSession());
        // The user's own update failing keeps the session, once.
        m_App->setEmergencyUpdateStartedByUser(true);
        m_App->cbUpdateEmergencyAddressFailed();
        QVERIFY(TestSupport::settle());
        QVERIFY(m_App->currentSession());
        QVERIFY(!m_App->emergencyUpdateStartedByUser());

        // A later failure of the automatic check signs out.
        m_App->cbUpdateEmergencyAddressFailed();
        QVERIFY(waitForSignedOut(m_App));
    }

    // The numbers are cast to the key type. An empty expected text means that no box may appear,
    // which the test handles in a branch of its own.
    void keyStorageLossShowsItsBox_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QString>("text");
        QTest::newRow("extensions") << 1
                                    << QStringLiteral(
                                           "Extension configuration data lost, please go to Options to re-configure.");
        QTest::newRow("chat history") << 2 << QStringLiteral("Chat history lost, due to \"key storage\" corruption.");
        QTest::newRow("options") << 3 << QStringLiteral("Saved options lost, please re-configure.");
        QTest::newRow("none") << 0 << QString();
        // Numbers that name no key type cannot be held in one; tst_application_error_texts checks
        // that the look-up by number shows nothing for them.
    }

    void keyStorageLossShowsItsBox()
    {
        QFETCH(int, keyType);
        QFETCH(QString, text);
        m_App->onKeyGenerationError(Zelcor::Utils::KeyStorage::KeyType(keyType));
        // With nothing to wait for, this branch lets events settle and then checks that no box
        // came up.
        if (text.isEmpty()) {
            QVERIFY(TestSupport::settle());
            QVERIFY(messageWindows().isEmpty());
            return;
        }
        QTRY_COMPARE(messageWindows(QStringLiteral("Velmora")).size(), 1);
        QCOMPARE(messageText(messageWindows().first()), text);
    }

    void sessionDebugWindowNeedsASessionAndOpensOnce()
    {
        // Searches all windows of the program, hidden ones included, so a second window that was
        // created but not shown would still be counted.
        auto debugWindows = []() {
            QList<QML::SessionDebugWindow*> found;
            for (QWindow* window : QGuiApplication::allWindows())
                if (auto* debug = qobject_cast<QML::SessionDebugWindow*>(window))
                    found.append(debug);
            return found;
        };
        m_App->showSessionDebugWindow();
        QVERIFY(debugWindows().isEmpty());

        QVERIFY(signIn(m_App));
        m_App->showSessionDebugWindow();
        m_App->showSessionDebugWindow();
        QCOMPARE(debugWindows().size(), 1);
        QVERIFY(debugWindows().first()->isVisible());
        // The test removes the window itself, so none is left when the session ends. Having been
        // asked to open twice, exactly one existed.
        delete debugWindows().first();
        QVERIFY(signOut(m_App));
    }

    // The XMPP console needs a session with XMPP, opens once, and closes when the user signs out.
    void xmppConsoleNeedsXmppAndClosesAtSignOut()
    {
        m_App->showXmppDebugConsole();
        QVERIFY(topLevels<QML::XmppDebugConsole>().isEmpty());

        QVERIFY(signIn(m_App));
        m_App->showXmppDebugConsole();
        m_App->showXmppDebugConsole();
        QCOMPARE(topLevels<QML::XmppDebugConsole>().size(), 1);
        // A weak pointer taken while the console is open. Sign-out may delete it a little later,
        // hence the wait at the end and not a plain check.
        QPointer<QML::XmppDebugConsole> console = topLevels<QML::XmppDebugConsole>().first();
        QVERIFY(console->isVisible());
        QVERIFY(console->isReady());
        QVERIFY(signOut(m_App));
        QTRY_VERIFY(!console);
    }

    void secondOpeningOfASessionReplacesItsHelpers()
    {
        QVERIFY(signIn(m_App));
        QPointer<Providers::DefaultCallActionProvider> firstProvider = m_App->getDefaultCallActionProvider();
        QPointer<Utils::CommunicationsWindowManager> firstManager = m_App->commsWindowManager();
        QPointer<QML::MainWindow> firstWindow = m_App->mainWindow();
        // Opening the session that is already open must rebuild what hangs on it. The three old
        // objects are checked with no wait, so they have to be gone by the time this call returns;
        // helpers left behind would answer for the same session twice.
        m_App->cbSessionOpened(*m_App->currentSession());
        QVERIFY(firstProvider.isNull());
        QVERIFY(firstManager.isNull());
        QVERIFY(firstWindow.isNull());
        QVERIFY(m_App->getDefaultCallActionProvider());
        QVERIFY(m_App->mainWindow() && m_App->mainWindow()->isVisible());
        QVERIFY(signOut(m_App));
    }

    void startingCallBringsItsControlsForward()
    {
        QVERIFY(signIn(m_App));
        QML::MainWindow* window = m_App->mainWindow();
        SessionManagerBase* session = m_App->currentSession();

        // Calls have no windows of their own yet: an accepted call brings the main window forward.
        window->showMinimized();
        // The window system may apply the minimised state later, so the test waits for it.
        // Otherwise the check after the first signal could read a state that had not yet been set.
        QTRY_VERIFY(window->windowStates() & Qt::WindowMinimized);
        // The same call number is sent twice and only the flag differs: with false the window
        // stays minimised, with true it comes back. The settling in between gives a wrong restore
        // time to show.
        emit session->callStarting(8, false);
        QVERIFY(TestSupport::settle());
        QVERIFY(window->windowStates() & Qt::WindowMinimized);
        emit session->callStarting(8, true);
        QTRY_VERIFY(!(window->windowStates() & Qt::WindowMinimized));

        // With the policy "always" (configuration 107) the main window shows the dial pad and
        // keeps its minimise-after-call choice.
        window->setNeedsToMinimize(true);
        m_App->ensureCommunicationControlsAreVisible(9);
        QCOMPARE(window->activeView(), QStringLiteral("dialpadView"));
        QVERIFY(window->needsToMinimize());

        // "api" only while an add-in starts the communication.
        window->showSettings();
        session->config()->setValue(ConfigIds::CommunicationControlsPolicy, QStringLiteral("api"));
        m_App->ensureCommunicationControlsAreVisible(10);
        QCOMPARE(window->activeView(), QStringLiteral("settingsView"));
        session->config()->setValue(ConfigIds::CommunicationControlsPolicy, QStringLiteral("always"));
        QVERIFY(signOut(m_App));
    }

    void renderingFailureWhileSignedInSignsOut()
    {
        QVERIFY(signIn(m_App));
        // Armed before the failure is reported, because the answer has to be given while
        // handleSceneGraphError() is still running.
        whenMessageWindowShown([](Dialogs::MessageWindow* box) { clickButton(box, QStringLiteral("OK")); },
            QStringLiteral("Unable to Show Content"));
        m_App->handleSceneGraphError();
        QVERIFY(waitForSignedOut(m_App));
    }

    // Quitting ends the program's event loop, so what quits comes last.
    void renderingFailureWhileSignedOutQuits()
    {
        QAction* quit = m_App->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit);
        // Watches the menu's quit action, since the failure is expected to leave by that road when
        // nobody is signed in.
        QSignalSpy quitTriggered(quit, &QAction::triggered);
        QString text;
        whenMessageWindowShown(
            [&text](Dialogs::MessageWindow* box) {
                text = messageText(box);
                clickButton(box, QStringLiteral("OK"));
            },
            QStringLiteral("Unable to Show Content"));
        m_App->handleSceneGraphError();
        // The text was stored by the function above and is compared with no wait, so the box must
        // have been shown and answered before handleSceneGraphError() returned.
        QCOMPARE(text,
            QStringLiteral("The client was unable to display any content. The client will exit. Restart the client "
                           "and if the problem persists contact your system administrator."));
        QCOMPARE(quitTriggered.count(), 1);
        // This spy is made only after that call has returned and still has to see the signal, so
        // the client's quit comes later, from the event loop.
        QSignalSpy clientQuit(m_App->getClient(), &Zelcor::Client::quit);
        QTRY_COMPARE(clientQuit.count(), 1);
    }

    void forceQuitTearsDownOnce()
    {
        QVERIFY(signIn(m_App));
        addActiveCall(m_App);
        QSignalSpy quitting(m_App, &Application::quitting);
        QSignalSpy loggingOut(m_App, &Application::loggingOut);
        QSignalSpy clientQuit(m_App->getClient(), &Zelcor::Client::quit);
        QAction* quit = m_App->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit);
        QSignalSpy quitTriggered(quit, &QAction::triggered);

        // The client's own request goes past the menu, so the quit action must not fire and no
        // question may hold the quit up, even with a call active.
        emit m_App->getClient()->closeApplication();
        QTRY_COMPARE(clientQuit.count(), 1);
        // Events settle after the first quit signal, so that a second teardown, a late question or
        // a sign-out signal would be seen by the counts below.
        QVERIFY(TestSupport::settle());
        // No question after the teardown, though a call was active, and one quit.
        QVERIFY(messageWindows().isEmpty());
        QCOMPARE(quitting.count(), 1);
        QCOMPARE(loggingOut.count(), 0);
        QCOMPARE(quitTriggered.count(), 0);
        QVERIFY(!m_App->mainWindow());
        QVERIFY(!m_App->currentSession());
    }

private:
    SessionRoadApplication* m_App;
    // Null until initTestCase() has run; cleanup() reads through it after every test.
    QStringList* m_QmlWarnings = nullptr;
};

// Both classes with Q_OBJECT are defined in this source file and not in a header, so the generated
// moc file has to be included below, after their definitions.
int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSessionWindows, SessionRoadApplication>(argc, argv);
}

#include "tst_session_windows.moc"
