// Pushes of the services that reach objects of the signed-in client: the desktop's visibility and
// the answer to a password change at the password-expiry reminder.

#include "client_fixture.h"

#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/utils/native_event_observer.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::Simulation::Driver;

// Signs a user in to the simulated server, makes that server push something and checks what the
// signed-in client's objects report. Both tests start with signedIn(), which leaves a new client
// in m_Fixture, and take the object under test from that client. The signal spies are made after
// the sign-in and before the push, so signals of the sign-in itself are not counted.
class TestClientServicesPushes : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ClientFixture> m_Fixture;

    bool signedIn(const QString& user)
    {
        m_Fixture.reset(new ClientFixture);
        return m_Fixture->initialize() && m_Fixture->reachSignedOut() && m_Fixture->signIn(user, user);
    }

private slots:
    // Runs after each test, also when a check has returned early, so no client lives on into the
    // next one.
    void cleanup() { m_Fixture.reset(); }

    void desktopVisibilityReachesTheObserver()
    {
        QVERIFY(signedIn(QStringLiteral("demo")));
        Zelcor::Utils::NativeEventObserver* observer = m_Fixture->client()->getNativeEventObserver();
        QVERIFY(observer);
        QSignalSpy visible(observer, &Zelcor::Utils::NativeEventObserver::desktopVisibleChanged);
        Driver::instance()->changeDesktopVisible(false);
        // The second false changes nothing and must not signal: three calls, but two changes
        // (false, then true).
        Driver::instance()->changeDesktopVisible(false);
        Driver::instance()->changeDesktopVisible(true);
        QCOMPARE(visible.count(), 2);
        QCOMPARE(visible.first().at(0).toBool(), false);
        QVERIFY(observer->isDesktopVisible());
    }

    void passwordChangeEndsTheExpiryReminder()
    {
        QVERIFY(signedIn(QStringLiteral("expiring")));
        Zelcor::Qvi::QviCredentialsControl* control = m_Fixture->client()->currentSession()->getQviCredentialsControl();
        QVERIFY(control);
        // Polled, because the day count may arrive only after the session has opened.
        QTRY_COMPARE(control->getDaysToPasswordExpiry(), 3);
        QSignalSpy results(control, &Zelcor::Qvi::QviCredentialsControl::passwordChangeResult);
        m_Fixture->client()->sendCredentials(QStringLiteral("expiring"), QStringLiteral("Fresh-Secret-9"));
        // The answer comes through the event loop; the reminder may be checked only once it is
        // here.
        QTRY_COMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toBool(), true);
        QVERIFY(!control->hasExpiryNotification());
        QCOMPARE(control->getDaysToPasswordExpiry(), -1);
    }
};

QTEST_MAIN(TestClientServicesPushes)
#include "tst_client_services_pushes.moc"
