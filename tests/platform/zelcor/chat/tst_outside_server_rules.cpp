// The rules an outside chat server is held to before anything is sent: when a stream may go
// without TLS, and which links to shared files may be fetched.

#include "controllers/link_download.h"
#include "sessions/outside_server_sign_in.h"

#include <QtTest>

using Zelcor::Controllers::LinkDownload;
using Zelcor::Sessions::OutsideServerSignIn;
using Zelcor::Simulation::XmppServerSetup;

// Qt Test runs a slot once per row of its _data partner, so a new case needs only a new row. The
// slots ask for decisions and a finished configuration; they start no sign-in and no download.
class TestOutsideServerRules : public QObject
{
    Q_OBJECT
private slots:
    void plainStreamOnlyToAMarkedLoopbackHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("tls");
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<bool>("plainStream");
        QTest::addColumn<bool>("plainLinks");
        QTest::newRow("marked loopback address, no TLS") << "127.0.0.1"
                                                         << "none" << true << true << true;
        QTest::newRow("marked localhost, no TLS") << "localhost"
                                                  << "none" << true << true << true;
        QTest::newRow("marked IPv6 loopback, no TLS") << "::1"
                                                      << "none" << true << true << true;
        QTest::newRow("marked loopback, TLS required") << "127.0.0.1"
                                                       << "required" << true << false << true;
        QTest::newRow("loopback not marked") << "127.0.0.1"
                                             << "none" << false << false << false;
        QTest::newRow("marked, but another machine") << "chat.example.org"
                                                     << "none" << true << false << false;
        // This row fails if the host is ever compared by its beginning instead of as a whole.
        QTest::newRow("marked, but a name that only starts like it") << "localhost.example.org"
                                                                     << "none" << true << false << false;
    }
    void plainStreamOnlyToAMarkedLoopbackHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, tls);
        QFETCH(bool, loopback);
        QFETCH(bool, plainStream);
        QFETCH(bool, plainLinks);
        XmppServerSetup setup;
        setup.host = host;
        setup.tls = tls;
        setup.loopback = loopback;
        const OutsideServerSignIn signIn(setup);
        QCOMPARE(signIn.allowsPlainStream(), plainStream);
        QCOMPARE(signIn.allowsPlainLinks(), plainLinks);
        const QXmppConfiguration configuration = signIn.configuration(
            QStringLiteral("anna@chat.example"), QStringLiteral("velmora"), QStringLiteral("pw"));
        // The expected mode follows from plainStream, so the table needs no column for it. A
        // refused plain stream must end in TLSRequired, not in a mode that merely prefers TLS.
        QCOMPARE(configuration.streamSecurityMode(),
            plainStream ? QXmppConfiguration::TLSDisabled : QXmppConfiguration::TLSRequired);
        // Holds for every row: being marked as loopback must not turn certificate errors off.
        QCOMPARE(configuration.ignoreSslErrors(), false);
        QCOMPARE(configuration.domain(), QStringLiteral("chat.example"));
        QCOMPARE(configuration.user(), QStringLiteral("anna"));
        // SCRAM proves knowledge of the password without sending it, which matters most in the
        // rows where the stream has no TLS.
        QVERIFY(configuration.saslAuthMechanism().startsWith(QLatin1String("SCRAM-")));
    }

    void linksToSharedFiles_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("plainHost");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://upload.chat.example/f/1/plan.pdf"
                               << "" << true;
        QTest::newRow("http without a plain host") << "http://upload.chat.example/f/plan.pdf"
                                                   << "" << false;
        // plainHost holds no port, yet the link with port 5280 matches, so only the host part
        // counts.
        QTest::newRow("http to the plain host") << "http://127.0.0.1:5280/f/plan.pdf"
                                                << "127.0.0.1" << true;
        QTest::newRow("http to another host") << "http://10.0.0.9/f/plan.pdf"
                                              << "127.0.0.1" << false;
        // plainHost is filled here to show that it opens http only, not other schemes.
        QTest::newRow("file link") << "file:///etc/passwd"
                                   << "127.0.0.1" << false;
        QTest::newRow("ftp") << "ftp://upload.chat.example/plan.pdf"
                             << "" << false;
        QTest::newRow("credentials in the link") << "https://user:pw@upload.chat.example/plan.pdf"
                                                 << "" << false;
        // After the third slash the path begins, so QUrl reports an empty host. The https scheme
        // alone must not be enough.
        QTest::newRow("no host") << "https:///plan.pdf"
                                 << "" << false;
    }
    void linksToSharedFiles()
    {
        QFETCH(QString, link);
        QFETCH(QString, plainHost);
        QFETCH(bool, allowed);
        QCOMPARE(LinkDownload::isAllowedLink(QUrl(link), plainHost), allowed);
    }
};

QTEST_MAIN(TestOutsideServerRules)
#include "tst_outside_server_rules.moc"
