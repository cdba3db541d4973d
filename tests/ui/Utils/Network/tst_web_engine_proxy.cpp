// The Advanced page's proxy choice applied to the program's network access, against a proxy on
// loopback: the program's own requests go to the web proxy (secure ones to the secure web proxy)
// or straight to the server, the proxy's credentials come from the credential store, and the web
// engine's pages go through the web proxy too.

#include "loopback_proxy.h"
#include "startup.h"

#include "Dialogs/message_window.h"
#include "Utils/Network/application_proxy.h"
#include "Utils/external_service_verification.h"
#include "libqml/utils/qml_helper.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QApplication>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using Utils::Network::ApplicationProxy;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

namespace {
// In milliseconds. Pages rendered by the web engine get three times the 10000 allowed for the
// program's plain requests.
const int PageTimeout = 30000;
}

// The two proxies listen for the whole run and are shared by all tests. A test stores the proxy
// settings, applies them, makes a request and then reads from the proxies' records which way it
// went. Demanded credentials outlast a test unless it lifts them, because init() does not reset
// them.
class TestWebEngineProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        // Both setting files are moved into the temporary folder before a test writes to them, so
        // the run works on its own files.
        Zelcor::Setting::Settings::setPath(SettingKey::Proxy, m_Folder.path());
        Zelcor::Setting::Settings::setPath(SettingKey::Application, m_Folder.path());
    }

    void init()
    {
        // Runs before every test and every data row. The checks look at the first recorded line,
        // so a request left from an earlier row would be taken for the current one.
        m_Web.clear();
        m_Secure.clear();
        QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Proxy));
    }

    void requestsFollowTheChosenProxy_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("secureProxy");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("webProxySees");
        // An empty expectation in either of the last two columns means that this proxy must see no
        // request.
        QTest::addColumn<QString>("secureProxySees");
        // %1 is the web proxy's own port: without a proxy the request goes straight to it.
        QTest::newRow("client proxy") << int(ApplicationProxy::ClientProxy) << true
                                      << "http://verify.velmora.test/status?id=7"
                                      << "GET http://verify.velmora.test/status?id=7 HTTP/1.1"
                                      << "";
        // For https the client first asks the proxy for a tunnel. That line names only host and
        // port, so the path /status does not appear in it.
        QTest::newRow("client proxy, secure request")
            << int(ApplicationProxy::ClientProxy) << true << "https://verify.velmora.test/status"
            << ""
            << "CONNECT verify.velmora.test:443 HTTP/1.1";
        QTest::newRow("client proxy without a secure one")
            << int(ApplicationProxy::ClientProxy) << false << "https://verify.velmora.test/status"
            << "CONNECT verify.velmora.test:443 HTTP/1.1"
            << "";
        // A request to a server names just the path, while one to a proxy names the full address.
        // The line therefore shows that no proxy was used, although the same listener receives it.
        QTest::newRow("no proxy") << int(ApplicationProxy::NoProxy) << true << "http://127.0.0.1:%1/direct"
                                  << "GET /direct HTTP/1.1"
                                  << "";
    }

    void requestsFollowTheChosenProxy()
    {
        QFETCH(int, mode);
        QFETCH(bool, secureProxy);
        QFETCH(QString, address);
        QFETCH(QString, webProxySees);
        QFETCH(QString, secureProxySees);
        storeProxies(mode, secureProxy);
        ApplicationProxy::apply(nullptr);

        Utils::ExternalServiceVerification verification;
        // Only the "no proxy" address holds %1; the others pass through unchanged.
        verification.startWaitingStatus(QString(address).replace(QLatin1String("%1"), QString::number(m_Web.port())));
        // value(0) is an empty string until the first request arrives, so polling it is fine.
        if (!webProxySees.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(m_Web.requestLines().value(0), webProxySees, 10000);
        if (!secureProxySees.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(m_Secure.requestLines().value(0), secureProxySees, 10000);
        // Each row expects exactly one proxy to be used, and this checks the other. In the secure
        // row webProxySees is empty, so the web proxy must have recorded nothing.
        QVERIFY(webProxySees.isEmpty() ? m_Web.requestLines().isEmpty() : m_Secure.requestLines().isEmpty());
    }

    // Credentials typed for the proxy in one run are sealed in the credential store; the next run
    // (a new store and proxy factory over the same files) sends them when the proxy asks.
    void theProxysCredentialsComeFromTheStore()
    {
        m_Web.requireCredentials(QStringLiteral("ann"), QStringLiteral("s3cret"));
        storeProxies(ApplicationProxy::ClientProxy, false);
        {
            // The inner block ends the first run: its factory and store are destroyed here, and
            // only the files carry over. The store is attached before the credentials are set, so
            // that they reach it.
            Zelcor::Utils::Credentials::CredentialsManager store(encryptedFile(), plainFile());
            QVERIFY(store.load());
            Zelcor::NetworkProxy::SessionProxyFactory firstRun;
            firstRun.setCredentialsStore(&store);
            firstRun.setCredentials(QStringLiteral("ann"), QStringLiteral("s3cret"), QStringLiteral("127.0.0.1"));
        }
        QFile sealed(encryptedFile());
        QVERIFY(sealed.open(QIODevice::ReadOnly));
        // The password must not be readable in the file as plain text.
        QVERIFY(!sealed.readAll().contains("s3cret"));

        Zelcor::Utils::Credentials::CredentialsManager store(encryptedFile(), plainFile());
        QVERIFY(store.load());
        Zelcor::NetworkProxy::SessionProxyFactory nextRun;
        nextRun.setCredentialsStore(&store);
        ApplicationProxy::apply(&nextRun);
        Utils::ExternalServiceVerification verification;
        verification.startWaitingStatus(QStringLiteral("http://verify.velmora.test/status"));
        // The count rises only for a request whose header matches, so a first attempt answered
        // with 407 does not satisfy this.
        QTRY_VERIFY_WITH_TIMEOUT(m_Web.authorizedRequests() >= 1, 10000);
        // The web proxy is shared with the tests that follow, which expect it to ask for nothing.
        m_Web.requireCredentials(QString(), QString());
    }

    void webPagesGoThroughTheWebProxy()
    {
        storeProxies(ApplicationProxy::ClientProxy, true);
        ApplicationProxy::apply(nullptr);
        QQuickView view;
        QFile document(m_Folder.filePath(QStringLiteral("page.qml")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        // Names under .test are reserved for testing and belong to no real site, so the page can
        // only come from the proxy.
        document.write("import QtQuick 2.15\nimport QtWebEngine 1.10\n"
                       "WebEngineView { width: 400; height: 300; url: \"http://ostrel.velmora.test/page\" }\n");
        document.close();
        view.setSource(QUrl::fromLocalFile(document.fileName()));
        // The root object is null when the QML could not be loaded, for instance because of a
        // missing module.
        QVERIFY(view.rootObject());
        view.show();
        // Compares the first request only, since the engine may send further ones of its own.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_Web.requestLines().value(0), QString("GET http://ostrel.velmora.test/page HTTP/1.1"), PageTimeout);
        // The title comes from the page LoopbackProxy::answer() writes, which proves that the
        // reply made it back and not just that the request went out.
        QTRY_COMPARE_WITH_TIMEOUT(view.rootObject()->property("title").toString(), QString("proxied"), PageTimeout);
        QVERIFY(m_Secure.requestLines().isEmpty());
    }

    // A proxy that asks a web page for credentials gets those of the credential store, once: with
    // wrong ones the proxy's refusal stands, after one more request, instead of a loop of answers.
    void webPagesAnswerTheProxysChallengeOnce_data()
    {
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<bool>("loads");
        // The engine keeps credentials the proxy took for the rest of the run: the right ones last.
        QTest::newRow("none stored") << QString() << false;
        QTest::newRow("wrong credentials") << QStringLiteral("wrong") << false;
        QTest::newRow("right credentials") << QStringLiteral("s3cret") << true;
    }

    void webPagesAnswerTheProxysChallengeOnce()
    {
        QFETCH(QString, storedPassword);
        QFETCH(bool, loads);
        m_Web.requireCredentials(QStringLiteral("ann"), QStringLiteral("s3cret"));
        // A failed check returns from the function at once; the guard lifts the demand on that
        // path as well.
        auto ask = qScopeGuard([this] { m_Web.requireCredentials(QString(), QString()); });
        storeProxies(ApplicationProxy::ClientProxy, false);
        Zelcor::NetworkProxy::SessionProxyFactory credentials;
        if (!storedPassword.isEmpty())
            credentials.setCredentials(QStringLiteral("ann"), storedPassword, QStringLiteral("127.0.0.1"));
        ApplicationProxy::apply(&credentials);

        QQuickView view;
        QML::QmlHelper helper;
        view.rootContext()->setContextProperty(QStringLiteral("qmlHelper"), &helper);
        // The row's name gives each row an address of its own. The checks below count by the
        // common part "/challenge-", which leaves out other requests of the engine.
        const QString address = QStringLiteral("http://ostrel.velmora.test/challenge-%1").arg(QTest::currentDataTag());
        // Initial properties are applied while the root object is being created, so they have to
        // be set before setSource().
        view.setInitialProperties({ { QStringLiteral("url"), QUrl(address) } });
        view.setSource(QUrl(QStringLiteral("qrc:/modules/Quorvel/Controls/WebView/LoaderWebEnginePage.qml")));
        QVERIFY(view.rootObject());
        view.show();
        if (loads) {
            QTRY_COMPARE_WITH_TIMEOUT(view.rootObject()->property("title").toString(), QString("proxied"), PageTimeout);
            QVERIFY(m_Web.authorizedRequests() >= 1);
            return;
        }
        // The page ends with the proxy's refusal: one request without credentials, one with the
        // wrong ones, and no more.
        const int asked = storedPassword.isEmpty() ? 1 : 2;
        QTRY_COMPARE_WITH_TIMEOUT(
            m_Web.requestLines().filter(QStringLiteral("/challenge-")).size(), asked, PageTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!view.rootObject()->property("loading").toBool(), PageTimeout);
        // The polling above stops as soon as the count fits, which a loop of answers would also
        // reach in passing. After another second a further request would show in the second count.
        QTest::qWait(1000);
        QCOMPARE(m_Web.requestLines().filter(QStringLiteral("/challenge-")).size(), asked);
        QVERIFY(view.rootObject()->property("title").toString() != QLatin1String("proxied"));
        // Wrong credentials are sent but do not match the expected header, so they are not
        // counted.
        QCOMPARE(m_Web.authorizedRequests(), 0);
    }

private:
    // Writes the settings that ApplicationProxy::apply() is to put into effect, so it comes first
    // in each test. The ports are known only at run time, because the proxies listen on whichever
    // were free. Without a secure proxy its server and port are stored as empty strings, which
    // also overwrites earlier values.
    void storeProxies(int mode, bool secureProxy)
    {
        Zelcor::Setting::Settings proxy(SettingKey::Proxy);
        proxy.setValue(Keys::ProxyMode, mode);
        proxy.setValue(Keys::ProxyServer, QStringLiteral("127.0.0.1"));
        proxy.setValue(Keys::ProxyPort, QString::number(m_Web.port()));
        proxy.setValue(Keys::SecureProxyServer, secureProxy ? QStringLiteral("127.0.0.1") : QString());
        proxy.setValue(Keys::SecureProxyPort, secureProxy ? QString::number(m_Secure.port()) : QString());
    }
    // Fixed names in the shared folder, so a second store opens the files the first one left.
    QString encryptedFile() const { return m_Folder.filePath(QStringLiteral("credentials_encrypted.db")); }
    QString plainFile() const { return m_Folder.filePath(QStringLiteral("credentials.dat")); }

    QTemporaryDir m_Folder;
    // Two separate listeners, each with its own port and records, let a test tell which proxy a
    // request chose.
    LoopbackProxy m_Web;
    LoopbackProxy m_Secure;
};

int main(int argc, char** argv)
{
    // The order matters: this step comes before the application object exists and the web engine's
    // after it. The test object is made last because its proxies start listening in their
    // constructors, and their sockets need the application's event handling. QTEST_MAIN would
    // leave no room for these steps.
    Startup::prepareBeforeApplication();
    QApplication application(argc, argv);
    Startup::initializeWebEngine();
    TestWebEngineProxy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_engine_proxy.moc"
