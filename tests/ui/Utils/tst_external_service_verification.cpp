// The address verification against a scripted HTTP service on 127.0.0.1: the session request,
// the page handed to the browser, the status stream, its bounded re-polls, and that the password
// goes into no address and no log.

#include "Dialogs/message_window.h"
#include "Utils/external_service_verification.h"
#include "http_script_server.h"
#include "message_boxes.h"
#include "stderr_capture.h"

#include "qor/core/logging/apache_logger.h"

#include <QApplication>
#include <QAuthenticator>
#include <QtTest>

using TestSupport::StderrCapture;

namespace {
// A reply that only carries an address, for the authentication decision.
class AddressOnlyReply : public QNetworkReply
{
public:
    // No network manager is involved: the address is set by hand, and authenticationRequired() can
    // then be called with this reply directly.
    explicit AddressOnlyReply(const QUrl& url)
    {
        setUrl(url);
        open(QIODevice::ReadOnly);
    }
    void abort() override { }
    // This function and abort() are pure virtual in the base classes, so both need a body. -1
    // means there is nothing to read.
    qint64 readData(char*, qint64) override { return -1; }
};

const QString kUser = QStringLiteral("ann");
// The password and the token are unusual texts, so finding one in a header, an address or the log
// can't be chance.
const QString kPassword = QStringLiteral("Pw-Secret-8812");
const QByteArray kToken = "Tok-Secret-5531";

// The pieces of the body stay a list, so that a row can split one JSON object over two of them.
HttpScriptServer::Reply body(const QList<QByteArray>& chunks, int status = 200)
{
    HttpScriptServer::Reply reply;
    reply.chunks = chunks;
    reply.status = status;
    return reply;
}
} // namespace

// Runs a fresh ExternalServiceVerification against a fresh scripted server in each test. The path
// is the same throughout: update() asks /session, the reply names a page to open and a status
// address, and the /status replies decide the outcome. Tests queue the replies before the step
// that sends the requests, then count signals, requests and opened pages. The page opener only
// records addresses, so no browser starts.
class TestExternalServiceVerification : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<HttpScriptServer> m_Http;
    QScopedPointer<Utils::ExternalServiceVerification> m_Verification;
    QList<QUrl> m_Opened;

    // Queues the session reply. Without a redirect the page is the server's own /page. The token
    // then stands in the page address, the status address and a field of its own, so the log check
    // covers these three places.
    void enqueueSession(const QString& redirect = QString())
    {
        const QString page
            = redirect.isEmpty() ? m_Http->url(QStringLiteral("/page?t=") + QString::fromLatin1(kToken)) : redirect;
        const QByteArray json = "{\"redirect_url\":\"" + page.toUtf8() + "\",\"status_url\":\""
            + m_Http->url(QStringLiteral("/status?t=") + QString::fromLatin1(kToken)).toUtf8() + "\",\"token\":\""
            + kToken + "\"}";
        m_Http->enqueue(QStringLiteral("/session"), body({ json }));
    }

private slots:
    void initTestCase()
    {
        // The log is mirrored to stderr so the test can read what was written.
        Qor::Core::Logging::ApacheLogger::setMirrorToStderr(true);
    }
    void init()
    {
        m_Http.reset(new HttpScriptServer);
        QVERIFY(m_Http->listen());
        m_Opened.clear();
        m_Verification.reset(new Utils::ExternalServiceVerification);
        m_Verification->setUrl(m_Http->url(QStringLiteral("/session")));
        m_Verification->setCredentials(kUser, kPassword);
        // Five milliseconds between polls keep the tests with several polls short.
        m_Verification->setPollDelayMs(5);
        // The opener notes the address in m_Opened, which init() empties first, so its size is the
        // number of pages opened by the current test.
        m_Verification->setPageOpener([this](const QUrl& url) { m_Opened << url; });
    }
    void cleanup()
    {
        // The helper goes before the server, so that it is never left running against a server
        // that is already gone.
        m_Verification.reset();
        m_Http.reset();
        TestSupport::closeMessageWindows();
    }

    void undecidedStreamIsPolledAgainThenSucceeds_data()
    {
        QTest::addColumn<bool>("inQuery");
        QTest::newRow("user in query") << true;
        QTest::newRow("user in address") << false;
    }
    void undecidedStreamIsPolledAgainThenSucceeds()
    {
        QFETCH(bool, inQuery);
        m_Verification->setCredentialsInQuery(inQuery);
        enqueueSession();
        // Code 2 leaves the matter open and code 0 means success, so exactly two status requests
        // are expected below.
        m_Http->enqueue(QStringLiteral("/status"), body({ "{\"statusCode\":2}" }));
        m_Http->enqueue(QStringLiteral("/status"), body({ "{\"statusCode\":0}" }));
        QSignalSpy ok(m_Verification.data(), &Utils::ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(m_Verification.data(), &Utils::ExternalServiceVerification::verificationFailed);

        QByteArray log;
        {
            // Standard error is captured only inside this block, so the text has to be taken
            // before the block ends.
            StderrCapture capture;
            m_Verification->update();
            // The wait box is there as soon as update() returns, before a reply has been handled.
            QVERIFY(m_Verification->waitDialog());
            QTRY_COMPARE(ok.count(), 1);
            log = capture.text();
        }
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_Http->count(QStringLiteral("/session")), 1);
        QCOMPARE(m_Http->count(QStringLiteral("/status")), 2);
        QTRY_VERIFY(!m_Verification->waitDialog());

        // Both requests carry the two headers.
        for (const QByteArray& head : m_Http->heads()) {
            QVERIFY2(head.contains("Accept: application/json"), head.constData());
            QVERIFY(head.contains("User-Agent: "));
            // Neither form of passing the user may add a login header: the user name belongs in
            // the page address only.
            QVERIFY(!head.contains("Authorization"));
            QVERIFY(!head.contains(kPassword.toUtf8()));
        }

        QCOMPARE(m_Opened.size(), 1);
        const QUrl page = m_Opened.first();
        QCOMPARE(page.path(), QStringLiteral("/page"));
        // Searches the whole address, query included. The next check looks at the password part of
        // the user information.
        QVERIFY(!page.toString().contains(kPassword));
        QVERIFY(page.password().isEmpty());
        // The user is either the query item username=ann or the part before the at sign in the
        // address.
        if (inQuery)
            QCOMPARE(QUrlQuery(page).queryItemValue(QStringLiteral("username")), kUser);
        else
            QCOMPARE(page.userName(), kUser);

        QVERIFY(log.contains("Status Received: 0")); // the log was read
        QVERIFY(!log.contains(kPassword.toUtf8()));
        QVERIFY2(!log.contains(kToken), log.constData());
    }

    void streamDecisions_data()
    {
        QTest::addColumn<QList<QByteArray>>("firstStream");
        QTest::addColumn<QList<QByteArray>>("secondStream");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("statusRequests");
        // Code 1 is a final failure, so one status request is enough and no second stream is
        // queued.
        QTest::newRow("fail 1") << QList<QByteArray> { "{\"statusCode\":1}" } << QList<QByteArray> {} << false << 1;
        QTest::newRow("fail 30") << QList<QByteArray> { "{\"statusCode\":30}" } << QList<QByteArray> {} << false << 1;
        // Joined, the two pieces would read as code 0, a success. They count as no decision, so a
        // second poll follows, and its code 5 ends in failure after two requests.
        QTest::newRow("split object is no decision") << QList<QByteArray> { "{\"statusC", "ode\":0}" }
                                                     << QList<QByteArray> { "{\"statusCode\":5}" } << false << 2;
        // A missing code must not be read as 0, since 0 means success. The success here comes from
        // the second stream.
        QTest::newRow("no code is no decision")
            << QList<QByteArray> { "{\"other\":1}" } << QList<QByteArray> { "{\"statusCode\":0}" } << true << 2;
    }
    void streamDecisions()
    {
        QFETCH(QList<QByteArray>, firstStream);
        QFETCH(QList<QByteArray>, secondStream);
        QFETCH(bool, success);
        QFETCH(int, statusRequests);
        enqueueSession();
        m_Http->enqueue(QStringLiteral("/status"), body(firstStream));
        if (!secondStream.isEmpty())
            m_Http->enqueue(QStringLiteral("/status"), body(secondStream));
        QSignalSpy ok(m_Verification.data(), &Utils::ExternalServiceVerification::verificationSuccessful);
        QSignalSpy failed(m_Verification.data(), &Utils::ExternalServiceVerification::verificationFailed);
        m_Verification->update();
        // Waits for either signal, so a wrong outcome shows at the next check and not as a
        // timeout.
        QTRY_COMPARE(ok.count() + failed.count(), 1);
        QCOMPARE(ok.count(), success ? 1 : 0);
        QTest::qWait(100); // the ended stream must not start another poll: the poll timer is the helper's own
        QCOMPARE(m_Http->count(QStringLiteral("/status")), statusRequests);
        QCOMPARE(ok.count() + failed.count(), 1);
    }

    void repollsAreBoundedAndPaced()
    {
        enqueueSession();
        // Five more replies are queued than may be asked for, so it is the helper's own limit that
        // ends the polling and not an empty queue.
        for (int i = 0; i < Utils::ExternalServiceVerification::kMaxStatusPolls + 5; ++i)
            m_Http->enqueue(QStringLiteral("/status"), body({ "{\"statusCode\":2}" }));
        QSignalSpy failed(m_Verification.data(), &Utils::ExternalServiceVerification::verificationFailed);
        m_Verification->update();
        // The limit is generous because kMaxStatusPolls requests with their pauses have to fit
        // into it.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
        QTest::qWait(200); // longer than a poll interval of the helper's own timer: no poll after the last
        // Exact in both directions: stopping early fails here just as one poll too many does.
        QCOMPARE(m_Http->count(QStringLiteral("/status")), Utils::ExternalServiceVerification::kMaxStatusPolls);
        QCOMPARE(failed.count(), 1);
    }

    // QTest calls this function before init() has made a server for the row, so the rows carry the
    // words STATUS and PAGE. badSessionReplies() puts the live addresses in their place.
    void badSessionReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("not json") << QByteArray("<html>oops</html>");
        // The status address is good here, so the refusal can only come from the page's scheme.
        QTest::newRow("file page") << QByteArray("{\"redirect_url\":\"file:///etc/passwd\",\"status_url\":\"STATUS\"}");
        QTest::newRow("script page") << QByteArray(
            "{\"redirect_url\":\"javascript:alert(1)\",\"status_url\":\"STATUS\"}");
        // The page is good and only the status address is bad. Since no page may be opened, both
        // addresses have to be checked before the page is handed over.
        QTest::newRow("file status") << QByteArray("{\"redirect_url\":\"PAGE\",\"status_url\":\"file:///etc/passwd\"}");
    }
    void badSessionReplies()
    {
        QFETCH(QByteArray, reply);
        reply.replace("STATUS", m_Http->url(QStringLiteral("/status")).toUtf8());
        reply.replace("PAGE", m_Http->url(QStringLiteral("/page")).toUtf8());
        m_Http->enqueue(QStringLiteral("/session"), body({ reply }));
        QSignalSpy failed(m_Verification.data(), &Utils::ExternalServiceVerification::verificationFailed);
        m_Verification->update();
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(m_Opened.isEmpty());
        QCOMPARE(m_Http->count(QStringLiteral("/status")), 0);
    }

    // The 401 makes Qt ask for credentials. The service is reached over plain http, so the helper
    // must leave the question unanswered.
    void plainHttpChallengeGetsNoCredentials()
    {
        HttpScriptServer::Reply challenge = body({ "{}" }, 401);
        challenge.extraHeaders = "WWW-Authenticate: Basic realm=\"x\"\r\n";
        m_Http->enqueue(QStringLiteral("/session"), challenge);
        QSignalSpy failed(m_Verification.data(), &Utils::ExternalServiceVerification::verificationFailed);
        m_Verification->update();
        // At least one and not exactly one, because the request might be sent again. What counts
        // is that none of them carries a login.
        QTRY_VERIFY(m_Http->count(QStringLiteral("/session")) >= 1);
        QTest::qWait(200); // a real HTTP server: time for a retry with credentials, were one sent
        for (const QByteArray& head : m_Http->heads())
            QVERIFY(!head.contains("Authorization"));
        // A network error while fetching the session leaves the wait box to the user.
        QVERIFY(m_Verification->waitDialog());
        QCOMPARE(failed.count(), 0);
        // The signal stands in for the user closing the box. Only this reports the failure and
        // takes the state back to None.
        emit m_Verification->waitDialog()->messageRejected(false);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(m_Verification->state(), Utils::ExternalServiceVerification::None);
    }

    void credentialsOnlyForTheServiceOverHttps_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("answered");
        // The capitals check that the host is compared without regard to case, as host names are.
        QTest::newRow("service over https") << "https://SVC.example.com/status" << true;
        QTest::newRow("service over http") << "http://svc.example.com/status" << false;
        QTest::newRow("other host") << "https://evil.example.net/status" << false;
        // The address begins with the service's host name but belongs to another domain, so a
        // comparison of the beginning alone would wrongly answer it.
        QTest::newRow("sub-domain") << "https://svc.example.com.evil.net/" << false;
    }
    void credentialsOnlyForTheServiceOverHttps()
    {
        QFETCH(QString, address);
        QFETCH(bool, answered);
        // Replaces the local address from init() with one over https. Nothing is sent: the
        // decision is asked for directly below.
        m_Verification->setUrl(QStringLiteral("https://svc.example.com/session"));
        AddressOnlyReply reply { QUrl(address) };
        QAuthenticator authenticator;
        m_Verification->authenticationRequired(&reply, &authenticator);
        // An authenticator that was left alone has an empty user and password, which is how a
        // refusal shows.
        QCOMPARE(authenticator.user(), answered ? kUser : QString());
        QCOMPARE(authenticator.password(), answered ? kPassword : QString());
    }

    void confirmBoxAndCancel()
    {
        QSignalSpy failed(m_Verification.data(), &Utils::ExternalServiceVerification::verificationFailed);
        QSignalSpy ok(m_Verification.data(), &Utils::ExternalServiceVerification::verificationSuccessful);
        // start() only puts up the question. The session request waits for the user's consent.
        m_Verification->start();
        QVERIFY(m_Verification->confirmDialog());
        m_Verification->update(); // still confirming: ignored
        QVERIFY(!m_Verification->waitDialog());
        QCOMPARE(m_Http->requests().size(), 0);

        // Queued before the box is accepted, because accepting it starts the session request.
        enqueueSession();
        // Code 2 decides nothing, so the verification is still waiting for a status when it is
        // cancelled.
        m_Http->enqueue(QStringLiteral("/status"), body({ "{\"statusCode\":2}" }));
        emit m_Verification->confirmDialog()->messageAccepted(false);
        QVERIFY(m_Verification->waitDialog());
        QTRY_COMPARE(m_Verification->state(), Utils::ExternalServiceVerification::WaitingStatus);
        // Cancelling counts as a failure, reported once, and brings the state back to None.
        emit m_Verification->waitDialog()->messageRejected(false);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ok.count(), 0);
        QCOMPARE(m_Verification->state(), Utils::ExternalServiceVerification::None);

        // Empty service address: nothing is shown.
        Utils::ExternalServiceVerification empty;
        // This helper was given no address, unlike the one from init(), so start() has nothing to
        // ask about.
        empty.start();
        QVERIFY(!empty.confirmDialog());
    }
};

QTEST_MAIN(TestExternalServiceVerification)
#include "tst_external_service_verification.moc"
