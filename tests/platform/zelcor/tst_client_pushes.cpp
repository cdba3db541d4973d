// What the simulated server sends without being asked reaches the program as the core client's
// signals, in the order the program's handlers rely on.

#include "client_fixture.h"
#include "settle.h"

#include "zelcor/configuration/config.h"
#include "zelcor/login_handler.h"
#include "zelcor/network_proxy/proxy_initializer.h"
#include "zelcor/network_proxy/session_proxy_factory.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QAbstractItemModelTester>
#include <QAuthenticator>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::LoginHandler;
using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Sessions::SubSession;
using Zelcor::Simulation::Driver;

// The tests bring a ClientFixture to the state they need, let the simulation driver push
// something, and compare the fixture's event log, signal spies or model state with exact values. A
// plain QCOMPARE right after a push relies on the push having been delivered before the driver
// call returns; the QTRY_ forms are for results that arrive through the event loop.
class TestClientPushes : public QObject
{
    Q_OBJECT
private:
    // Empty between tests. client() and events() dereference it unchecked, so a test has to set it
    // up first, through signedIn() or by hand.
    QScopedPointer<ClientFixture> m_Fixture;

    Driver* driver() const { return Driver::instance(); }
    Zelcor::Client* client() const { return m_Fixture->client(); }
    // Returns a copy, so a wait has to call events() again on each try, as the QTRY_ macros do; a
    // list kept in a variable would never grow.
    QStringList events() const { return m_Fixture->events(); }

    // Stops at the first step that fails and returns false. On success the log is empty, so the
    // exact lists in the tests begin with the first pushed event.
    bool signedIn(const QByteArray& data = QByteArray(), const QString& user = "demo", const QString& password = "demo")
    {
        m_Fixture.reset(new ClientFixture(data));
        if (!m_Fixture->initialize() || !m_Fixture->reachSignedOut() || !m_Fixture->signIn(user, password))
            return false;
        // The result is held so that the log can be cleared after the wait; events from signing in
        // and connecting would otherwise stand at the front of each expected list.
        const bool connected = m_Fixture->waitForSubSessions();
        m_Fixture->clearEvents();
        return connected;
    }

private slots:
    // Qt Test also runs this after a failed test and after each data row, so a client left half
    // signed in does not reach the next one.
    void cleanup() { m_Fixture.reset(); }

    void updateOfferThenProgressThenUpdater()
    {
        QVERIFY(signedIn());
        const QUrl url(QStringLiteral("https://downloads.velmora.test/velmora-23.0.pkg"));
        driver()->offerUpdate(QStringLiteral("23.0"), true, true, url);
        driver()->reportUpdateProgress(40, 100);
        client()->updateTriggered();
        driver()->reportUpdateProgress(100, 100);
        QTRY_VERIFY(events().contains("errorInStartingUpdater"));
        // Progress is passed on whether or not the user has accepted the update: 40/100 comes
        // before updateDownloadStarted. The updater is tried only after 100/100, and here that
        // attempt ends in errorInStartingUpdater.
        QCOMPARE(events(),
            (QStringList { "newVersionFound 0 1 1 0 " + url.toString(), "progress 40/100", "updateDownloadStarted",
                "progress 100/100", "errorInStartingUpdater" }));

        // The menu's check finds the pending offer again; a failed download and no update are told.
        m_Fixture->clearEvents();
        Zelcor::VersionUpdateControl::VersionUpdateHandler* updates
            = client()->currentSession()->getVersionUpdateHandler();
        QVERIFY(updates->getUpdateAvailable());
        updates->checkForUpdate(true, false, 1);
        // Waits for the entry before first() is called, which must not be used on an empty list.
        QTRY_COMPARE(events().size(), 1);
        // Compared with the pushed offer, the first and last numbers turn from 0 to 1; the middle
        // two and the address stay the same.
        QCOMPARE(events().first(), "newVersionFound 1 1 1 1 " + url.toString());
        driver()->failUpdateDownload(true);
        driver()->reportNoUpdate();
        updates->checkForUpdate(true, false, 1);
        // The log was not cleared, so the count is 1 for the offer found above, 1 for the failed
        // download, 1 for the pushed "no update" and 1 for the answer to the second check. The
        // same check that found the offer before now answers noNewUpdate.
        QTRY_COMPARE(events().size(), 4);
        QCOMPARE(events().mid(1), (QStringList { "updateDownloadError 1", "noNewUpdate", "noNewUpdate" }));
    }

    void subSessionChangeReachesTheSession()
    {
        QVERIFY(signedIn());
        SessionManagerBase* session = client()->currentSession();
        // Checks the model's consistency whenever it emits a signal and reports a violation as a
        // failure of this test.
        QAbstractItemModelTester tester(
            session->getSessionModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(session->getSessionModel(), &QAbstractItemModel::dataChanged);
        QList<QPair<const SubSession*, int>> seen;
        connect(session->getXmppSession(), &SubSession::stateChanged,
            [&seen](const SubSession* subSession, SubSession::State state) {
                seen.append({ subSession, state });
            });

        driver()->changeSubSessionState(Zelcor::Simulation::SubSessionKind::Xmpp, SubSession::Reconnecting);
        driver()->changeSubSessionState(Zelcor::Simulation::SubSessionKind::Xmpp, SubSession::Connected);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0).first, session->getXmppSession());
        // The literals pin the enum's numeric values: Reconnecting has to stay 5 and Connected 3.
        QCOMPARE(seen.at(0).second, 5);
        QCOMPARE(seen.at(1).second, 3);
        QCOMPARE(changed.count(), 2);
        // The first argument of dataChanged is the top left index, so the second change must point
        // at row 1, the row of the XMPP sub-session.
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 1);
        // The XMPP services follow the sub-session: the vCard service only while connected.
        QVERIFY(session->getXmppSession()->getXmppContactDataService());

        // A state the sub-sessions do not have, or a sub-session the server does not run, changes nothing.
        driver()->changeSubSessionState(Zelcor::Simulation::SubSessionKind::Sip, 9);
        // State 9 is dropped before it reaches the session: SIP stays Connected and the model's
        // count remains at the 2 changes from above.
        QCOMPARE(session->getSipSession()->getState(), SubSession::Connected);
        QCOMPARE(changed.count(), 2);
    }

    void reconnectingEndsWithReconnectingFinished()
    {
        QVERIFY(signedIn());
        SessionManagerBase* session = client()->currentSession();
        QSignalSpy finished(session, &SessionManagerBase::reconnectingFinished);
        driver()->changeReconnecting(true);
        // The sub-session state changes as soon as reconnecting begins, while the signal is held
        // back until it ends.
        QCOMPARE(session->getSipSession()->getState(), SubSession::Reconnecting);
        QCOMPARE(finished.count(), 0);
        driver()->changeReconnecting(false);
        QCOMPARE(session->getSipSession()->getState(), SubSession::Connected);
        QCOMPARE(finished.count(), 1);
    }

    void theServerEndsTheSession_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("expected");
        // Shared by all three rows: however the server ends the session, the client goes through
        // the same closing steps, and only what comes before or after them differs.
        const QStringList closing { "startingLogout", "state 8", "closed", "state 5" };
        QTest::newRow("dropped") << "drop" << closing + QStringList { "error 1" };
        // The 3 is the code handed to raiseSessionError below; a dropped session takes no code and
        // is reported as error 1.
        QTest::newRow("session error") << "error" << closing + QStringList { "error 3" };
        QTest::newRow("forced sign-out") << "forced" << QStringList { "forceLogout 1" } + closing;
    }
    void theServerEndsTheSession()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, expected);
        QVERIFY(signedIn());
        SessionManagerBase* session = client()->currentSession();
        QStringList forced;
        // The flag must already be set when the signal is emitted, since a handler may ask for the
        // reason at once. The bool is formatted as a number, so true gives "forceLogout 1".
        connect(session, &SessionManagerBase::forceLogout, [&forced, session](bool fromHalvane) {
            QVERIFY(session->isForcedLogoutOrSessionExpired());
            forced << QStringLiteral("forceLogout %1").arg(fromHalvane);
        });
        if (how == "drop")
            driver()->dropSession();
        else if (how == "error")
            driver()->raiseSessionError(3);
        else
            driver()->forceSignOut(true);
        QTRY_COMPARE(client()->getLoginHandler()->getLoginState(), LoginHandler::SignedOut);
        // Being signed out is not enough to compare at once: the error entry follows "state 5", so
        // the list is awaited too. The forced entries are kept apart from the fixture's log and
        // joined in front of it.
        QTRY_COMPARE(forced + events(), expected);
        QVERIFY(!client()->currentSession());
        // A signed-out client ignores them.
        driver()->dropSession();
        driver()->raiseSessionError(3);
        // Lets pending events run first, so that a late reaction to the two pushes would show up
        // in the comparison.
        QVERIFY(TestSupport::settle());
        QCOMPARE(forced + events(), expected);
    }

    void proxyChallengeAsksForCredentials()
    {
        m_Fixture.reset(new ClientFixture);
        QVERIFY(m_Fixture->initialize());
        Zelcor::NetworkProxy::SessionProxyFactory* factory = client()->getProxyInitializer()->getSessionProxyFactory();
        QString asked;
        // Before the proxy is known, the sign-in asks.
        connect(client()->getLoginHandler(), &LoginHandler::requestProxyCredentials,
            [&asked](const QNetworkProxy& proxy, QAuthenticator* authenticator) {
                asked = QStringLiteral("login %1:%2 %3")
                            .arg(proxy.hostName())
                            .arg(proxy.port())
                            .arg(authenticator->option(QStringLiteral("realm")).toString());
                // The answer is written into the authenticator while the signal is being handled;
                // the factory then holds it under the host name, as the lookups below show.
                authenticator->setUser(QStringLiteral("proxy-user"));
                authenticator->setPassword(QStringLiteral("proxy-secret"));
            });
        driver()->challengeProxy(QStringLiteral("proxy.velmora.test"), 8080, QStringLiteral("office"));
        QCOMPARE(asked, QStringLiteral("login proxy.velmora.test:8080 office"));
        QVERIFY(factory->hasCredentials(QStringLiteral("proxy.velmora.test")));
        QCOMPARE(factory->userFor(QStringLiteral("proxy.velmora.test")), QStringLiteral("proxy-user"));

        // Afterwards the session proxy factory asks; a cancelled prompt (empty answer) keeps nothing.
        QVERIFY(m_Fixture->reachSignedOut());
        // This handler leaves the authenticator untouched, so the challenge stays unanswered. The
        // "login" and "factory" prefixes tell which of the two objects asked.
        connect(factory, &Zelcor::NetworkProxy::SessionProxyFactory::proxyAuthenticationRequired,
            [&asked](const QNetworkProxy& proxy, QAuthenticator*) {
                asked = QStringLiteral("factory %1:%2").arg(proxy.hostName()).arg(proxy.port());
            });
        driver()->challengeProxy(QStringLiteral("other.velmora.test"), 3128, QString());
        QCOMPARE(asked, QStringLiteral("factory other.velmora.test:3128"));
        QVERIFY(!factory->hasCredentials(QStringLiteral("other.velmora.test")));
        factory->setCredentials(QString(), QString(), QStringLiteral("other.velmora.test"));
        QVERIFY(!factory->hasCredentials(QStringLiteral("other.velmora.test")));
        QCOMPARE(m_Fixture->filesContaining("proxy-secret"), QStringList());
    }

    void passwordExpiryAndChange()
    {
        // ann's password expires in 3 days: told once the session is open.
        m_Fixture.reset(new ClientFixture(Fixture::smallServiceData()));
        // The steps are written out because signedIn() clears the log, and with it the "opened"
        // entry whose position is checked below.
        QVERIFY(m_Fixture->initialize());
        QVERIFY(m_Fixture->reachSignedOut());
        QVERIFY(m_Fixture->signIn("ann", "Ann-Secret-4711"));
        QTRY_VERIFY(events().contains("credentialsUpdateNeeded 3 1"));
        // The notice has to be the very next event: with "opened" at index 4, it must be at 5.
        QCOMPARE(events().indexOf("credentialsUpdateNeeded 3 1"), events().indexOf("opened") + 1);

        m_Fixture->clearEvents();
        driver()->announcePasswordExpiry(-2, false);
        QCOMPARE(events(), (QStringList { "credentialsUpdateNeeded -2 0" }));
        Zelcor::Utils::Credentials::CredentialsData data;
        // The pushed number of days is also stored in the current credentials, not just announced.
        QVERIFY(client()->getCredentialsManager()->getCurrentCredentials(2, data));
        QCOMPARE(data.getExpiryDaysLeft(), -2);
        QVERIFY(client()->currentSession()->getQviCredentialsControl() == nullptr);

        m_Fixture->clearEvents();
        client()->sendCredentials(QStringLiteral("not-the-password"), QStringLiteral("New-Secret-1"));
        // Sent without waiting for the first result. The refused request (0 403) leaves the
        // password as it was, so this one, which still gives the old password, succeeds (1 0).
        client()->sendCredentials(QStringLiteral("Ann-Secret-4711"), QStringLiteral("New-Secret-1"));
        QTRY_COMPARE(events().size(), 2);
        QCOMPARE(events(), (QStringList { "passwordChangeResult 0 403", "passwordChangeResult 1 0" }));
        // The dialog's saveCredentials: with remember-password off the new password stays in memory.
        Zelcor::Utils::Credentials::CredentialsManager* manager = client()->getCredentialsManager();
        manager->addCredentials(manager->getUserCredentials());
        QVERIFY(!manager->hasRememberedPassword(QStringLiteral("ann")));
        // Read again because data still holds the copy taken before the change.
        QVERIFY(manager->getCurrentCredentials(2, data));
        QCOMPARE(data.getPassword(), QStringLiteral("New-Secret-1"));
        QCOMPARE(m_Fixture->filesContaining("New-Secret-1"), QStringList());
        QVERIFY(m_Fixture->signOut());
        // Shows that the server took the change too: the old password is refused, and the failed
        // attempt does not stop the next sign-in.
        QVERIFY(!m_Fixture->signIn("ann", "Ann-Secret-4711"));
        QVERIFY(m_Fixture->signIn("ann", "New-Secret-1"));
        QVERIFY(m_Fixture->signOut());

        m_Fixture->clearEvents();
        // With no session open, the request ends in pwdUpdateNetworkError instead of a
        // passwordChangeResult.
        client()->sendCredentials(QStringLiteral("New-Secret-1"), QStringLiteral("Newer-Secret-2"));
        QTRY_COMPARE(events(), (QStringList { "pwdUpdateNetworkError" }));
    }

    void configurationChangeAppliesAtTheNextSignIn()
    {
        QVERIFY(signedIn());
        driver()->changeConfiguration(Zelcor::Configuration::Ids::CallTransferType, QStringLiteral("full"));
        QCOMPARE(events(), (QStringList { "showConfigureUpdateDialog" }));
        // The push only raises the dialog; the running session keeps the old value.
        QCOMPARE(client()->getConfig()->value(Zelcor::Configuration::Ids::CallTransferType).toString(),
            QStringLiteral("talk-first"));
        // Set before signing out. The next sign-in picks up the changed value and has cleared the
        // flag by the time it is checked at the end.
        client()->getLoginHandler()->setReconfigure(true);
        QVERIFY(m_Fixture->signOut());
        QVERIFY(m_Fixture->signIn("demo", "demo"));
        QCOMPARE(client()->getConfig()->value(Zelcor::Configuration::Ids::CallTransferType).toString(),
            QStringLiteral("full"));
        QVERIFY(!client()->getLoginHandler()->isReconfiguring());
    }

    void disclaimerAndNetwork()
    {
        QVERIFY(signedIn());
        driver()->requestDisclaimer();
        QCOMPARE(events(), (QStringList { "showDisclaimerDialog" }));
        Zelcor::Utils::NetworkInterfaceMonitor* monitor = Zelcor::Utils::NetworkInterfaceMonitor::instance();
        QSignalSpy network(monitor, &Zelcor::Utils::NetworkInterfaceMonitor::networkAvailableChanged);
        driver()->changeNetworkAvailability(false);
        // Repeating the same state emits nothing, so false, false, true makes 2 signals. That
        // count also shows that the network was available at the start.
        driver()->changeNetworkAvailability(false);
        QVERIFY(!monitor->isNetworkAvailable());
        driver()->changeNetworkAvailability(true);
        QCOMPARE(network.count(), 2);
        QVERIFY(monitor->isNetworkAvailable());
    }

    void quitSignsOutFirst()
    {
        QVERIFY(signedIn());
        client()->cbActionQuit();
        QTRY_VERIFY(events().contains("quit"));
        // Quitting runs the same four closing steps as a session ended by the server, with no
        // error entry, and "quit" comes only after the last of them.
        QCOMPARE(events(), (QStringList { "startingLogout", "state 8", "closed", "state 5", "quit" }));
    }
};

QTEST_GUILESS_MAIN(TestClientPushes)
#include "tst_client_pushes.moc"
