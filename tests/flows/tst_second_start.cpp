// Second-start messages and the process's own command line: activation, messages of the
// messenger integration, the pieces at "--", product and meeting links, telephone links that
// wait for a session only with automatic sign-in, and one "Invalid Link" box for several.

#include "session_fixture.h"

#include "application_test.h"
#include "message_boxes.h"

#include "Dialogs/message_window.h"
#include "Utils/kelo_url_handler.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;

namespace {

const QString invalidLink = QStringLiteral("Invalid Link");

QString keloLink(SessionRoadApplication* application)
{
    return application->keloUrlHandler() ? application->keloUrlHandler()->url() : QString();
}

} // namespace

class TestSecondStart : public QObject
{
    Q_OBJECT
public:
    explicit TestSecondStart(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
    }

    void cleanup() { closeMessageWindows(); }

    void ownCommandLineIsReadOnceTheProxyIsKnown()
    {
        // Prefixes are case-sensitive here; the telephone link has no session to wait for.
        QCOMPARE(keloLink(m_App), QStringLiteral("fromCommandLine"));
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
    }

    void telephoneLinkIsDroppedWithoutAutomaticSignIn()
    {
        QVERIFY(!loginHandler(m_App)->isAutoLoginEnabled());
        m_App->onMessageReceived(QStringLiteral("velmora tel:+15550002"));
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
    }

    void messagesArePiecedAtDoubleHyphens_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kelo");
        QTest::addColumn<QString>("telephone");
        const QString unchanged = QStringLiteral("baseline");
        QTest::newRow("tel") << "velmora tel:+15550003" << unchanged << "tel:+15550003";
        QTest::newRow("tel ends at its argument")
            << "velmora tel:+15550004 --disable-breakpad" << unchanged << "tel:+15550004";
        QTest::newRow("tel followed by words") << "velmora tel:+15550005 extra words" << unchanged << "tel:+15550005";
        QTest::newRow("callto") << "velmora callto:ann@velmora.test" << unchanged << "callto:ann@velmora.test";
        QTest::newRow("two product links") << "velmora --kelo:one --kelo:two"
                                           << "two" << QString();
        QTest::newRow("product link in capitals") << "velmora --KELO:upper"
                                                  << "upper" << QString();
        QTest::newRow("product link trimmed") << "velmora --kelo:  spaced  "
                                              << "spaced" << QString();
        // A product link's piece runs to the next "--": what follows it is the handler's to judge.
        QTest::newRow("link and tel") << "velmora --kelo:both tel:+15550008"
                                      << "both tel:+15550008" << QString();
        QTest::newRow("lync with tel") << "velmora /lync tel:+15550006" << unchanged << QString();
        QTest::newRow("lync inside a link") << "velmora --kelo:x/lync" << unchanged << QString();
        QTest::newRow("meeting link") << "velmora --dalvio:room" << unchanged << QString();
        QTest::newRow("program path holding tel:") << "/opt/hotel:suite/velmora" << unchanged << "tel:suite/velmora";
        QTest::newRow("empty") << QString() << unchanged << QString();
        QTest::newRow("hyphens only") << "-- --- ----" << unchanged << QString();
        QTest::newRow("not a prefix") << "velmora xactivate! --keloo:x" << unchanged << QString();
    }

    void messagesArePiecedAtDoubleHyphens()
    {
        QFETCH(QString, message);
        QFETCH(QString, kelo);
        QFETCH(QString, telephone);
        Zelcor::LoginHandler* handler = loginHandler(m_App);
        if (!handler->isAutoLoginEnabled()) {
            // A telephone link waits for the session only while automatic sign-in is on.
            handler->setRememberPassword(true);
            handler->setAutoLogin(true);
            QVERIFY(signIn(m_App));
            QVERIFY(signOut(m_App));
            QVERIFY(handler->isAutoLoginEnabled());
        }
        m_App->onMessageReceived(QStringLiteral("velmora --kelo:baseline"));
        m_App->clearPendingTelephoneLink();

        m_App->onMessageReceived(message);
        QCOMPARE(keloLink(m_App), kelo);
        QCOMPARE(m_App->pendingTelephoneLink(), telephone);
    }

    void keptTelephoneLinkIsHandledLastWhenTheSessionOpens()
    {
        QVERIFY(loginHandler(m_App)->isAutoLoginEnabled());
        m_App->clearPendingTelephoneLink();
        m_App->onMessageReceived(QStringLiteral("velmora tel:not-a-number"));
        QCOMPARE(m_App->pendingTelephoneLink(), QStringLiteral("tel:not-a-number"));

        // Seen right after the application's own handler of the opened session.
        bool handedOver = false;
        bool mainWindowStood = false;
        QMetaObject::Connection seen = connect(m_App->getClient(), &Zelcor::Client::sessionOpened, this, [&] {
            handedOver = m_App->pendingTelephoneLink().isEmpty();
            mainWindowStood = m_App->mainWindow() != nullptr;
        });
        QVERIFY(signIn(m_App));
        disconnect(seen);
        QVERIFY(handedOver);
        QVERIFY(mainWindowStood);
        QTRY_COMPARE(messageWindows(invalidLink).size(), 1);
        QCOMPARE(messageText(messageWindows(invalidLink).first()),
            QStringLiteral("The call could not be made to the selected link."));
        closeMessageWindows();

        // A valid link is handed to the session too, and no box follows.
        QVERIFY(signOut(m_App));
        m_App->onMessageReceived(QStringLiteral("velmora tel:+15550007"));
        QCOMPARE(m_App->pendingTelephoneLink(), QStringLiteral("tel:+15550007"));
        QVERIFY(signIn(m_App));
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
        QTest::qWait(20);
        QVERIFY(messageWindows().isEmpty());
    }

    void invalidLinksShowOneBox()
    {
        QVERIFY(m_App->currentSession());
        m_App->onMessageReceived(QStringLiteral("velmora tel:abc"));
        m_App->onMessageReceived(QStringLiteral("velmora callto:a b"));
        m_App->onMessageReceived(QStringLiteral("velmora tel:x --y callto:"));
        QTRY_COMPARE(messageWindows(invalidLink).size(), 1);
        QTest::qWait(20);
        QCOMPARE(messageWindows(invalidLink).size(), 1);
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());

        // Once the box is closed, the next invalid link has a box again.
        QVERIFY(clickButton(messageWindows(invalidLink).first(), QStringLiteral("OK")));
        m_App->onMessageReceived(QStringLiteral("velmora tel:abc"));
        QTRY_COMPARE(messageWindows(invalidLink).size(), 1);
    }

    void messengerMessagesAreIgnoredWhileSignedIn()
    {
        m_App->onMessageReceived(QStringLiteral("velmora /lync tel:abc"));
        QTest::qWait(20);
        QVERIFY(messageWindows().isEmpty());
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
    }

    void activationRaisesTheWindow_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("lower case") << QStringLiteral("activate!");
        QTest::newRow("capitals with more text") << QStringLiteral("ACTIVATE!xyz");
        QTest::newRow("before lync") << QStringLiteral("Activate! /lync");
    }

    void activationRaisesTheWindow()
    {
        QFETCH(QString, message);
        QML::MainWindow* window = m_App->mainWindow();
        QVERIFY(window);
        window->showMinimized();
        QTRY_VERIFY(window->windowStates() & Qt::WindowMinimized);
        m_App->onMessageReceived(message);
        QTRY_VERIFY(!(window->windowStates() & Qt::WindowMinimized));
        QVERIFY(window->isVisible());
    }

private:
    SessionRoadApplication* m_App;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSecondStart, SessionRoadApplication>(argc, argv, {},
        { QByteArrayLiteral("--disable-breakpad"), QByteArrayLiteral("--kelo:fromCommandLine"),
            QByteArrayLiteral("--KELO:ignored"), QByteArrayLiteral("tel:+15550001") });
}

#include "tst_second_start.moc"
