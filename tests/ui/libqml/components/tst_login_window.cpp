// The sign-in window in the running application, driven through its document as a user would:
// the server address first, then user name and password, the check boxes and their settings,
// editing the server, the identity-provider choice, the settings menu, a refused and an accepted
// sign-in. The service offers no built-in address and one identity provider.

#include "message_boxes.h"
#include "scene_driver.h"
#include "service_data_file.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/forgot_password_url.h"
#include "Utils/shared_qml_engine.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/loginwindow.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/models/idp_list_model.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/data_loader.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

using Zelcor::LoginHandler;
using ActionId = Utils::MenuBar::ActionId;

namespace {

// Filled by the handler that initTestCase() connects to the engine and read by cleanup(). Nothing
// empties it, so one warning fails the test that caused it and also those that run after it; the
// first failure is the one to look at.
QStringList qmlWarnings;

// Reads through a Settings object of its own instead of asking the login handler, so a test can
// compare what was stored with what the handler reports.
QVariant storedSetting(const Zelcor::Setting::SettingKey& key)
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    return settings.value(key);
}

// The built-in service, reached by typing its address, with one identity provider besides the
// user name.
// The number of entries in each menu of the document's menu bar, in bar order.
QList<int> menuEntryCounts(const QObject* root)
{
    QList<int> counts;
    // A null root, or one without a menuBar object, gives an invalid list reference whose count is
    // 0. The loop then does not run and the caller gets an empty list, which fails a comparison
    // instead of crashing.
    const QQmlListReference menus(root ? root->property("menuBar").value<QObject*>() : nullptr, "menus");
    for (int i = 0; i < menus.count(); ++i)
        counts << QQmlListReference(menus.at(i), "items").count();
    return counts;
}

// main() hands this function to useEditedServiceData(), which puts the edit in place before the
// application starts.
void addIdentityProvider(QJsonObject& data)
{
    QJsonObject signIn = data.value(QStringLiteral("signIn")).toObject();
    // Without a built-in address the server has to be typed, which is the step
    // initializingAsksForTheServerFirst() goes through.
    signIn.insert(QStringLiteral("builtInAddress"), false);
    signIn.insert(QStringLiteral("identityProviders"),
        QJsonArray { QJsonObject { { QStringLiteral("loginMode"), 5 },
            { QStringLiteral("url"), QStringLiteral("https://idp.velmora.test/okta") } } });
    // toObject() returned a copy, so the changed object has to be put back under its key; without
    // this line the edits above would be lost.
    data.insert(QStringLiteral("signIn"), signIn);
}

// Takes the addresses the window opens instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by its name, given as the string "open", so it has to remain a
    // slot that takes a single QUrl. Renaming it would still compile but no address would arrive.
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

// Drives a single window of a single running application through all its tests. Qt Test runs the
// private slots in the order they are declared, and most tests begin with what an earlier one left
// behind: the server address, the typed name, the check boxes. Moving a test, or running one
// alone, can therefore break it. Waiting checks (QTRY_) are used where the change comes through
// the event loop, plain ones where it has to be there when the call returns.
class TestLoginWindow : public QObject
{
    Q_OBJECT
public:
    // The application comes ready made from the test runner; the test keeps the pointer and does
    // not delete it.
    explicit TestLoginWindow(KELOApplication* application)
        : m_Application(application)
    { }

private slots:
    void initTestCase()
    {
        // QSignalSpy can record an argument only if its type is known to the meta-type system;
        // wrongPasswordLeavesTheWindowSignedOut() reads LoginState values back from such a spy.
        qRegisterMetaType<LoginHandler::LoginState>();
        QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(engine);
        // The warnings are collected below and reported by cleanup(), so the engine need not print
        // them as well.
        engine->setOutputWarningsToStandardError(false);
        // Connected before initialize(), so that warnings raised while the window's document loads
        // are caught too. The lambda touches nothing but the file-level list, so it stays valid
        // for as long as the engine sends.
        connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                qmlWarnings.append(warning.toString());
        });
        QVERIFY(m_Application->initialize());
        m_Handler = m_Application->getClient()->getLoginHandler();
        // The window is shown at once on the user name form, the proxy look-up running behind it;
        // the login mode box is made after its first frame, when first shown.
        QVERIFY(loginWindow() && loginWindow()->isVisible());
        // This has to hold right after initialize(), while the look-up is still running;
        // initializingAsksForTheServerFirst() waits for the state that follows.
        QCOMPARE(m_Handler->getLoginState(), LoginHandler::DetectingProxy);
        m_Window = loginWindow();
        m_Scene.setWindow(m_Window);
        // From here to the wait for isDrawn() the checks must not wait themselves. A QTRY_ macro
        // can run the event loop, in which the first frame could be drawn and the parts that are
        // made late could appear.
        QVERIFY(!m_Window->isDrawn());
        QVERIFY(m_Scene.item(QStringLiteral("signInTypeLoader")));
        QQuickItem* userName = m_Scene.item(QStringLiteral("usernameInput"));
        QVERIFY(userName && userName->isVisible());
        QVERIFY(!m_Scene.item(QStringLiteral("progressText"))->isVisible());
        QVERIFY(!m_Scene.item(QStringLiteral("loginModeBox")));
        // Nor the settings menu, made when first opened, nor the entries of the menu bar: the
        // first frame has the titles of the sign-in menus only.
        QVERIFY(!m_Scene.item(QStringLiteral("settingsMenu")));
        QCOMPARE(menuEntryCounts(m_Window->rootObject()), QList<int>({ 0, 0, 0, 0 }));
        QTRY_VERIFY(m_Window->isDrawn());
        // Twenty menus and the overflow menu, empty while every title fits.
        const QList<int> entries = menuEntryCounts(m_Window->rootObject());
        QCOMPARE(entries.size(), 21);
        QVERIFY(!entries.mid(0, 4).contains(0));
        // The 4 filled menus and these 17 empty ones make up the 21, so the menus beyond the
        // sign-in ones must not have received entries yet.
        QCOMPARE(entries.mid(4).count(0), 17);
        QVERIFY(QTest::qWaitForWindowExposed(m_Window));
        QCOMPARE(m_Window->rootObject()->objectName(), QStringLiteral("loginRoot"));
    }

    // Qt Test calls this after each test function and after each data row, so a QML warning is
    // reported with the test that raised it. Warnings from initTestCase() show up at the end of
    // the first test.
    void cleanup() { QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n'))); }

    void initializingAsksForTheServerFirst()
    {
        // The proxy look-up ends in the event loop, so the step from DetectingProxy to
        // Initializing has to be waited for.
        QTRY_COMPARE(state(), int(LoginHandler::Initializing));
        QTRY_COMPARE(mainButtonText(), QStringLiteral("Continue"));
        QTRY_VERIFY(m_Scene.item(QStringLiteral("serverField"), QStringLiteral("input"))->hasActiveFocus());
        QVERIFY(m_Scene.isShown(QStringLiteral("serverField")));
        QVERIFY(!m_Scene.isShown(QStringLiteral("credentials")));
        QVERIFY(!m_Scene.isShown(QStringLiteral("cancelEditButton")));
        QVERIFY(!m_Scene.isShown(QStringLiteral("rememberPasswordBox")));
        QVERIFY(!mainButtonEnabled());

        // The address typed here stays the server for the tests that follow;
        // editingTheServerCanBeCancelled() expects it back after a cancelled change.
        QVERIFY(m_Scene.replaceText(m_Scene.item(QStringLiteral("serverField"), QStringLiteral("input")),
            QStringLiteral("https://velmora.test")));
        // The text reaches the handler while it is typed, before Continue is pressed.
        QCOMPARE(m_Handler->qviAddress(), QStringLiteral("https://velmora.test"));
        QVERIFY(mainButtonEnabled());
        QVERIFY(m_Scene.click(QStringLiteral("mainButton")));
        QTRY_COMPARE(state(), int(LoginHandler::SignedOut));
        QCOMPARE(mainButtonText(), QStringLiteral("Sign In"));
        QVERIFY(m_Scene.isShown(QStringLiteral("credentials")));
        QVERIFY(!m_Scene.isShown(QStringLiteral("serverField")));
        // The empty user name takes the keyboard.
        QTRY_VERIFY(m_Scene.item(QStringLiteral("usernameInput"))->hasActiveFocus());
    }

    // Takes the form through four stages: no name, name only, name with password, password emptied
    // again. Only the third enables the main button, and the menu's sign-in entry has to agree
    // with the button. The entry remains visible throughout, since visibility follows the login
    // state and only its enabled flag follows the fields.
    void signInWaitsForAPassword()
    {
        QCOMPARE(state(), int(LoginHandler::SignedOut));
        Utils::Menu::MenuItem* signIn = menuItem(ActionId::ESignIn);
        QVERIFY(signIn);
        QVERIFY(signIn->isVisible());
        QVERIFY(!mainButtonEnabled());
        QVERIFY(!signIn->isEnabled());
        // The password field is locked while the user name is empty and opens once "demo" is
        // typed.
        QVERIFY(!m_Scene.value(QStringLiteral("passwordField"), "enabled").toBool());

        QVERIFY(m_Scene.replaceText(m_Scene.item(QStringLiteral("usernameInput")), QStringLiteral("demo")));
        QCOMPARE(m_Handler->username(), QStringLiteral("demo"));
        QVERIFY(m_Scene.value(QStringLiteral("passwordField"), "enabled").toBool());
        QVERIFY(!mainButtonEnabled());

        QVERIFY(m_Scene.replaceText(passwordInput(), QStringLiteral("x")));
        QVERIFY(mainButtonEnabled());
        QVERIFY(signIn->isEnabled());
        QVERIFY(m_Scene.replaceText(passwordInput(), QString()));
        QVERIFY(!mainButtonEnabled());
        QVERIFY(!signIn->isEnabled());
        QVERIFY(!menuItem(ActionId::ECancelSignIn)->isVisible());
    }

    void wrongPasswordLeavesTheWindowSignedOut()
    {
        // The spy has to exist before Return is pressed. SigningIn may last so briefly that asking
        // state() afterwards would miss it, while the spy keeps the first change whenever it came.
        QSignalSpy states(m_Handler, &LoginHandler::loginStateChanged);
        QVERIFY(m_Scene.replaceText(passwordInput(), QStringLiteral("wrong")));
        // Return in the password field signs in.
        m_Scene.key(Qt::Key_Return);
        QTRY_VERIFY(!states.isEmpty());
        QCOMPARE(states.first().first().value<LoginHandler::LoginState>(), LoginHandler::SigningIn);
        // The window was in SignedOut before the key press as well, but the spy has already shown
        // SigningIn, so reaching this state now means that the refusal has arrived.
        QTRY_COMPARE(state(), int(LoginHandler::SignedOut));
        QCOMPARE(mainButtonText(), QStringLiteral("Sign In"));
        // The application shows its error box and drops the refused password; the field follows.
        QTRY_VERIFY(TestSupport::messageWindow());
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow()),
            QStringLiteral("You've entered an incorrect username or password."));
        QCOMPARE(passwordInput()->property("text").toString(), QString());
        QVERIFY(!mainButtonEnabled());
        // The box is closed here so that it is not left standing in front of the window for the
        // next test, which types and clicks in the form.
        TestSupport::closeMessageWindows();
    }

    // The boxes unlock in a chain: a password enables remember-password, and remember-password
    // enables automatic sign-in. The test climbs the chain, then takes away the middle link and
    // checks that the last one falls with it, in the handler, in the scene and in the settings.
    void checkBoxesStoreTheChoices()
    {
        // The refused sign-in before this emptied the password field, so the chain starts locked.
        QVERIFY(!m_Scene.value(QStringLiteral("rememberPasswordBox"), "enabled").toBool());
        QVERIFY(m_Scene.replaceText(passwordInput(), QStringLiteral("demo")));
        QVERIFY(m_Scene.value(QStringLiteral("rememberPasswordBox"), "enabled").toBool());
        QVERIFY(!m_Scene.value(QStringLiteral("autoLoginBox"), "enabled").toBool());

        QVERIFY(m_Scene.click(QStringLiteral("rememberPasswordBox")));
        QVERIFY(m_Handler->getRememberPassword());
        QVERIFY(m_Scene.value(QStringLiteral("autoLoginBox"), "enabled").toBool());
        QVERIFY(m_Scene.click(QStringLiteral("autoLoginBox")));
        QVERIFY(m_Handler->isAutoLoginChosen());
        // The choice is stored as soon as the box is clicked; no sign-in has happened in between.
        QCOMPARE(storedSetting(Zelcor::Setting::Keys::AutoLogin), QVariant(true));

        // Turning remember-password off takes automatic sign-in with it.
        QVERIFY(m_Scene.click(QStringLiteral("rememberPasswordBox")));
        QVERIFY(!m_Handler->getRememberPassword());
        QVERIFY(!m_Handler->isAutoLoginChosen());
        QCOMPARE(m_Scene.value(QStringLiteral("autoLoginBox"), "checked"), QVariant(false));
        QVERIFY(!m_Scene.value(QStringLiteral("autoLoginBox"), "enabled").toBool());
        QCOMPARE(storedSetting(Zelcor::Setting::Keys::AutoLogin), QVariant(false));

        // A stored choice reaches the handler through a preferences change, with a password
        // and remember-password on.
        QVERIFY(m_Scene.click(QStringLiteral("rememberPasswordBox")));
        // The value is written past the handler, through a temporary that is gone at the end of
        // the statement. The preferencesChanged() call after it is what passes the new value on.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::AutoLogin, true);
        m_Window->preferencesChanged();
        QVERIFY(m_Handler->isAutoLoginChosen());
        QCOMPARE(m_Scene.value(QStringLiteral("autoLoginBox"), "checked"), QVariant(true));
    }

    void editingTheServerCanBeCancelled()
    {
        Utils::Menu::MenuItem* editServer = menuItem(ActionId::EEditServerAddress);
        QVERIFY(editServer && editServer->isVisible());
        editServer->trigger();
        // This is the state of the first start again, but now there is an address to return to:
        // the button reads "Save" instead of "Continue", and a cancel button is offered.
        QTRY_COMPARE(state(), int(LoginHandler::Initializing));
        QCOMPARE(mainButtonText(), QStringLiteral("Save"));
        QVERIFY(m_Scene.isShown(QStringLiteral("cancelEditButton")));
        QVERIFY(!editServer->isVisible());
        QVERIFY(!menuItem(ActionId::ESignIn)->isVisible());

        QVERIFY(m_Scene.replaceText(m_Scene.item(QStringLiteral("serverField"), QStringLiteral("input")),
            QStringLiteral("https://elsewhere.test")));
        // The handler takes the new address before it is saved. Cancelling therefore has to put
        // the old one back and not merely drop the typed text.
        QCOMPARE(m_Handler->qviAddress(), QStringLiteral("https://elsewhere.test"));
        // Another server is another user.
        QCOMPARE(m_Handler->username(), QString());
        QVERIFY(m_Scene.click(QStringLiteral("cancelEditButton")));
        // Checked without waiting: the cancel has to be complete when the click returns, with the
        // address back from elsewhere.test to velmora.test.
        QCOMPARE(state(), int(LoginHandler::SignedOut));
        QCOMPARE(m_Handler->qviAddress(), QStringLiteral("https://velmora.test"));
        QCOMPARE(mainButtonText(), QStringLiteral("Sign In"));
        QVERIFY(!m_Scene.isShown(QStringLiteral("cancelEditButton")));
    }

    void identityProviderReplacesTheUserNameForm()
    {
        auto* providers = m_Handler->getIdPListModel();
        // Two rows: the user name login and the one provider that addIdentityProvider() put into
        // the service data.
        QCOMPARE(providers->rowCount(), 2);
        QVERIFY(m_Scene.isShown(QStringLiteral("loginModeBox")));
        QCOMPARE(
            m_Scene.value(QStringLiteral("loginModeBox"), "displayText").toString(), QStringLiteral("Corporate ID"));
        // Sets up a name without a password, for which the main button is disabled. Choosing Okta
        // has to enable it although no password is there, and going back has to disable it again
        // and bring "demo" back.
        QVERIFY(m_Scene.replaceText(m_Scene.item(QStringLiteral("usernameInput")), QStringLiteral("demo")));
        QVERIFY(m_Scene.replaceText(passwordInput(), QString()));
        QVERIFY(!mainButtonEnabled());

        // The box's list offers each way to sign in by name.
        QVERIFY(m_Scene.click(QStringLiteral("loginModeBox")));
        // The number in the item's name is its row in the list, not its login mode: loginMode_1 is
        // the second row, whose login mode in the service data is 5.
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("loginMode_1")));
        QCOMPARE(m_Scene.value(QStringLiteral("loginMode_0"), "text").toString(), QStringLiteral("Corporate ID"));
        QVERIFY(m_Scene.click(QStringLiteral("loginMode_1")));
        QTRY_COMPARE(providers->selectedLoginMode(), int(Zelcor::Models::IdPListModel::Okta));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("ssoText")));
        QVERIFY(m_Scene.value(QStringLiteral("ssoText"), "text").toString().contains(QStringLiteral("Okta")));
        QCOMPARE(m_Scene.value(QStringLiteral("loginModeBox"), "displayText").toString(), QStringLiteral("Okta"));
        QVERIFY(mainButtonEnabled());
        QVERIFY(menuItem(ActionId::ESignIn)->isEnabled());
        QVERIFY(!m_Scene.isShown(QStringLiteral("rememberPasswordBox")));

        QVERIFY(m_Scene.click(QStringLiteral("loginModeBox")));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("loginMode_0")));
        QVERIFY(m_Scene.click(QStringLiteral("loginMode_0")));
        QTRY_COMPARE(providers->selectedLoginMode(), int(Zelcor::Models::IdPListModel::UserNameLogin));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("credentials")));
        // The name is checked in the handler and in the box, since the form was replaced in
        // between and either of the two could have lost it.
        QCOMPARE(m_Handler->username(), QStringLiteral("demo"));
        QCOMPARE(m_Scene.value(QStringLiteral("usernameBox"), "editText").toString(), QStringLiteral("demo"));
        QVERIFY(!mainButtonEnabled());
    }

    // The menu leaves out what makes no sense where the user is: on the form it offers the
    // settings and the server, on the settings pages the way back to the form instead.
    void settingsMenuListsWhatFits()
    {
        QVERIFY(m_Scene.click(QStringLiteral("settingsButton")));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("settingsMenu")));
        QVERIFY(m_Scene.isShown(QStringLiteral("settingsMenu_preferences")));
        QVERIFY(m_Scene.isShown(QStringLiteral("settingsMenu_editLoginInfo")));
        QVERIFY(m_Scene.isShown(QStringLiteral("settingsMenu_help")));
        // item() finds nothing here, which is stricter than isShown(): the entry must not exist at
        // all rather than be hidden.
        QVERIFY(!m_Scene.item(QStringLiteral("settingsMenu_login")));
        m_Scene.key(Qt::Key_Escape);
        QVERIFY(!m_Scene.isShown(QStringLiteral("settingsMenu")));

        // Options opens the settings pages in place of the form.
        QVERIFY(m_Scene.click(QStringLiteral("settingsButton")));
        QVERIFY(m_Scene.click(QStringLiteral("settingsMenu_preferences")));
        QTRY_VERIFY(m_Window->settingsVisible());
        QVERIFY(!m_Scene.isShown(QStringLiteral("settingsMenu")));
        QVERIFY(!m_Scene.isShown(QStringLiteral("form")));
        QVERIFY(m_Scene.isShown(QStringLiteral("settingsContainer")));
        // The login state is still SignedOut, so the sign-in entry stays in the menu but is
        // disabled while the settings cover the form.
        QVERIFY(!menuItem(ActionId::ESignIn)->isEnabled());
        QVERIFY(!menuItem(ActionId::EEditServerAddress)->isVisible());

        QVERIFY(m_Scene.click(QStringLiteral("settingsButton")));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("settingsMenu_login")));
        QVERIFY(!m_Scene.item(QStringLiteral("settingsMenu_preferences")));
        QVERIFY(!m_Scene.item(QStringLiteral("settingsMenu_editLoginInfo")));
        // Keyboard: Down to the first entry, Return chooses it.
        m_Scene.key(Qt::Key_Down);
        m_Scene.key(Qt::Key_Return);
        QTRY_VERIFY(!m_Window->settingsVisible());
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("form")));
        QVERIFY(!m_Scene.isShown(QStringLiteral("settingsMenu")));

        // Help goes to the application.
        QSignalSpy help(m_Window.data(), &QML::LoginWindow::showHelpClicked);
        QVERIFY(m_Scene.click(QStringLiteral("settingsButton")));
        QVERIFY(m_Scene.click(QStringLiteral("settingsMenu_help")));
        QCOMPARE(help.count(), 1);
    }

    // The settings' header arrow goes back to the form, without opening the page list; so does
    // Escape, once the page list (when open) has closed.
    void settingsBackArrowAndEscapeReturnToTheForm()
    {
        QVERIFY(m_Scene.click(QStringLiteral("settingsButton")));
        QVERIFY(m_Scene.click(QStringLiteral("settingsMenu_preferences")));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("settingsContainer")));
        QVERIFY(m_Scene.click(QStringLiteral("settingsBackButton")));
        QTRY_VERIFY(!m_Window->settingsVisible());
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("form")));

        QVERIFY(m_Scene.click(QStringLiteral("settingsButton")));
        QVERIFY(m_Scene.click(QStringLiteral("settingsMenu_preferences")));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("settingsContainer")));
        QVERIFY(m_Scene.click(QStringLiteral("pageSelectorButton")));
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("pageSelectorPopup")));
        m_Scene.key(Qt::Key_Escape);
        // Waiting until the list is gone keeps the second Escape from reaching a list that is
        // still closing.
        QTRY_VERIFY(!m_Scene.isShown(QStringLiteral("pageSelectorPopup")));
        // The first Escape may close the page list only; the settings have to remain until the
        // second.
        QVERIFY(m_Window->settingsVisible());
        m_Scene.key(Qt::Key_Escape);
        QTRY_VERIFY(!m_Window->settingsVisible());
        QTRY_VERIFY(m_Scene.isShown(QStringLiteral("form")));
    }

    // An empty button or progress text in a row means that the item must be hidden in that state.
    // The cancel button and the menu's cancel entry do not go together: while the proxy is looked
    // up there is the entry but no button, and in FetchingIntraLoginInfo there is the button but
    // no entry.
    void formFollowsEachLoginState_data()
    {
        QTest::addColumn<int>("loginState");
        QTest::addColumn<bool>("formShown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("cancelSignInOffered");
        // "Continue" and not "Save", because the state is set directly and not reached through the
        // menu entry that edits the server.
        QTest::newRow("initializing") << int(LoginHandler::Initializing) << true << "Continue"
                                      << "" << false;
        QTest::newRow("detecting proxy") << int(LoginHandler::DetectingProxy) << false << ""
                                         << "Fetching Proxy Settings..." << true;
        QTest::newRow("pre-login") << int(LoginHandler::FetchingPreLoginInfo) << false << ""
                                   << "Loading..." << false;
        QTest::newRow("signing in") << int(LoginHandler::SigningIn) << false << "Cancel"
                                    << "Signing In..." << true;
        QTest::newRow("intra-login") << int(LoginHandler::FetchingIntraLoginInfo) << false << "Cancel"
                                     << "Signing In..." << false;
        QTest::newRow("signing out") << int(LoginHandler::SigningOut) << false << ""
                                     << "Signing Out..." << false;
        QTest::newRow("signed out") << int(LoginHandler::SignedOut) << true << "Sign In"
                                    << "" << false;
    }

    void formFollowsEachLoginState()
    {
        QFETCH(int, loginState);
        QFETCH(bool, formShown);
        QFETCH(QString, button);
        QFETCH(QString, progress);
        QFETCH(bool, cancelSignInOffered);
        // Setting the state directly holds the window in states that a real sign-in only passes
        // through. The checks after it do not wait, so the scene has to follow within this call.
        m_Handler->setLoginState(LoginHandler::LoginState(loginState));
        QCOMPARE(m_Scene.isShown(QStringLiteral("signInTypeLoader")), formShown);
        QCOMPARE(m_Scene.isShown(QStringLiteral("mainButton")), !button.isEmpty());
        if (!button.isEmpty())
            QCOMPARE(mainButtonText(), button);
        QCOMPARE(m_Scene.isShown(QStringLiteral("progress")), !progress.isEmpty());
        if (!progress.isEmpty())
            QCOMPARE(m_Scene.value(QStringLiteral("progressText"), "text").toString(), progress);
        QCOMPARE(menuItem(ActionId::ECancelSignIn)->isVisible(), cancelSignInOffered);
        QCOMPARE(menuItem(ActionId::ESignIn)->isVisible(), loginState == int(LoginHandler::SignedOut));
        // Logo, bottom bar and version stay in every state.
        QVERIFY(m_Scene.isShown(QStringLiteral("logo")));
        QVERIFY(m_Scene.isShown(QStringLiteral("bottomBar")));
        QVERIFY(!m_Scene.value(QStringLiteral("version"), "text").toString().isEmpty());
    }

    void settingsOpenOnlyWhileSignedOut()
    {
        // The two showSettings() calls differ in nothing but the login state, so the state must be
        // what makes the first one have no effect.
        m_Handler->setLoginState(LoginHandler::SigningOut);
        m_Window->showSettings();
        QVERIFY(!m_Window->settingsVisible());
        m_Handler->setLoginState(LoginHandler::SignedOut);
        m_Window->showSettings();
        QVERIFY(m_Window->settingsVisible());
        // The shown page's help.
        QCOMPARE(m_Window->getHelpContext(), QStringLiteral("general"));
        m_Window->hideSettings();
        QVERIFY(!m_Window->settingsVisible());
    }

    void windowRules()
    {
        // The position in the list is the login mode, so the order counts: mode 0 is "Corporate
        // ID" and mode 5 is "Okta".
        const QStringList names { "Corporate ID", "Custom IdP 1", "Custom IdP 2", "Custom IdP 3", "Custom IdP 4",
            "Okta", "Google", "Microsoft", "Other" };
        for (int mode = 0; mode < names.size(); ++mode)
            QCOMPARE(m_Window->getTranslatedNameFor(mode), names.at(mode));
        // 9 is the first number past the nine names and -1 lies below them; both give an empty
        // string instead of a name.
        QCOMPARE(m_Window->getTranslatedNameFor(9), QString());
        QCOMPARE(m_Window->getTranslatedNameFor(-1), QString());

        // The width is fixed, with least and greatest both 285, and only the height changes: 585
        // for the large form and at most 445 for the small one, within the limits of 425 or more
        // and 635. The window system may apply a new size later, hence the waiting checks.
        m_Window->resizeLoginWindow(true);
        QTRY_COMPARE(m_Window->size(), QSize(285, 585));
        m_Window->resizeLoginWindow(false);
        QTRY_VERIFY(m_Window->height() <= 445);
        QCOMPARE(m_Window->width(), 285);
        // The window system keeps the window within these.
        QCOMPARE(m_Window->maximumSize(), QSize(285, 635));
        QCOMPARE(m_Window->minimumWidth(), 285);
        QVERIFY(m_Window->minimumHeight() >= 425);
    }

    void forgotPasswordOpensTheHelpAddress()
    {
        QCOMPARE(storedSetting(Zelcor::Setting::Keys::Language), QVariant(QStringLiteral("en")));
        // The expected address is built before the click by the same helper, after which the
        // language and the beginning are checked apart, so that a helper returning something
        // unrelated would not pass.
        const QUrl address = Utils::forgotPasswordUrl();
        QCOMPARE(QUrlQuery(address).queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
        QVERIFY(address.toString().startsWith(Zelcor::Setting::Settings::KForgotPasswordUrl));

        UrlCatcher catcher;
        // The handler applies to https addresses in the whole process, which is why it is removed
        // again as soon as the click is done.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QVERIFY(m_Scene.isShown(QStringLiteral("forgotPasswordLink")));
        QVERIFY(m_Scene.click(QStringLiteral("forgotPasswordLink")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Comparing the whole list shows that the link opened this address once and opened nothing
        // besides.
        QCOMPARE(catcher.urls, QList<QUrl> { address });
    }

    // Has to stay last: it leaves the application signed in, and the tests above need the sign-in
    // form.
    void signingInReachesSignedIn()
    {
        QCOMPARE(state(), int(LoginHandler::SignedOut));
        QVERIFY(m_Scene.replaceText(m_Scene.item(QStringLiteral("usernameInput")), QStringLiteral("demo")));
        QVERIFY(m_Scene.replaceText(passwordInput(), QStringLiteral("demo")));
        // Still on from checkBoxesStoreTheChoices(); no test in between clicks that box again.
        QVERIFY(m_Handler->getRememberPassword());
        QVERIFY(m_Scene.click(QStringLiteral("mainButton")));
        QTRY_COMPARE(state(), int(LoginHandler::SignedIn));
        QVERIFY(m_Application->getClient()->currentSession());
        QCOMPARE(storedSetting(Zelcor::Setting::Keys::RememberPassword), QVariant(true));
    }

private:
    // The application creates the window itself, so it is looked up by type among all windows of
    // the process. The result is null when there is none, which initTestCase() checks before using
    // it.
    QML::LoginWindow* loginWindow() const
    {
        for (QWindow* window : QGuiApplication::allWindows()) {
            if (auto* login = qobject_cast<QML::LoginWindow*>(window))
                return login;
        }
        return nullptr;
    }

    // An int rather than the enum, to match the casts in the comparisons and the int column of
    // formFollowsEachLoginState_data().
    int state() const { return int(m_Handler->getLoginState()); }
    QString mainButtonText() const { return m_Scene.value(QStringLiteral("mainButton"), "text").toString(); }
    bool mainButtonEnabled() const { return m_Scene.value(QStringLiteral("mainButton"), "enabled").toBool(); }
    QQuickItem* passwordInput() const { return m_Scene.item(QStringLiteral("passwordField"), QStringLiteral("input")); }
    // Null when the window is gone or when the handler returns no item of this type for the id.
    // Tests that use the result without a check count on the id being present in the menu bar.
    Utils::Menu::MenuItem* menuItem(int id) const
    {
        return m_Window ? qobject_cast<Utils::Menu::MenuItem*>(m_Window->getMenuBarHandler()->getMenuItem(id))
                        : nullptr;
    }

    KELOApplication* m_Application;
    LoginHandler* m_Handler = nullptr;
    // Turns null by itself if the application deletes the window, which menuItem() checks for.
    QPointer<QML::LoginWindow> m_Window;
    TestSupport::SceneDriver m_Scene;
};

int main(int argc, char** argv)
{
    // Declared first in main() so that it outlives the test run; the directory with the edited
    // service data is deleted when this object goes.
    QTemporaryDir dataDir;
    // The data has to be in place before the application starts and reads it. If it cannot be
    // prepared, the program ends with 1 and no test runs.
    if (!TestSupport::useEditedServiceData(dataDir, addIdentityProvider))
        return 1;
    return TestSupport::runApplicationTest<TestLoginWindow>(argc, argv);
}

#include "tst_login_window.moc"
