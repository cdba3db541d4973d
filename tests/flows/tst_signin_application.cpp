// The default run mode's sign-in side in process, on the simulated service: the application
// actions reach their slots (Sign out and Quit queued), About twice opens one About window, Help
// opens the sign-in window's page of the built-in help, a wrong password, one "Login Failed" box
// however many sign-in windows were made, and, once signed in, the emergency-call disclosure and
// the password-expiry dialog.

#include "Dialogs/message_window.h"
#include "Dialogs/password_change_notification.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Settings/settings_model.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/about.h"
#include "libqml/components/loginwindow.h"
#include "message_boxes.h"
#include "settle.h"
#include "top_level.h"
#include "zelcor/client.h"
#include "zelcor/configuration/config.h"
#include "zelcor/login_handler.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Dialogs::MessageWindow;
using Providers::MenuActionId;

namespace {

// A file that cannot be opened gives an empty string, so a caller's search for an expected piece
// of text fails rather than the read itself reporting anything.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The using-declarations give createLoginWindow public access and take over the base constructors,
// so the test can make further sign-in windows on an application built just like the real one.
class TestedApplication : public KELOApplication
{
public:
    using KELOApplication::createLoginWindow;
    using KELOApplication::KELOApplication;

    // Records who asked for the sign-out step instead of signing out.
    void startingLogout() override { logoutSenders.append(sender()); }

    // One entry for each run of the slot, in the order the runs happened. The pointers serve for
    // comparison with the menu actions; a plain call of the slot without a signal would record
    // null.
    QList<QObject*> logoutSenders;
};

} // namespace

// The cases share one application and QtTest runs them in the order they are declared. Those
// before signInWithTheDemoAccount work signed out; disclosure and passwordExpiryOpensOneDialog
// need the session it leaves open. A new case belongs on the side whose state it expects, and must
// leave that state behind.
class TestSignInApplication : public QObject
{
    Q_OBJECT
public:
    // The application is borrowed, not owned: the test object neither initializes it here nor
    // deletes it.
    explicit TestSignInApplication(TestedApplication* application)
        : m_Application(application)
    { }

public slots:
    // The desktop's browser, as the program sees it.
    void openUrl(const QUrl& url) { m_OpenedUrls.append(url); }

private slots:
    // The address handlers come before initialize, so that an address opened during start-up is
    // recorded too. When a check fails here, QtTest runs none of the cases, which lets them use
    // loginWindow() without testing it for null.
    void initTestCase()
    {
        // Qt finds the receiver's method by name, so openUrl has to stay a slot. It is a public
        // one because QtTest would run a private slot as a test case.
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
        // Qt needs both types registered by the time a queued connection has to copy such an
        // argument.
        qRegisterMetaType<Zelcor::Sessions::SessionManagerBase::State>();
        qRegisterMetaType<Zelcor::Sessions::SessionManagerBase::Error>();
        QVERIFY(m_Application->initialize());
        Zelcor::LoginHandler* handler = m_Application->getClient()->getLoginHandler();
        QTRY_COMPARE(handler->getLoginState(), Zelcor::LoginHandler::SignedOut);
        QVERIFY(loginWindow());
        QTRY_VERIFY(loginWindow()->isVisible());
    }

    // QtTest calls this after each case and each data row, also after a failed one, so a message
    // box left open cannot be counted or found by the next case.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // A case may stand in for a missing browser; the next one has the browser back.
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }

    // The handlers refer to this object, so they are taken back while it still exists.
    void cleanupTestCase()
    {
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void signOutAndQuitAreQueuedToTheirSlot()
    {
        Providers::MenuActionProvider* actions = m_Application->getMenuActionProvider();
        QAction* signOut = actions->getAction(MenuActionId::ActionSignOut);
        QAction* quit = actions->getAction(MenuActionId::ActionQuit);
        m_Application->logoutSenders.clear();
        signOut->trigger();
        quit->trigger();
        // A direct connection would have run the slot inside trigger(), and the list would hold
        // two entries by now. Only the event loop turned by the next line delivers the queued
        // calls.
        QVERIFY(m_Application->logoutSenders.isEmpty());
        QTRY_COMPARE(m_Application->logoutSenders.size(), 2);
        // The default run mode tells them apart by the sending action.
        QCOMPARE(m_Application->logoutSenders.at(0), signOut);
        // Queued calls to one receiver arrive in the order they were posted, so Quit comes second
        // as it was triggered second.
        QCOMPARE(m_Application->logoutSenders.at(1), quit);
    }

    void aboutTwiceOpensOneWindow()
    {
        // The count is relative to what is already open: with one window before, two triggers must
        // give two in all, not three.
        const int windows = QGuiApplication::topLevelWindows().size();
        QAction* about = m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionAbout);
        about->trigger();
        about->trigger();
        // Both triggers have to take effect before counting; otherwise a second window that opens
        // late would be missed.
        QVERIFY(TestSupport::settle());
        QCOMPARE(QGuiApplication::topLevelWindows().size(), windows + 1);
        QVERIFY(TestSupport::messageWindows().isEmpty());
        for (QML::About* window : TestSupport::topLevels<QML::About>())
            window->close();
        // Qt lists hidden top-level windows as well, so the count falls back only when the closed
        // window is really destroyed, which may take a turn of the event loop.
        QTRY_COMPARE(QGuiApplication::topLevelWindows().size(), windows);
    }

    void helpOpensTheBuiltInPageOfTheFocusedWindow()
    {
        // The language stored in the settings is the one the written page must carry in its lang
        // attribute.
        const QString language = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                     .value(Zelcor::Setting::Keys::Language, QString())
                                     .toString();
        // The help page takes its context from the focused window, and activation is asynchronous,
        // so the focus has to have arrived before Help is triggered.
        loginWindow()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow*>(loginWindow()));
        m_OpenedUrls.clear();
        m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionHelp)->trigger();
        QTRY_COMPARE(m_OpenedUrls.size(), 1);
        // The browser gets a written copy of the resource page with the window's context in it.
        const QUrl opened = m_OpenedUrls.takeFirst();
        QVERIFY2(opened.isLocalFile(), qPrintable(opened.toString()));
        const QString page = readFile(opened.toLocalFile());
        QVERIFY(page.contains(QLatin1String("<title>Velmora Help</title>")));
        QVERIFY(page.contains(QLatin1String("<strong id=\"context\">loginWindow</strong>")));
        QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        // The written copy may be readable by its owner, but the read bits for the group and for
        // others must both be clear.
        QCOMPARE(QFileInfo(opened.toLocalFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    }

    // Without a browser, Help and "Forgot Password?" say so, naming the page, rather than leave
    // the click without any answer.
    void pagesNoBrowserTakesAreSaid()
    {
        m_OpenedUrls.clear();
        // A handler without the slot fails like a missing browser.
        for (const char* scheme : { "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "noSuchSlot");
        // Help is given the same focused window as in the case before, so the one difference is
        // the browser that does not answer.
        loginWindow()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow*>(loginWindow()));
        m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionHelp)->trigger();
        MessageWindow* help = nullptr;
        // The assignment sits inside the retried condition: each attempt looks for the box again,
        // and the pointer is set once the box exists. The extra parentheses mark the assignment as
        // intended.
        QTRY_VERIFY((help = TestSupport::messageWindow(QStringLiteral("Help"))));
        QVERIFY2(TestSupport::messageText(help).contains(QLatin1String("help.html")),
            qPrintable(TestSupport::messageText(help)));
        TestSupport::closeMessageWindows();

        loginWindow()->showPwHelp();
        MessageWindow* forgot = nullptr;
        QTRY_VERIFY((forgot = TestSupport::messageWindow(QStringLiteral("Forgot Password?"))));
        QVERIFY(TestSupport::messageText(forgot).contains(Zelcor::Setting::Settings::KForgotPasswordUrl));
        // Neither click may have reached the recording slot; otherwise the boxes would have
        // appeared although a browser took the page.
        QVERIFY(m_OpenedUrls.isEmpty());
    }

    // The shown column is the text the written page must contain. A row without such text means
    // that the address must not reach the browser at all.
    void resourceAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        // The context is decoded from the address first, so %3Cscript%3E becomes a script tag, and
        // then escaped for the page, where it must stand as &lt;script&gt;. Skipping the escaping
        // would put a working tag into the page.
        QTest::newRow("markup in the context is text")
            << "qrc:/zelcor/pages/help.html?context=%3Cscript%3Ex%3C/script%3E&lang=en"
            << "<strong id=\"context\">&lt;script&gt;x&lt;/script&gt;</strong>";
        QTest::newRow("no context") << "qrc:/zelcor/pages/help.html"
                                    << "<strong id=\"context\"></strong>";
        QTest::newRow("another resource page is not served") << "qrc:/zelcor/pages/banner.html" << QString();
        QTest::newRow("a resource that is no page") << "qrc:/zelcor/default_service.json" << QString();
    }

    void resourceAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        m_OpenedUrls.clear();
        QDesktopServices::openUrl(QUrl(address));
        if (shown.isEmpty()) {
            // There is nothing to wait for when no page may open, so pending events are worked off
            // first; checking at once would pass even if the page were opened a moment later.
            QVERIFY(TestSupport::settle());
            QVERIFY(m_OpenedUrls.isEmpty());
            return;
        }
        QTRY_COMPARE(m_OpenedUrls.size(), 1);
        QVERIFY(readFile(m_OpenedUrls.first().toLocalFile()).contains(shown));
    }

    void openApplicationActivatesTheSignInWindow()
    {
        QML::LoginWindow* window = loginWindow();
        window->hide();
        m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionOpenApplication)->trigger();
        QVERIFY(TestSupport::settle());
        // A hidden sign-in window is not brought up by activation.
        QVERIFY(!window->isVisible());
        // The window is shown again because the following cases need a visible sign-in window that
        // can take the focus.
        window->show();
        m_Application->showAndActivateWindow();
        QTRY_VERIFY(window->isVisible());
    }

    void preferencesOpenAtTheAskedOrTheLastPage()
    {
        // The settings model is reached as a descendant of the application object, since the test
        // has no other access to the active page.
        auto* model = m_Application->findChild<Utils::Settings::SettingsModel*>();
        QVERIFY(model);
        QAction* preferences = m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionPreferences);
        m_Application->openPreferences(Utils::Settings::SettingsPageType::Advanced);
        QCOMPARE(model->activePageType(), Utils::Settings::SettingsPageType::Advanced);
        // The page asked for must not stay behind on the shared menu action, or the plain trigger
        // further down would carry a page after all.
        QVERIFY(!preferences->property("SettingsPageTypeProperty").isValid());
        // A value that is no page leaves the active page; so does the menu entry without a page.
        m_Application->openPreferences(42, 9999, 9999);
        QCOMPARE(model->activePageType(), Utils::Settings::SettingsPageType::Advanced);
        preferences->trigger();
        QCOMPARE(model->activePageType(), Utils::Settings::SettingsPageType::Advanced);
        // Signed out, the preferences appear inside the sign-in window. They are hidden again so
        // that the next case finds the window as before.
        QTRY_VERIFY(loginWindow()->settingsVisible());
        loginWindow()->hideSettings();
    }

    void oneLoginFailedBoxHoweverManySignInWindows()
    {
        // Each extra window is deleted at once. If making a window added a lasting connection to
        // the handler's signal, the single emit below would bring up several boxes instead of one.
        for (int i = 0; i < 3; ++i)
            delete m_Application->createLoginWindow();
        emit m_Application->getClient()->getLoginHandler()->failedToFetchLoginToken();
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Login Failed")));
        // The first box has appeared, but further ones could still be on their way; the count is
        // taken only after pending events are done.
        QVERIFY(TestSupport::settle());
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Login Failed"));
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("Configuration error, please contact your service provider."));
        QCOMPARE(TestSupport::standardButtons(box), QList<QDialogButtonBox::StandardButton>({ QDialogButtonBox::Ok }));
    }

    void wrongPasswordShowsTheErrorAndForgetsTheChoices()
    {
        // Both choices are set to true first, so that reading false after the failed sign-in
        // proves that the failure changed them.
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        settings.setValue(Zelcor::Setting::Keys::AutoLogin, true);
        settings.setValue(Zelcor::Setting::Keys::RememberPassword, true);
        Zelcor::LoginHandler* handler = m_Application->getClient()->getLoginHandler();
        // Counted by hand: QSignalSpy keeps each argument's type id as a QMetaType::Type, which the
        // session's state and error types, registered late, lie outside of.
        int errors = 0;
        // The connection ends with this local object. Without it, a later session error would
        // write to the counter after this function has returned.
        QObject context;
        connect(m_Application->getClient(), &Zelcor::Client::sessionError, &context, [&errors] { ++errors; });
        handler->setUsername(QStringLiteral("demo"));
        handler->setPassword(QStringLiteral("not-the-password"));
        handler->beginSignin();
        QTRY_COMPARE(errors, 1);
        QTRY_COMPARE(handler->getLoginState(), Zelcor::LoginHandler::SignedOut);
        QVERIFY(!m_Application->getClient()->currentSession());

        // The error box and the forgotten choices come with the session-error handling of the
        // application object.
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::messageWindow(QStringLiteral("Unable to login")), 500);
        MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Unable to login"));
        QCOMPARE(TestSupport::messageText(box), QStringLiteral("You've entered an incorrect username or password."));
        QVERIFY(handler->getPassword().isEmpty());
        // The fallback is true, so a choice that was merely removed from the settings would fail
        // here: false has to be stored.
        QCOMPARE(settings.value(Zelcor::Setting::Keys::AutoLogin, true).toBool(), false);
        QCOMPARE(settings.value(Zelcor::Setting::Keys::RememberPassword, true).toBool(), false);
        settings.setValue(Zelcor::Setting::Keys::AutoLogin, false);
        settings.setValue(Zelcor::Setting::Keys::RememberPassword, false);
    }

    // The session opened here stays open for the remaining cases. The configuration is checked as
    // well because disclosure writes its values there.
    void signInWithTheDemoAccount()
    {
        Zelcor::LoginHandler* handler = m_Application->getClient()->getLoginHandler();
        handler->setUsername(QStringLiteral("demo"));
        handler->setPassword(QStringLiteral("demo"));
        handler->beginSignin();
        QTRY_VERIFY(m_Application->getClient()->currentSession());
        QTRY_COMPARE(handler->getLoginState(), Zelcor::LoginHandler::SignedIn);
        QVERIFY(m_Application->getConfig());
    }

    // In press, 0 stands for closing the box without a button. The rows expect the page to open
    // only after a refusal, and then only for a web address. The int casts are needed because
    // QtTest checks each value against the type of its column.
    void disclosure_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("offersCancel");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("opened");
        const QString page = QStringLiteral("https://www.velmora.test/emergency-disclosure");
        QTest::newRow("disabled, OK") << "disabled" << page << int(QDialogButtonBox::Ok) << false << true << false;
        // Closing the box counts as a refusal.
        QTest::newRow("disabled, closed") << "disabled" << page << 0 << false << false << true;
        QTest::newRow("enabled, Cancel") << "" << page << int(QDialogButtonBox::Cancel) << true << false << true;
        // Only web pages are opened from the server's address.
        QTest::newRow("local file refused")
            << ""
            << "file:///etc/passwd" << int(QDialogButtonBox::Cancel) << true << false << false;
        QTest::newRow("program link refused") << ""
                                              << "kelo:run" << int(QDialogButtonBox::Cancel) << true << false << false;
    }

    void disclosure()
    {
        QFETCH(QString, mode);
        QFETCH(QString, address);
        QFETCH(int, press);
        QFETCH(bool, offersCancel);
        QFETCH(bool, accepted);
        QFETCH(bool, opened);
        Zelcor::Configuration::Config* config = m_Application->getConfig();
        QVERIFY(config);
        // Both values are written for each row, so no row inherits the mode or address of the one
        // before.
        config->setValue(Zelcor::Configuration::Ids::DisclaimerMode, mode);
        config->setValue(Zelcor::Configuration::Ids::DisclaimerUrl, address);
        QSignalSpy acceptedSpy(m_Application, &KELOApplication::disclaimerAccepted);
        QSignalSpy rejectedSpy(m_Application, &KELOApplication::disclaimerRejected);
        m_OpenedUrls.clear();
        QString text;
        QList<QDialogButtonBox::StandardButton> buttons;
        // The answer is arranged before the request, so it is ready even if the box opens within
        // the request and blocks there. The box may be gone afterwards, so its text and buttons
        // are copied out while it is shown.
        TestSupport::whenMessageWindowShown(
            [&](MessageWindow* box) {
                text = TestSupport::messageText(box);
                buttons = TestSupport::standardButtons(box);
                if (press)
                    TestSupport::clickButton(box, press);
                else
                    box->close();
            },
            QStringLiteral("E911 Disclosure"));
        Zelcor::Simulation::Driver::instance()->requestDisclaimer();
        // The sum waits for either answer and accepts exactly one signal; a box that reported both
        // acceptance and refusal would give 2.
        QTRY_COMPARE(acceptedSpy.count() + rejectedSpy.count(), 1);
        QVERIFY(text.startsWith(QStringLiteral("WARNING: Do not use your soft phone to dial 911")));
        QCOMPARE(buttons.contains(QDialogButtonBox::Cancel), offersCancel);
        QVERIFY(buttons.contains(QDialogButtonBox::Ok));
        QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
        // The whole list is compared, so a page opened twice fails as well. There is no waiting
        // here: the page must have been asked for by the time the answer's signal was seen.
        QCOMPARE(m_OpenedUrls, opened ? QList<QUrl>({ QUrl(address) }) : QList<QUrl>());
    }

    void passwordExpiryOpensOneDialog()
    {
        Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::instance();
        Zelcor::Qvi::QviCredentialsControl* control
            = m_Application->getClient()->currentSession()->getQviCredentialsControl();
        // Expired and not only to notify: the entry form.
        driver->announcePasswordExpiry(-1, false);
        QTRY_COMPARE(TestSupport::visibleTopLevels<Dialogs::PasswordChangeNotification>().size(), 1);
        auto* dialog = TestSupport::visibleTopLevel<Dialogs::PasswordChangeNotification>();
        QCOMPARE(dialog->state(), int(Dialogs::PasswordChangeNotification::Entry));
        // A second request shows the same dialog and ignores its arguments.
        driver->announcePasswordExpiry(5, true);
        // With 5 days left and only to notify, a new dialog would be a notice. The same pointer,
        // still in the entry state, shows that the second request changed nothing.
        QVERIFY(TestSupport::settle());
        QCOMPARE(TestSupport::visibleTopLevels<Dialogs::PasswordChangeNotification>().size(), 1);
        QCOMPARE(TestSupport::visibleTopLevel<Dialogs::PasswordChangeNotification>(), dialog);
        QCOMPARE(dialog->state(), int(Dialogs::PasswordChangeNotification::Entry));

        // Putting it off is told to the web-services credentials control.
        QVERIFY(control);
        QVERIFY(control->hasExpiryNotification());
        dialog->close();
        // A deletion put off with deleteLater would wait for the event loop. Delivering it now
        // removes the closed dialog before the next checks and before another one is requested;
        // the old pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!control->hasExpiryNotification());
        QVERIFY(control->notificationCancelledAt().isValid());

        // Days left, or only to notify: the notice.
        driver->announcePasswordExpiry(0, false);
        // Zero days still count as days left: 0 brings the notice where -1 brought the entry form.
        QTRY_VERIFY(TestSupport::visibleTopLevel<Dialogs::PasswordChangeNotification>());
        dialog = TestSupport::visibleTopLevel<Dialogs::PasswordChangeNotification>();
        QCOMPARE(dialog->state(), int(Dialogs::PasswordChangeNotification::Notice));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // A visible sign-in window is preferred, as several can exist; a hidden one is the second
    // choice, and null means there is none. The search is made anew on each call, so no pointer to
    // a deleted window is kept.
    QML::LoginWindow* loginWindow() const
    {
        for (QWindow* window : QGuiApplication::allWindows()) {
            auto* login = qobject_cast<QML::LoginWindow*>(window);
            if (login && login->isVisible())
                return login;
        }
        for (QWindow* window : QGuiApplication::allWindows()) {
            if (auto* login = qobject_cast<QML::LoginWindow*>(window))
                return login;
        }
        return nullptr;
    }

    TestedApplication* m_Application;
    // Filled by openUrl in the order of the requests. The cleanup between cases does not empty it,
    // so a case that checks it has to clear it first.
    QList<QUrl> m_OpenedUrls;
};

// The application type given here is the recording subclass, so Sign out and Quit reach its
// startingLogout override. The test result becomes the exit code.
int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSignInApplication, TestedApplication>(argc, argv);
}

#include "tst_signin_application.moc"
