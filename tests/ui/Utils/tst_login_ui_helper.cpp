// The sign-in helper against the simulated core client: the proxy credentials prompt (what OK,
// Return, Cancel, closing and Escape hand over, a second request while it is open, a session
// that closes during the wait, both the sign-in and the session proxy road), the failed
// discovery boxes and the expired-authorisation box.

#include "Dialogs/message_window.h"
#include "Dialogs/simple_credentials_dialog.h"
#include "Utils/login_ui_helper.h"
#include "message_boxes.h"
#include "top_level.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/models/idp_list_model.h"
#include "zelcor/network_proxy/proxy_initializer.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/simulation/driver.h"

#include <QAuthenticator>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Dialogs::MessageWindow;
using Dialogs::SimpleCredentialsDialog;
using Zelcor::NetworkProxy::SessionProxyFactory;

namespace {

// The prompt table puts a running number in front of this name, while the second-request test uses
// it bare, so credentials kept for one test's host cannot answer for another's.
const QString proxyHost = QStringLiteral("proxy.example.test");
// The expected label text in promptAnswersTheSignInRequest spells this port out as 8080, so the
// two must change together.
constexpr int proxyPort = 8080;

// Serves both as the finder handed to whenReady and as a check that the prompt has gone, since it
// gives null while no credentials dialog is visible.
QWidget* openPrompt()
{
    return TestSupport::visibleTopLevel<SimpleCredentialsDialog>();
}

// Finds a child widget by object name. findChild returns null when the name or the type does not
// match, so the names passed here must be those the dialog gives its widgets.
template <typename T> T* part(QWidget* prompt, const char* name)
{
    return prompt->findChild<T*>(QString::fromLatin1(name));
}

// Keys go straight to each field, user name first. An empty string sends no key, which lets a test
// fill in just one of the two fields.
void typeCredentials(QWidget* prompt, const QString& user, const QString& password)
{
    QTest::keyClicks(part<QLineEdit>(prompt, "usernameEdit"), user);
    QTest::keyClicks(part<QLineEdit>(prompt, "passwordEdit"), password);
}

// The first two ways submit what was typed; the other three refuse. A new way needs a case in
// answer() and a row in the prompt table.
enum class Answer { OkButton, ReturnInPassword, CancelButton, CloseButton, Escape };

void answer(QWidget* prompt, Answer how)
{
    switch (how) {
    case Answer::OkButton:
        part<QPushButton>(prompt, "okButton")->click();
        break;
    case Answer::ReturnInPassword:
        // Return has to go to the password field: in the user name field it only moves the focus
        // on, and the request would keep waiting.
        QTest::keyClick(part<QLineEdit>(prompt, "passwordEdit"), Qt::Key_Return);
        break;
    case Answer::CancelButton:
        part<QPushButton>(prompt, "cancelButton")->click();
        break;
    case Answer::CloseButton:
        prompt->close();
        break;
    case Answer::Escape:
        // Escape goes to a field, not to the window, as it would from a user who is typing; the
        // dialog has to react to it from there.
        QTest::keyClick(part<QLineEdit>(prompt, "usernameEdit"), Qt::Key_Escape);
        break;
    }
}

} // namespace

// Lets Answer travel through a QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestLoginUiHelper : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. They share this client and helper, so credentials, provider
    // choice and sign-in state left by one test are still there in the next.
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        m_Client.reset(new Zelcor::Client(nullptr, nullptr));
        QVERIFY(m_Client->Initialize(m_Folder.filePath(QStringLiteral("credentials_encrypted.db")),
            m_Folder.filePath(QStringLiteral("credentials.dat")), nullptr));
        // Polled, because the server may become ready only after Initialize has returned.
        QTRY_VERIFY(m_Client->isServerReady());
        m_Helper = new Utils::LoginUiHelper(m_Client->getLoginHandler(), m_Client.data());
        QVERIFY(Zelcor::Simulation::Driver::instance());
        // QSignalSpy stores signal arguments as QVariants and has to know their types. The spy on
        // requestProxyCredentials needs this one and QNetworkProxy below.
        qRegisterMetaType<QAuthenticator*>("QAuthenticator*");
        qRegisterMetaType<QNetworkProxy>();
    }

    // Runs after each test and each table row, also when a check failed and left the test early,
    // so a leftover prompt or box cannot be mistaken for the next test's own.
    void cleanup()
    {
        if (QWidget* prompt = openPrompt())
            prompt->close();
        TestSupport::closeMessageWindows();
        QVERIFY(!openPrompt());
    }

    // Before the proxy is known the sign-in asks; the core client keeps what the prompt gave.
    void promptAnswersTheSignInRequest_data()
    {
        QTest::addColumn<Answer>("how");
        QTest::addColumn<bool>("gives");
        QTest::newRow("OK") << Answer::OkButton << true;
        QTest::newRow("Return in the password field") << Answer::ReturnInPassword << true;
        QTest::newRow("Cancel") << Answer::CancelButton << false;
        QTest::newRow("window closed") << Answer::CloseButton << false;
        QTest::newRow("Escape") << Answer::Escape << false;
    }

    void promptAnswersTheSignInRequest()
    {
        QFETCH(Answer, how);
        QFETCH(bool, gives);
        static int request = 0;
        // The factory remembers credentials by host, so each row gets a fresh one:
        // p1.proxy.example.test for the first row, p2.proxy.example.test for the second. Otherwise
        // a refusing row could find what an accepting row had stored.
        const QString host = QStringLiteral("p%1.%2").arg(++request).arg(proxyHost);
        QSignalSpy provided(m_Helper, &Utils::LoginUiHelper::proxyAuthenticationProvided);
        QSignalSpy requests(m_Client->getLoginHandler(), &Zelcor::LoginHandler::requestProxyCredentials);
        QString title;
        QString text;
        bool passwordHidden = false;
        // Has to be set up before the challenge, which blocks until the prompt is answered. The
        // lambda only records what it sees; the checks follow after the call, because a failing
        // QVERIFY in here would leave just the lambda, with the prompt still open and the request
        // still waiting.
        TestSupport::whenReady(openPrompt, [&](QWidget* prompt) {
            title = prompt->windowTitle();
            text = part<QLabel>(prompt, "titleLabel")->text();
            passwordHidden = part<QLineEdit>(prompt, "passwordEdit")->echoMode() == QLineEdit::Password;
            typeCredentials(prompt, QStringLiteral("ann"), QStringLiteral("s3cret"));
            answer(prompt, how);
        });
        // The request returns only when the prompt has been answered.
        Zelcor::Simulation::Driver::instance()->challengeProxy(host, proxyPort, QStringLiteral("corp"));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(title, QStringLiteral("Proxy Authentication"));
        // The text names host and port only; the realm "corp" given to the challenge does not
        // appear in it.
        QCOMPARE(text, QStringLiteral("Proxy authentication required for server: %1:8080").arg(host));
        QVERIFY(passwordHidden);

        SessionProxyFactory* factory = m_Client->getProxyInitializer()->getSessionProxyFactory();
        if (gives) {
            QCOMPARE(provided.count(), 1);
            // The signal carries user, password and host in this order. The host comes from the
            // request, not from the prompt, and is the key under which the factory is asked next.
            QCOMPARE(provided.first(), QVariantList({ QStringLiteral("ann"), QStringLiteral("s3cret"), host }));
            QVERIFY(factory->hasCredentials(host));
            QCOMPARE(factory->userFor(host), QStringLiteral("ann"));
        } else {
            // A refusal hands over nothing: no empty user reaches the proxy.
            QCOMPARE(provided.count(), 0);
            QVERIFY(!factory->hasCredentials(host));
        }
        // Polled, as the prompt may disappear a little after the request has returned.
        QTRY_VERIFY(!openPrompt());
    }

    // Return in the user name only moves on to the password; it submits nothing.
    void returnInTheUserNameDoesNotSubmit()
    {
        QSignalSpy provided(m_Helper, &Utils::LoginUiHelper::proxyAuthenticationProvided);
        bool stillOpen = false;
        TestSupport::whenReady(openPrompt, [&](QWidget* prompt) {
            typeCredentials(prompt, QStringLiteral("ann"), QString());
            QTest::keyClick(part<QLineEdit>(prompt, "usernameEdit"), Qt::Key_Return);
            // Turns null if Return did close and delete the prompt during the wait below. The test
            // then fails on stillOpen instead of using a dangling pointer, and Cancel is sent only
            // to a prompt that still exists.
            QPointer<QWidget> guard(prompt);
            // Inside the prompt's own event loop: deferred deletes there must wait for it to end.
            QTest::qWait(20);
            stillOpen = guard && prompt->isVisible();
            if (guard)
                answer(prompt, Answer::CancelButton);
        });
        QAuthenticator authenticator;
        // Calls the slot directly, without the driver, so the test can look at the authenticator
        // itself afterwards. Like the challenge, it returns only when the prompt is done with.
        m_Helper->onRequestProxyCredentials(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("focus.test"), 80), &authenticator);
        QVERIFY(stillOpen);
        QCOMPARE(provided.count(), 0);
        QVERIFY(authenticator.user().isEmpty());
    }

    void secondRequestOnlyRaisesTheOpenPrompt()
    {
        QSignalSpy provided(m_Helper, &Utils::LoginUiHelper::proxyAuthenticationProvided);
        // Starts at a count that cannot occur, so the comparison with 1 also fails if the lambda
        // never ran.
        int promptsDuringSecond = -1;
        TestSupport::whenReady(openPrompt, [&](QWidget* prompt) {
            // Returns at once, without a prompt of its own and without credentials.
            QAuthenticator second;
            // Sent from inside the first request's wait, so two requests overlap. The answer has
            // to be complete when emit returns, since the authenticator is a local of this lambda.
            emit m_Client->getLoginHandler()->requestProxyCredentials(
                QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("second.test"), 3128), &second);
            promptsDuringSecond = TestSupport::visibleTopLevels<SimpleCredentialsDialog>().size();
            QVERIFY(second.user().isEmpty());
            typeCredentials(prompt, QStringLiteral("first"), QStringLiteral("pw"));
            answer(prompt, Answer::OkButton);
        });
        Zelcor::Simulation::Driver::instance()->challengeProxy(proxyHost, proxyPort, QString());
        QCOMPARE(promptsDuringSecond, 1);
        QCOMPARE(provided.count(), 1);
        // The third argument is the host: the credentials belong to the first request, not to
        // second.test.
        QCOMPARE(provided.first().at(2).toString(), proxyHost);
    }

    void closingSessionAbandonsTheWait()
    {
        QSignalSpy provided(m_Helper, &Utils::LoginUiHelper::proxyAuthenticationProvided);
        TestSupport::whenReady(openPrompt, [&](QWidget* prompt) {
            // Typed before the session closes, so that the empty authenticator below shows that a
            // filled-in prompt is not taken as an answer.
            typeCredentials(prompt, QStringLiteral("late"), QStringLiteral("pw"));
            emit m_Helper->sessionClosed();
        });
        QAuthenticator authenticator;
        m_Helper->onRequestProxyCredentials(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("abandoned.test"), 1080), &authenticator);
        // The wait ended with no credentials; a late OK on the prompt answers nobody.
        QWidget* prompt = openPrompt();
        // The wait ends without closing the prompt, so it is still on screen here and the test has
        // to dismiss it.
        QVERIFY(prompt);
        answer(prompt, Answer::OkButton);
        QCOMPARE(provided.count(), 0);
        QVERIFY(authenticator.user().isEmpty());
        QTRY_VERIFY(!openPrompt());
    }

    // After the proxy is known the session proxy factory asks, once the application attached it.
    void sessionProxyFactoryAsksThroughTheHelper()
    {
        // Attaching null must neither crash nor get in the way of the real factory attached after
        // it.
        m_Helper->connectSessionProxyFactory(nullptr);
        SessionProxyFactory* factory = m_Client->getProxyInitializer()->getSessionProxyFactory();
        m_Helper->connectSessionProxyFactory(factory);
        QSignalSpy finished(m_Client.data(), &Zelcor::Client::proxyInitializerFinished);
        // Changes the shared client for the rest of the run. Qt Test calls the slots in the order
        // of their declaration, so tests that need the proxy still unknown have to stand above
        // this one.
        m_Client->createProxyInitializer();
        // The signal may already have come during the call above. wait() only notices a new one,
        // so the count is looked at first.
        QVERIFY(finished.count() || finished.wait(5000));

        const QString refused = QStringLiteral("refused.test");
        TestSupport::whenReady(openPrompt, [](QWidget* prompt) {
            typeCredentials(prompt, QStringLiteral("ignored"), QStringLiteral("pw"));
            answer(prompt, Answer::CancelButton);
        });
        // Typed text followed by Cancel must count as a refusal: authenticate reports false and
        // nothing is stored for the host.
        QVERIFY(!factory->authenticate(refused, 3128, QString()));
        QVERIFY(!factory->hasCredentials(refused));

        const QString accepted = QStringLiteral("accepted.test");
        TestSupport::whenReady(openPrompt, [](QWidget* prompt) {
            typeCredentials(prompt, QStringLiteral("bob"), QStringLiteral("pw"));
            answer(prompt, Answer::OkButton);
        });
        Zelcor::Simulation::Driver::instance()->challengeProxy(accepted, 3128, QString());
        QVERIFY(factory->hasCredentials(accepted));
        QCOMPARE(factory->userFor(accepted), QStringLiteral("bob"));
    }

    void failedDiscoveryBox_data()
    {
        QTest::addColumn<bool>("isCodeIncorrect");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong access code") << true << "Incorrect Access Code"
                                           << "Incorrect access code. Please try again.";
        QTest::newRow("server not reached") << false << "Server Error"
                                            << "Error occurred while connecting to server.\nPlease try again later.";
    }

    void failedDiscoveryBox()
    {
        QFETCH(bool, isCodeIncorrect);
        QFETCH(QString, title);
        QFETCH(QString, text);
        emit m_Client->getLoginHandler()->velkDiscoverFailed(isCodeIncorrect);
        QTRY_VERIFY(TestSupport::messageWindow());
        MessageWindow* box = TestSupport::messageWindow();
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(TestSupport::messageText(box), text);
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // clickButton reports false for a button the box does not have, so this proves that OK
        // comes without a Cancel.
        QVERIFY(!TestSupport::clickButton(box, QDialogButtonBox::Cancel));
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Ok));
        QTRY_VERIFY(!TestSupport::messageWindow());
    }

    void expiredAuthorisationBox_data()
    {
        QTest::addColumn<bool>("providerSelected");
        QTest::addColumn<bool>("signedOut");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reopens");
        const QString expired = QStringLiteral("Your session has expired. Sign in again to continue.");
        const QString generic = QStringLiteral(
            "You have been signed out. Either your login information has changed or there was a server error. Sign in "
            "again or contact your service provider if the problem persists.");
        // A selected provider decides the text; reopening its page takes both a selected provider
        // and the signed-out state, as the last two rows show.
        QTest::newRow("no provider") << false << true << generic << false;
        QTest::newRow("provider, signed out") << true << true << expired << true;
        QTest::newRow("provider, not signed out") << true << false << expired << false;
    }

    void expiredAuthorisationBox()
    {
        QFETCH(bool, providerSelected);
        QFETCH(bool, signedOut);
        QFETCH(QString, text);
        QFETCH(bool, reopens);
        Zelcor::LoginHandler* handler = m_Client->getLoginHandler();
        Zelcor::Models::IdPListModel* providers = handler->getIdPListModel();
        providers->setProviders({ { Zelcor::Models::IdPListModel::Google, QUrl("https://idp.test/google") } });
        // With the single provider set above, index 1 chooses it and 0 stands for no choice.
        providers->select(providerSelected ? 1 : 0);
        providers->setSelectedUrl(providerSelected ? QStringLiteral("https://idp.test/google") : QString());
        handler->setLoginState(signedOut ? Zelcor::LoginHandler::SignedOut : Zelcor::LoginHandler::SigningIn);
        // Created after the provider has been set up, so that only an opening caused by the box is
        // counted.
        QSignalSpy opened(providers, &Zelcor::Models::IdPListModel::openingSelectedUrl);

        // Unlike the proxy prompt, the box does not block: the call returns and the box is
        // confirmed from here.
        m_Helper->onAuthorizationFailed();
        QTRY_VERIFY(TestSupport::messageWindow());
        MessageWindow* box = TestSupport::messageWindow();
        QCOMPARE(box->windowTitle(), QStringLiteral("Signed Out"));
        QCOMPARE(TestSupport::messageText(box), text);
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Ok));
        QCOMPARE(opened.count(), reopens ? 1 : 0);
        // Puts the shared handler back to signed out for the tests that follow.
        handler->setLoginState(Zelcor::LoginHandler::SignedOut);
    }

    void expiredBoxesStayApartAndGoWithTheHelper()
    {
        auto* helper = new Utils::LoginUiHelper(nullptr, nullptr);
        helper->onAuthorizationFailed();
        // Each failure gets a box of its own, where a second proxy request would only raise the
        // open prompt.
        helper->onAuthorizationFailed();
        QTRY_COMPARE(TestSupport::messageWindows().size(), 2);
        // Closing a box without confirming it reopens nothing.
        Zelcor::Models::IdPListModel* providers = m_Client->getLoginHandler()->getIdPListModel();
        QSignalSpy opened(providers, &Zelcor::Models::IdPListModel::openingSelectedUrl);
        TestSupport::messageWindow()->close();
        QCOMPARE(opened.count(), 0);
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        delete helper;
        // Not polled: the remaining box has to be gone as soon as the helper's destructor returns.
        QVERIFY(TestSupport::messageWindows().isEmpty());
    }

    void destroyingTheHelperDeletesAnOpenPrompt()
    {
        auto* helper = new Utils::LoginUiHelper(nullptr, nullptr);
        QPointer<QWidget> seen;
        TestSupport::whenReady(openPrompt, [&](QWidget* prompt) {
            seen = prompt;
            // Destroys the helper while its own onRequestProxyCredentials is still waiting further
            // up the stack. Once the wait ends, that method must not touch any member.
            delete helper;
        });
        QAuthenticator authenticator;
        helper->onRequestProxyCredentials(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("gone.test"), 80), &authenticator);
        QVERIFY(seen.isNull());
        QVERIFY(authenticator.user().isEmpty());
    }

private:
    // Declared before the client, so it is destroyed after it: the folder is removed only when the
    // client that was given files in it is gone.
    QTemporaryDir m_Folder;
    QScopedPointer<Zelcor::Client> m_Client;
    // The helper bound to the real login handler. Tests that destroy a helper make their own, as
    // later tests still need this one.
    Utils::LoginUiHelper* m_Helper = nullptr;
};

// Supplies main() with an application object, which must exist before any widget. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLoginUiHelper)
#include "tst_login_ui_helper.moc"
