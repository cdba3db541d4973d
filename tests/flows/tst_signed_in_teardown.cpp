// The program ends while a session is still open (the system shuts down, the process is told to
// end): the application's teardown deletes the session's helpers that a session close deletes,
// and the session close deletes them as well.

#include "session_fixture.h"

#include "Utils/ContactNotification/contact_online_player.h"
#include "application_test.h"

#include <QPointer>
#include <QtTest>

#include <cstdio>

using namespace SessionRoad;

namespace {

// What the last test left behind for the teardown to delete.
QPointer<Utils::ContactNotification::ContactOnlinePlayer> playerOfTheOpenSession;

} // namespace

class TestSignedInTeardown : public QObject
{
    Q_OBJECT
public:
    explicit TestSignedInTeardown(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
    }

    void sessionCloseDeletesTheContactOnlinePlayer()
    {
        QVERIFY(signIn(m_App));
        QPointer<Utils::ContactNotification::ContactOnlinePlayer> player = m_App->contactOnlinePlayer();
        QVERIFY(player);
        QVERIFY(signOut(m_App));
        QVERIFY(!player);
        QVERIFY(!m_App->contactOnlinePlayer());
    }

    // Last: the session stays open for the teardown in main.
    void signInForTheTeardown()
    {
        QVERIFY(signIn(m_App));
        playerOfTheOpenSession = m_App->contactOnlinePlayer();
        QVERIFY(playerOfTheOpenSession);
    }

private:
    SessionRoadApplication* m_App;
};

int main(int argc, char** argv)
{
    const int result = TestSupport::runApplicationTest<TestSignedInTeardown, SessionRoadApplication>(argc, argv);
    // The application is gone now.
    if (playerOfTheOpenSession) {
        std::fprintf(stderr, "FAIL: the contact on-line player of the open session outlived the application\n");
        return 1;
    }
    return result;
}

#include "tst_signed_in_teardown.moc"
