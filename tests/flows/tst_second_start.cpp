// Second-start messages and the process's own command line: activation, messages of the
// messenger integration, one piece per argument of the second start, product and meeting links,
// telephone links (arguments that start with "tel:" or "callto:") that wait for a session only
// with automatic sign-in, messages kept out of the log, and one "Invalid Link" box for several.

#include "session_fixture.h"
#include "settle.h"

#include "application_test.h"
#include "log_tail.h"
#include "message_boxes.h"

#include "Dialogs/message_window.h"
#include "Utils/kelo_url_handler.h"
#include "argument_list_frame.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;

namespace {

const QString invalidLink = QStringLiteral("Invalid Link");
// The product link each case opens first, so a case that opens none leaves this one.
const QString unchangedLink = QStringLiteral("baseline");

QString keloLink(SessionRoadApplication* application)
{
    return application->keloUrlHandler() ? application->keloUrlHandler()->url() : QString();
}

// What a second start with these arguments after the program path sends.
QString secondStart(const QStringList& arguments)
{
    return SingleApp::encodeArgumentList(QStringList { QStringLiteral("velmora") } + arguments);
}

// A product link that opens a room when it is a link of its own.
const QString roomPayload = QString::fromLatin1(QByteArray(R"(chat="team@conference.velmora.test")").toBase64());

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
        m_App->onMessageReceived(secondStart({ QStringLiteral("tel:+15550002") }));
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
    }

    void eachArgumentIsOnePiece_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kelo");
        QTest::addColumn<QString>("telephone");
        const QString unchanged = unchangedLink;
        QTest::newRow("tel") << secondStart({ "tel:+15550003" }) << unchanged << "tel:+15550003";
        QTest::newRow("tel and an option")
            << secondStart({ "tel:+15550004", "--disable-breakpad" }) << unchanged << "tel:+15550004";
        QTest::newRow("tel with blanks inside")
            << secondStart({ " tel:+1 555 0005 " }) << unchanged << "tel:+1 555 0005";
        QTest::newRow("callto") << secondStart({ "callto:ann@velmora.test" }) << unchanged << "callto:ann@velmora.test";
        QTest::newRow("two product links") << secondStart({ "--kelo:one", "--kelo:two" }) << "two" << QString();
        QTest::newRow("product link in capitals") << secondStart({ "--KELO:upper" }) << "upper" << QString();
        QTest::newRow("product link trimmed") << secondStart({ "--kelo:  spaced  " }) << "spaced" << QString();
        QTest::newRow("link and tel as two arguments") << secondStart({ "--kelo:both", "tel:+15550008" }) << "both"
                                                       << "tel:+15550008";
        // One argument is one piece, whatever "--" or blanks it holds: the link handler judges it whole.
        QTest::newRow("link and tel in one argument")
            << secondStart({ "--kelo:both tel:+15550008" }) << "both tel:+15550008" << QString();
        QTest::newRow("call behind a link")
            << secondStart({ "--kelo:QUFB--tel:5551234" }) << "QUFB--tel:5551234" << QString();
        QTest::newRow("room behind a link")
            << secondStart({ "--kelo:QUFB--kelo:" + roomPayload }) << "QUFB--kelo:" + roomPayload << QString();
        QTest::newRow("link behind a call")
            << secondStart({ "tel:+15550009--kelo:x" }) << unchanged << "tel:+15550009--kelo:x";
        QTest::newRow("lync with tel") << secondStart({ "/lync", "tel:+15550006" }) << unchanged << QString();
        QTest::newRow("lync inside a link") << secondStart({ "--kelo:x/lync" }) << unchanged << QString();
        QTest::newRow("meeting link") << secondStart({ "--dalvio:room" }) << unchanged << QString();
        // A telephone link is an argument that starts with its prefix, as on the own command line.
        QTest::newRow("program path holding tel:")
            << SingleApp::encodeArgumentList({ "/opt/hotel:suite/velmora" }) << unchanged << QString();
        QTest::newRow("tel: inside an argument")
            << secondStart({ "/home/ann/hotel:5551234" }) << unchanged << QString();
        QTest::newRow("callto: inside an argument") << secondStart({ "xcallto:ann" }) << unchanged << QString();
        QTest::newRow("empty") << QString() << unchanged << QString();
        QTest::newRow("hyphens only") << secondStart({ "--", "---", "----" }) << unchanged << QString();
        QTest::newRow("not a prefix") << secondStart({ "xactivate!", "--keloo:x" }) << unchanged << QString();
        QTest::newRow("arguments joined with blanks") << "velmora --kelo:x tel:+15550010" << unchanged << QString();
        QTest::newRow("cut frame") << secondStart({ "--kelo:x" }).chopped(1) << unchanged << QString();
    }

    void eachArgumentIsOnePiece()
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
        m_App->onMessageReceived(secondStart({ QStringLiteral("--kelo:baseline") }));
        m_App->clearPendingTelephoneLink();

        TestSupport::LogTail log;
        m_App->onMessageReceived(message);
        QCOMPARE(keloLink(m_App), kelo);
        QCOMPARE(m_App->pendingTelephoneLink(), telephone);
        // The message's own record leaves its links (rooms, numbers) out.
        const QStringList records = log.records().filter(QStringLiteral("Message from a second start"));
        QVERIFY(!records.isEmpty());
        for (const QString& record : records) {
            QVERIFY2(telephone.isEmpty() || !record.contains(telephone), qPrintable(record));
            QVERIFY2(kelo == unchangedLink || !record.contains(kelo), qPrintable(record));
        }
    }

    void linkWithAnotherInsideOpensNothing_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("call") << QStringLiteral("QUFB--tel:5551234");
        QTest::newRow("room") << QStringLiteral("QUFB--kelo:") + roomPayload;
    }
    void linkWithAnotherInsideOpensNothing()
    {
        // The room link alone has a room; with another link in front it is no link at all.
        QVERIFY(!Utils::KeloUrlHandler::parsePayload(roomPayload).isEmpty());
        QFETCH(QString, link);
        QString error;
        QVERIFY(Utils::KeloUrlHandler::parsePayload(link, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void keptTelephoneLinkIsHandledLastWhenTheSessionOpens()
    {
        QVERIFY(loginHandler(m_App)->isAutoLoginEnabled());
        m_App->clearPendingTelephoneLink();
        m_App->onMessageReceived(secondStart({ QStringLiteral("tel:not-a-number") }));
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
        m_App->onMessageReceived(secondStart({ QStringLiteral("tel:+15550007") }));
        QCOMPARE(m_App->pendingTelephoneLink(), QStringLiteral("tel:+15550007"));
        QVERIFY(signIn(m_App));
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
    }

    void invalidLinksShowOneBox()
    {
        QVERIFY(m_App->currentSession());
        m_App->onMessageReceived(secondStart({ QStringLiteral("tel:abc") }));
        m_App->onMessageReceived(secondStart({ QStringLiteral("callto:a b") }));
        m_App->onMessageReceived(
            secondStart({ QStringLiteral("tel:x"), QStringLiteral("--y"), QStringLiteral("callto:") }));
        QTRY_COMPARE(messageWindows(invalidLink).size(), 1);
        QVERIFY(TestSupport::settle());
        QCOMPARE(messageWindows(invalidLink).size(), 1);
        QVERIFY(m_App->pendingTelephoneLink().isEmpty());

        // Once the box is closed, the next invalid link has a box again.
        QVERIFY(clickButton(messageWindows(invalidLink).first(), QStringLiteral("OK")));
        m_App->onMessageReceived(secondStart({ QStringLiteral("tel:abc") }));
        QTRY_COMPARE(messageWindows(invalidLink).size(), 1);
    }

    void messengerMessagesAreIgnoredWhileSignedIn()
    {
        m_App->onMessageReceived(secondStart({ QStringLiteral("/lync"), QStringLiteral("tel:abc") }));
        QVERIFY(TestSupport::settle());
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
