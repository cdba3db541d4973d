// The sign-in window's side of the login handler: finding the server by address, region or
// access code, the identity providers, the server's branding, and what the window reads.

#include "client_fixture.h"
#include "settle.h"

#include "zelcor/login_handler.h"
#include "zelcor/models/certificate_data_model.h"
#include "zelcor/models/idp_list_model.h"
#include "zelcor/qv_smart_card.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/on_the_fly_branding_cache_helper.h"
#include "zelcor/utils/on_the_fly_branding_parser.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::LoginHandler;
using Zelcor::Models::IdPListModel;

// Runs a client's login handler against the server data the fixture supplies and checks the login
// state, signals and models that the sign-in window depends on. A test sets an address, region or
// access code, starts a discovery, and follows the state from Initializing to SignedOut or back
// again. Answers arrive later, so signal spies, QTRY checks and settle() stand between an action
// and its result. The tests build their own fixtures as locals and share the picture file that
// initTestCase() writes first.
class TestLoginHandler : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the tests, and a failed check here stops them from
    // running. The local QFile closes when the slot ends, so the bytes are on disk before a
    // fixture uses the path. They are plain text, not a real image, so later checks can rely on
    // the file being copied but not on how it looks.
    void initTestCase()
    {
        QVERIFY(m_Pictures.isValid());
        m_Picture = m_Pictures.filePath(QStringLiteral("background.png"));
        QFile picture(m_Picture);
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("picture bytes");
    }

    void serverIsFoundByAddressOrRegion()
    {
        ClientFixture fixture(Fixture::discoveryServiceData(m_Picture));
        QVERIFY(fixture.initialize());
        LoginHandler* handler = fixture.client()->getLoginHandler();
        // With no default server and no address, no region counts as chosen, which the index -1
        // expresses.
        QVERIFY(!handler->hasDefaultDmUrl());
        QCOMPARE(handler->qviAddress(), QString());
        QCOMPARE(handler->regions().size(), 2);
        QCOMPARE(handler->regions().at(1).toMap().value("name").toString(), QStringLiteral("Americas"));
        QCOMPARE(handler->activeRegionIndex(), -1);

        // Nothing to discover until the user gives the address.
        QVERIFY(fixture.startUp());
        // Pending work gets time to run first. Otherwise the state check would pass even if
        // startUp() had queued a discovery.
        QVERIFY(TestSupport::settle());
        QCOMPARE(handler->getLoginState(), LoginHandler::Initializing);

        // The spy has to exist before the discovery starts, or a quick failure would be missed.
        QSignalSpy failed(handler, &LoginHandler::velkDiscoverFailed);
        handler->setQviAddress(QStringLiteral("https://nowhere.test"));
        handler->startFetchingIdPs();
        // The state changes inside the call, before an answer comes. A failure puts it back to
        // Initializing, from where another address can be tried.
        QCOMPARE(handler->getLoginState(), LoginHandler::FetchingPreLoginInfo);
        QVERIFY(failed.wait(2000));
        // The first argument tells which search failed: false for an address as here, true for an
        // access code as in serverIsFoundByAccessCode().
        QCOMPARE(failed.at(0).at(0).toBool(), false);
        QCOMPARE(handler->getLoginState(), LoginHandler::Initializing);

        // Cancelling a discovery drops its answer.
        handler->setQviAddress(QStringLiteral("LOGIN.regional.test/"));
        handler->startFetchingIdPs();
        handler->cancelPreLoginDiscovery();
        QCOMPARE(handler->getLoginState(), LoginHandler::Initializing);
        // The state is compared before and after settling: the first check proves the cancel works
        // at once, the second that a late answer does not move the state to SignedOut.
        QVERIFY(TestSupport::settle());
        QCOMPARE(handler->getLoginState(), LoginHandler::Initializing);

        // Choosing a region also fills in the address: index 1 is Americas and gives
        // us.regional.test, so the discovery below needs no setQviAddress().
        handler->setActiveRegionIndex(1);
        QCOMPARE(handler->qviAddress(), QStringLiteral("us.regional.test"));
        QCOMPARE(handler->activeRegionIndex(), 1);
        // There are two regions, so the valid indexes are 0 and 1. Index 5 is ignored and the
        // earlier choice stays.
        handler->setActiveRegionIndex(5);
        QCOMPARE(handler->activeRegionIndex(), 1);
        handler->startFetchingIdPs();
        QTRY_COMPARE(handler->getLoginState(), LoginHandler::SignedOut);
        QCOMPARE(fixture.client()->getCredentialsManager()->serverAddress(), QStringLiteral("us.regional.test"));
    }

    void windowIsPreparedBeforeTheServerData()
    {
        // The data file is read on a worker: the window shows at once, in the initialising state,
        // and is filled and discovered once the data is in.
        ClientFixture fixture;
        // With false, initialize() returns while the server data is still outstanding, which the
        // isServerReady() check below confirms.
        QVERIFY(fixture.initialize(false));
        Zelcor::Client* client = fixture.client();
        LoginHandler* handler = client->getLoginHandler();
        QVERIFY(!client->isServerReady());
        const LoginHandler::LoginState before = handler->getLoginState();
        // True means the window need not wait for pictures. The call leaves state and address
        // untouched, as there is no data to fill them from yet.
        QVERIFY(handler->initLoginUi(true, false));
        QCOMPARE(handler->getLoginState(), before);
        QCOMPARE(handler->qviAddress(), QString());

        // Created after initLoginUi(), so the spy catches just the address change that comes with
        // the data. The test starts no discovery itself; reaching SignedOut shows that the client
        // went on alone.
        QSignalSpy addressChanged(handler, &LoginHandler::qviAddressChanged);
        QTRY_COMPARE(handler->getLoginState(), LoginHandler::SignedOut);
        QVERIFY(client->isServerReady());
        QVERIFY(!addressChanged.isEmpty());
        QVERIFY(!handler->qviAddress().isEmpty());
    }

    void serverIsFoundByAccessCode()
    {
        ClientFixture fixture(Fixture::discoveryServiceData(m_Picture));
        QVERIFY(fixture.initialize());
        LoginHandler* handler = fixture.client()->getLoginHandler();
        QSignalSpy failed(handler, &LoginHandler::velkDiscoverFailed);
        handler->setAccessCode(QStringLiteral("ORG-41"));
        handler->startVelkDiscovery();
        // ORG-41 is a code the server data does not know, so the search fails and the handler
        // stays usable for a second try.
        QVERIFY(failed.wait(2000));
        QCOMPARE(failed.at(0).at(0).toBool(), true);
        // The blanks around the code are dropped before it is stored: " org-42 " ends up in the
        // settings as "org-42".
        handler->setAccessCode(QStringLiteral(" org-42 "));
        handler->startVelkDiscovery();
        QTRY_COMPARE(handler->getLoginState(), LoginHandler::SignedOut);
        QCOMPARE(handler->qviAddress(), QStringLiteral("https://login.regional.test"));
        QCOMPARE(Zelcor::Setting::Settings::getAccessCode(), QStringLiteral("org-42"));
    }

    void identityProvidersAndBranding()
    {
        ClientFixture fixture(Fixture::discoveryServiceData(m_Picture));
        QVERIFY(fixture.initialize());
        LoginHandler* handler = fixture.client()->getLoginHandler();
        IdPListModel* providers = handler->getIdPListModel();
        // The tester stays attached to the end of the test, so the row insertions after the
        // discovery and the removals at the end are checked for consistent model signals too.
        QAbstractItemModelTester tester(providers, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The user name login is a row of its own, present without a server. The row count is
        // therefore the number of providers plus one.
        QCOMPARE(providers->rowCount(), 1);
        QVERIFY(!handler->getAuthServiceAvailable());

        // The window waits for the branded pictures when the server has some.
        Zelcor::Utils::OnTheFlyBrandingParser parser;
        Zelcor::Utils::OnTheFlyBrandingCacheHelper cache;
        // Parser and cache helper do not know each other, so the two connections close the circle:
        // picture sources go to the cache, and its finished signal is passed on as the parser's
        // own. The pictures spy listens to the parser and depends on that second link.
        connect(&parser, &Zelcor::Utils::OnTheFlyBrandingParser::imagesSourceParsed, &cache,
            &Zelcor::Utils::OnTheFlyBrandingCacheHelper::saveImagesToCache);
        connect(&cache, &Zelcor::Utils::OnTheFlyBrandingCacheHelper::imageDownloadingFinished, &parser,
            &Zelcor::Utils::OnTheFlyBrandingParser::imageDownloadingFinished);
        QSignalSpy colours(&parser, &Zelcor::Utils::OnTheFlyBrandingParser::colorsParsed);
        QSignalSpy pictures(&parser, &Zelcor::Utils::OnTheFlyBrandingParser::imageDownloadingFinished);
        handler->setQviAddress(QStringLiteral("https://login.regional.test"));
        QVERIFY(!handler->initLoginUi(true, false));
        QVERIFY(pictures.wait(2000));
        QCOMPARE(colours.count(), 1);
        using ColourMap = QMap<QString, QString>;
        QCOMPARE(colours.at(0).at(0).value<ColourMap>(), (ColourMap { { "LoginBackground", "#102030" } }));
        QVERIFY(QFile::exists(Zelcor::Utils::OnTheFlyBrandingCacheHelper::loginBgCacheFilePath().toLocalFile()));
        // A plain compare, not a QTRY: once the pictures are in, the discovery must be over as
        // well.
        QCOMPARE(handler->getLoginState(), LoginHandler::SignedOut);

        QCOMPARE(providers->rowCount(), 3);
        QVERIFY(handler->getAuthServiceAvailable());
        QCOMPARE(providers->index(2).data(IdPListModel::LoginModeRole).toInt(), int(IdPListModel::Microsoft));
        QCOMPARE(providers->selectedLoginMode(), int(IdPListModel::UserNameLogin));
        // Row 0, the user name login, is selected and has no web page, so there is nothing to
        // open.
        QVERIFY(!providers->openSelectedUrl());
        handler->handleLoginModeSelection(1);
        QCOMPARE(providers->selectedLoginMode(), int(IdPListModel::Google));
        QCOMPARE(providers->getSelectedUrl(), QStringLiteral("https://idp.regional.test/google"));
        // No web page can sign in to the simulated server: the token never comes.
        QSignalSpy opening(providers, &IdPListModel::openingSelectedUrl);
        QSignalSpy noToken(handler, &LoginHandler::failedToFetchLoginToken);
        QVERIFY(providers->openSelectedUrl());
        QCOMPARE(opening.count(), 1);
        QVERIFY(noToken.wait(2000));
        handler->resetUiData();
        QCOMPARE(providers->selectedLoginMode(), int(IdPListModel::UserNameLogin));

        // Fewer providers later: rows removed, selection back on the user name.
        providers->setProviders({ { IdPListModel::Okta, QUrl("https://okta.test") } });
        // One provider plus the user name row makes two; the empty list below leaves the user name
        // row alone.
        QCOMPARE(providers->rowCount(), 2);
        providers->setProviders({});
        QCOMPARE(providers->rowCount(), 1);
    }

    void whatTheWindowReads()
    {
        ClientFixture fixture;
        QVERIFY(fixture.initialize());
        LoginHandler* handler = fixture.client()->getLoginHandler();
        QVERIFY(handler->hasDefaultDmUrl());
        QVERIFY(!handler->usePIVLogin());
        QVERIFY(!handler->useCustomerSSOContext());
        QCOMPARE(handler->smartCardState(), int(Zelcor::QVSmartCard::QVCARD_NONE));
        QAbstractItemModelTester tester(
            handler->certificateDataModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(handler->indexOfLastSelectedCertificate(), -1);
        auto* certificates = qobject_cast<Zelcor::Models::CertificateDataModel*>(handler->certificateDataModel());
        certificates->setCertificates({ { "c1", "CN=Ann", 1, "user", QDate(2030, 1, 1), "01" },
            { "c2", "CN=Ann 2", 2, "admin", QDate(2031, 1, 1), "02" } });
        // The certificate is remembered by id and looked up in the model: "c2" is the second
        // entry, so the index is 1.
        handler->setCertificateId(QStringLiteral("c2"));
        QCOMPARE(handler->indexOfLastSelectedCertificate(), 1);
        QCOMPARE(certificates->index(0).data(Zelcor::Models::CertificateDataModel::SubjectRole).toString(), "CN=Ann");
        certificates->setCertificates({});

        // Every property the document binds to has its name and change signal.
        const QMetaObject* meta = handler->metaObject();
        // Bindings find properties by name at run time, so a renamed property would still compile.
        // Looking the names up in the meta object turns that into a test failure that prints the
        // name.
        for (const char* name : { "loginState", "usePIVLogin", "useCustomerSSOContext", "customerSSOContext",
                 "qviAddress", "accessCode", "regions", "usernames", "username", "password", "rememberPassword",
                 "autoLogin", "smartCardState", "certificateDataModel", "certificateId", "idPListModel" }) {
            const int index = meta->indexOfProperty(name);
            QVERIFY2(index >= 0, name);
            QVERIFY2(meta->property(index).hasNotifySignal() || meta->property(index).isConstant(), name);
        }
        // indexOfMethod() needs the normalized signature with its parameter types; a changed
        // parameter fails here just like a changed name.
        for (const char* method : { "hasDefaultDmUrl()", "setActiveRegionIndex(int)",
                 "indexOfLastSelectedCertificate()", "startVelkDiscovery()", "startFetchingIdPs()",
                 "cancelPreLoginDiscovery()", "signout()", "beginSignin()", "handleLoginModeSelection(int)" })
            QVERIFY2(meta->indexOfMethod(method) >= 0, method);

        // Automatic sign-in needs remember-password.
        handler->setAutoLogin(true);
        QVERIFY(!handler->isAutoLoginChosen());
        handler->setRememberPassword(true);
        handler->setAutoLogin(true);
        QVERIFY(handler->isAutoLoginChosen());
        QVERIFY(!handler->isAutoLoginEnabled()); // nothing remembered yet
        // Turning off remember-password takes the automatic sign-in with it, so the second cannot
        // remain chosen without the first.
        handler->setRememberPassword(false);
        QVERIFY(!handler->isAutoLoginChosen());

        // A sign-in in progress can be cancelled from the window.
        QVERIFY(fixture.reachSignedOut());
        handler->setUsername(QStringLiteral("demo"));
        handler->setPassword(QStringLiteral("demo"));
        handler->beginSignin();
        QCOMPARE(handler->getLoginState(), LoginHandler::SigningIn);
        handler->signout();
        QCOMPARE(handler->getLoginState(), LoginHandler::SignedOut);
        // The cancelled sign-in may still have an answer under way. After settling there must be
        // neither a session nor a changed state.
        QVERIFY(TestSupport::settle());
        QVERIFY(!fixture.client()->currentSession());
        QCOMPARE(handler->getLoginState(), LoginHandler::SignedOut);
    }

private:
    // Removes the directory and the picture when the test object is destroyed, so the path in
    // m_Picture stays valid for all the tests.
    QTemporaryDir m_Pictures;
    QString m_Picture;
};

// Creates a QCoreApplication without GUI support, so tests added here must not use QPixmap or
// widgets.
QTEST_GUILESS_MAIN(TestLoginHandler)
#include "tst_login_handler.moc"
