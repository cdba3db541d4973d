// The web-page loaders: placeholders, the password and the sign-in token filled in, one load at a
// time, the reload manager's say over loads and failed views, and the Ostrel page's query.

#include "log_file.h"
#include "web_session.h"

#include "Utils/ostrel_url_loader.h"
#include "Utils/url_loader.h"
#include "zelcor/configuration/config.h"
#include "zelcor/qvi/token_retriever.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/utils/url_reload_manager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Fixture::WebSession;
using Utils::OstrelUrlLoader;
using Utils::UrlLoader;
using Zelcor::Simulation::ServiceData;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// The .test domain is reserved for testing, and the tests check the published address, not a
// fetched page.
const QString PagesAddress = QStringLiteral("https://pages.velmora.test/");

// Writes the stored application setting that the loaders read when they fill {language}.
void setLanguage(const QString& language)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
        .setValue(Zelcor::Setting::Keys::Language, language);
}

} // namespace

// Each test builds a simulated session, a loader on top of it and signal spies, then calls
// reload() and follows the state and the published address. Addresses without a token finish
// inside reload(), while those with one need the event loop to bring the answer. The simulation
// driver plays the server's part: it refuses tokens or asks for reloads. The language, the network
// monitor and the log outlive a single test, so init() resets the first two and tests that count
// log records mark the log first.
class TestUrlLoader : public QObject
{
    Q_OBJECT
private:
    TestSupport::LogFile m_Log;

    // A record counts once, however often the text occurs in it.
    int recordsWith(const QString& text) const
    {
        int count = 0;
        for (const QString& record : m_Log.records())
            count += record.contains(text) ? 1 : 0;
        return count;
    }

    // A loaded address: the loader's state once no load is under way.
    static bool settled(const UrlLoader& loader)
    {
        // Waiting runs the event loop, without which no token answer could arrive. A loader that
        // never started also counts as settled; false means it was still loading after two
        // seconds.
        return QTest::qWaitFor([&loader] { return loader.state() != UrlLoader::ELoading; }, 2000);
    }

private slots:
    // This name is expected later as app_name=Velmora in the Ostrel query.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Velmora")); }
    void init()
    {
        // Runs before each test; the expected addresses with lang=de rely on it.
        setLanguage(QStringLiteral("de"));
        // The monitor is one object for the whole program, so a test that stopped while the
        // network was down would otherwise make the following ones fail.
        Zelcor::Utils::NetworkInterfaceMonitor::instance()->setNetworkAvailable(true);
    }

    void addressWithoutTokenIsPublishedAtOnce()
    {
        // Declared before the loader and therefore destroyed after it, since the loader works on
        // this session. The other tests keep the same order.
        WebSession web;
        UrlLoader loader(PagesAddress + "banner?lang={language}", false, web.session());
        QCOMPARE(loader.state(), UrlLoader::ENone);
        QVERIFY(loader.url().isEmpty());
        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        QSignalSpy states(&loader, &UrlLoader::stateChanged);

        // With no token to fetch, the load is complete when reload() returns, so the checks need
        // no waiting.
        loader.reload();
        QCOMPARE(loader.url(), QUrl(PagesAddress + "banner?lang=de"));
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
        QCOMPARE(urls.count(), 1);
        QCOMPARE(states.count(), 2); // loading, loaded
        // The address with its query must stay out of the log.
        QVERIFY(!m_Log.contains("banner?lang"));

        // A reload publishes the same address again, so the view loads it anew.
        loader.reload();
        // The signal comes even though the address is equal; a signal sent only on change would
        // leave the view on its old page.
        QCOMPARE(urls.count(), 2);
        QCOMPARE(urls.last().first().toUrl(), loader.url());
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
    }

    void tokenIsFetchedOnceWhileLoading()
    {
        WebSession web;
        UrlLoader loader(PagesAddress + "home?t={token}", false, web.session());
        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        QSignalSpy states(&loader, &UrlLoader::stateChanged);

        loader.reload();
        // The token answer arrives through the event loop, which has not run yet, so the loader
        // must still be loading.
        QCOMPARE(loader.state(), UrlLoader::ELoading);
        m_Log.mark();
        loader.reload();
        // The second reload() is turned away with a log record naming the state, and the state
        // signal count stays at 1.
        QVERIFY(m_Log.records().last().endsWith("In state: 1"));
        QCOMPARE(states.count(), 1);

        // Only one address comes out of two reload() calls, because the first load was still under
        // way.
        QVERIFY(urls.wait(2000));
        QCOMPARE(urls.count(), 1);
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
        const QString token = QUrlQuery(loader.url()).queryItemValue("t");
        QVERIFY(token.size() >= 32);
        // The token is a sign-in secret, so no record may hold it, not even as part of an address.
        QVERIFY(!m_Log.contains(token));
        // urlChanged comes before the state that announces it.
        QCOMPARE(states.count(), 2);
    }

    void refusedTokenFailsWithAnEmptyAddress()
    {
        WebSession web;
        web.driver()->answerTokenRequests(false);
        UrlLoader loader(PagesAddress + "home?t={token}", false, web.session());
        loader.reload();
        QVERIFY(settled(loader));
        QCOMPARE(loader.state(), UrlLoader::EFailed);
        // A refused token publishes no address at all, rather than one with a gap where the token
        // belongs.
        QVERIFY(loader.url().isEmpty());
    }

    void withoutTokenRetrieverTheTokenIsEmpty()
    {
        // Without the Qvi sub-session there is no token retriever. That differs from a refusal:
        // the placeholder becomes empty and the load succeeds at once.
        WebSession web([](ServiceData& data) { data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Qvi); });
        QVERIFY(!web.session()->tokenRetriever());
        UrlLoader loader(PagesAddress + "home?t={token}", false, web.session());
        loader.reload();
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
        QCOMPARE(loader.url(), QUrl(PagesAddress + "home?t="));
    }

    void tokenAnswerAfterTheLoaderIsGone()
    {
        WebSession web;
        // On the heap so that it can be deleted while its token request is still open.
        auto* loader = new UrlLoader(PagesAddress + "home?t={token}", false, web.session());
        loader->reload();
        delete loader;
        QSignalSpy answers(web.session()->tokenRetriever(), &Zelcor::Qvi::TokenRetriever::tokenReceived);
        // The answer still arrives after the loader is gone. The test passes if delivering it does
        // not touch the deleted object.
        QVERIFY(answers.wait(2000));
    }

    void password_data()
    {
        // The address uses the %(Password) placeholder, and fillPassword is the loader's own
        // permission to fill it in.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fillPassword");
        QTest::addColumn<QString>("expected");
        // Base64 of the Latin-1 bytes of "pä ss".
        QTest::newRow("https") << PagesAddress + "login?p=%(Password)" << true << PagesAddress + "login?p=cOQgc3M=";
        // The placeholder's name is matched in any letter case.
        QTest::newRow("capitals") << PagesAddress + "login?p=%(PASSWORD)" << true << PagesAddress + "login?p=cOQgc3M=";
        // Without permission the placeholder is removed, not left standing in the address.
        QTest::newRow("not asked") << PagesAddress + "login?p=%(Password)" << false << PagesAddress + "login?p=";
        // A plain-http page of another machine is not loaded at all.
        QTest::newRow("http") << "http://pages.velmora.test/login?p=%(password)" << true << "";
    }
    void password()
    {
        QFETCH(QString, address);
        QFETCH(bool, fillPassword);
        QFETCH(QString, expected);
        // A fresh folder for the credential files; declared first, so it is deleted only after the
        // manager that uses them.
        QTemporaryDir folder;
        Zelcor::Utils::Credentials::CredentialsManager credentials(
            folder.filePath("encrypted.db"), folder.filePath("plain.dat"));
        Zelcor::Utils::Credentials::UserCredentials user;
        // The ä tells the encodings apart: its one Latin-1 byte gives cOQgc3M=, while UTF-8 would
        // give cMOkIHNz.
        user.setCredentials(Zelcor::Utils::Credentials::ServiceId,
            Zelcor::Utils::Credentials::CredentialsData("demo", QString::fromUtf8("pä ss")));
        credentials.setUserCredentials(user);
        Zelcor::Utils::UrlReloadManager reloadManager(nullptr);
        m_Log.mark();

        // There is no session here, so the credentials and the reload manager are handed in
        // directly.
        UrlLoader loader(address, fillPassword, nullptr, {}, nullptr, &credentials, &reloadManager);
        loader.reload();
        QCOMPARE(loader.url().toString(), expected);
        // The encoded text is searched without its closing = sign, so it would be found even if
        // that sign were percent-encoded.
        QVERIFY(!m_Log.contains("cOQgc3M") && !m_Log.contains(QString::fromUtf8("pä ss")));
        // This holds for the refused http row as well: a refusal must not write the host to the
        // log.
        QVERIFY(!m_Log.contains("pages.velmora.test"));
    }

    void networkDownRefusesLoads()
    {
        WebSession web;
        UrlLoader loader(PagesAddress, false, web.session());
        QSignalSpy down(&loader, &UrlLoader::cannotLoadNetworkDown);
        QSignalSpy states(&loader, &UrlLoader::stateChanged);
        Zelcor::Utils::NetworkInterfaceMonitor* network = Zelcor::Utils::NetworkInterfaceMonitor::instance();
        network->setNetworkAvailable(false);
        // The loader reports the loss by itself, before anyone asks it to load.
        QCOMPARE(down.count(), 1);
        loader.reload();
        // A reload() without network is dropped, not failed: no state signal, and the state stays
        // ENone.
        QCOMPARE(states.count(), 0);
        QCOMPARE(loader.state(), UrlLoader::ENone);

        // Back online, the reload manager asks the pages to load.
        network->setNetworkAvailable(true);
        // The test did not call reload() again; the return of the network alone led to this load.
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
    }

    // A page that keeps failing is tried again after waits that double, however often the view
    // fails meanwhile, with one log record until it loads again.
    void failedViewRetriesAfterGrowingWaits()
    {
        WebSession web;
        UrlLoader loader(PagesAddress, false, web.session());
        QSignalSpy rights(&loader, &UrlLoader::requestReloadRights);
        QSignalSpy reloads(&loader, &UrlLoader::reloadView);

        // Nothing published yet: failed, but nothing to reload.
        loader.viewFailedToLoad();
        QCOMPARE(loader.state(), UrlLoader::EFailed);
        // No address means no retry is planned, hence a delay of 0.
        QCOMPARE(loader.retryDelayMs(), 0);

        m_Log.mark();
        loader.reload();
        // All these failures fall into one wait, so the delay stays at 1000 ms instead of doubling
        // each time, and no reload is requested yet.
        for (int i = 0; i < 20; ++i)
            loader.viewFailedToLoad();
        QCOMPARE(loader.state(), UrlLoader::EFailed);
        QCOMPARE(loader.retryDelayMs(), 1000);
        QCOMPARE(rights.count(), 0);
        // After the wait the reload manager is asked once and grants one reload.
        QVERIFY(reloads.wait(3000));
        QCOMPARE(rights.count(), 1);
        QCOMPARE(reloads.count(), 1);
        web.driver()->requestPageReload(true);
        // A further page reload asked for by the driver does not add another reloadView for the
        // failure already served.
        QCOMPARE(reloads.count(), 1);

        // The series goes on from the 1000 ms above: it doubles up to 32000, and the next step,
        // 64000, is cut to 60000.
        const QList<int> waits { 2000, 4000, 8000, 16000, 32000, 60000, 60000 };
        for (int wait : waits) {
            // Each turn needs both steps: without the retry the next failure would fall into the
            // same wait and the delay would not grow. The retry is invoked by name, so renaming
            // that slot breaks this test only at run time.
            loader.viewFailedToLoad();
            QCOMPARE(loader.retryDelayMs(), wait);
            // Stands for the wait: the retry is due now.
            QMetaObject::invokeMethod(&loader, "retryFailedView");
        }
        // One record covers the whole run of failures; only a successful load allows the next one.
        QCOMPARE(recordsWith("failed to load"), 1);

        // Loaded again: the next failure waits the shortest time again.
        loader.viewLoaded();
        QCOMPARE(loader.retryDelayMs(), 0);
        loader.viewFailedToLoad();
        QCOMPARE(loader.retryDelayMs(), 1000);
        QCOMPARE(recordsWith("failed to load"), 2);
    }

    // Only https pages, plain-http pages of this machine and pages built into the program load;
    // another address is never published, so neither the token nor the session reaches it.
    void onlyServerPageAddressesLoad_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loads");
        QTest::newRow("https") << PagesAddress + "page" << true;
        QTest::newRow("loopback http") << "http://127.0.0.1:8088/page" << true;
        QTest::newRow("localhost http") << "http://localhost:8088/page" << true;
        QTest::newRow("IPv6 loopback http") << "http://[::1]:8088/page" << true;
        QTest::newRow("built-in page") << "qrc:/zelcor/pages/ostrel.html" << true;
        QTest::newRow("http elsewhere") << "http://pages.velmora.test/page" << false;
        QTest::newRow("http to a look-alike host") << "http://127.0.0.1.pages.velmora.test/page" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        // URL schemes are case-insensitive, so capitals must not get past the rule.
        QTest::newRow("local file, capitals") << "FILE:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("ftp") << "ftp://pages.velmora.test/page" << false;
    }
    void onlyServerPageAddressesLoad()
    {
        QFETCH(QString, address);
        QFETCH(bool, loads);
        // Without the Qvi sub-session the Ostrel loader has no login to wait for, so both loaders
        // reach their result directly.
        WebSession web([](ServiceData& data) { data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Qvi); });
        UrlLoader banner(address, false, web.session());
        OstrelUrlLoader ostrel(address, true, web.session());
        // The same rule must hold for the plain and the Ostrel loader. The cast gives the list one
        // pointer type.
        for (UrlLoader* loader : { &banner, static_cast<UrlLoader*>(&ostrel) }) {
            // Marked for each loader, so that the second one's record is not added to the first
            // one's.
            m_Log.mark();
            loader->reload();
            QVERIFY(settled(*loader));
            QCOMPARE(loader->state(), loads ? UrlLoader::ESuccess : UrlLoader::EFailed);
            QCOMPARE(loader->url().isEmpty(), !loads);
            // Refused again: no second log record.
            loader->reload();
            // Two refused reloads of the same address leave one record.
            QCOMPARE(recordsWith("Not loaded"), loads ? 0 : 1);
        }
    }

    void ostrelQuery_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("analytics");
        QTest::addColumn<QString>("expected"); // %1: the Ostrel token
        // companyId stays empty because the test configures no company. Without analytics all
        // three ids are empty and noostrelmetrics=yes follows.
        const QString ids = "serviceProviderId=sp-1&resellerId=rs-2&companyId=";
        const QString noIds = "serviceProviderId=&resellerId=&companyId=&noostrelmetrics=yes";
        // With a login, vrt, the first id and password are taken out, so id=b and x=1 remain ahead
        // of the added items.
        QTest::newRow("analytics, login") << "page?vrt=v&id=a&id=b&password=p&x=1" << true << true
                                          << "id=b&x=1&" + ids + "&app_name=Velmora&lang=de&ostrelLoginToken=%1";
        // The old login token gives way to the new one at the end. The page's own
        // serviceProviderId stays, so that key appears twice.
        QTest::newRow("no analytics, login")
            << "page?ostrelLoginToken=old&serviceProviderId=own" << true << false
            << "serviceProviderId=own&" + noIds + "&app_name=Velmora&lang=de&ostrelLoginToken=%1";
        // Without a login nothing is taken out: vrt and id stay.
        QTest::newRow("analytics, no login")
            << "page?vrt=v&id=a" << false << true << "vrt=v&id=a&" + ids + "&app_name=Velmora&lang=de";
        QTest::newRow("no analytics, no login") << "page" << false << false << noIds + "&app_name=Velmora&lang=de";
    }
    void ostrelQuery()
    {
        QFETCH(QString, address);
        QFETCH(bool, login);
        QFETCH(bool, analytics);
        QFETCH(QString, expected);
        WebSession web([login, analytics](ServiceData& data) {
            if (!login)
                data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Qvi);
            data.configuration.insert(Ids::OstrelAnalyticsEnabled, analytics);
            data.configuration.insert(Ids::AnalyticsServiceProviderId, "sp-1");
            data.configuration.insert(Ids::AnalyticsResellerId, "rs-2");
        });
        Zelcor::Sessions::OstrelLogin* ostrel = web.session()->getOstrelLogin();
        // The Ostrel login exists only along with the Qvi sub-session, which is how the login
        // column takes effect.
        QCOMPARE(ostrel != nullptr, login);
        OstrelUrlLoader loader(PagesAddress + address, true, web.session());
        QVERIFY(loader.property("ostrel").toBool());
        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        loader.reload();
        if (login) {
            // Not before the login has its token.
            QCOMPARE(loader.state(), UrlLoader::ENone);
            // The earlier reload() is held back until this token arrives, and then publishes
            // without a second call.
            ostrel->requestToken();
            QVERIFY(urls.wait(2000));
        }
        QCOMPARE(loader.state(), UrlLoader::ESuccess);
        // The token stands percent-encoded in the query, so it is encoded the same way before it
        // replaces %1.
        const QString token
            = login ? QString::fromLatin1(QUrl::toPercentEncoding(ostrel->getOstrelToken())) : QString();
        QCOMPARE(loader.url().query(), QString(expected).replace("%1", token));
        QCOMPARE(loader.url().path(), QStringLiteral("/page"));
    }

    void ostrelReloadsWhenTheSessionAsks()
    {
        WebSession web([](ServiceData& data) { data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Qvi); });
        OstrelUrlLoader loader(PagesAddress, true, web.session());
        QSignalSpy urls(&loader, &UrlLoader::urlChanged);
        loader.reload();
        // The session's request alone triggers the second publication; the first came from
        // reload().
        web.driver()->requestOstrelReload();
        QCOMPARE(urls.count(), 2);
    }
};

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestUrlLoader)
#include "tst_url_loader.moc"
