// The program ends while a session is still open (the system shuts down, the process is told to
// end): the application's teardown deletes the session's helpers that a session close deletes,
// in the same order, and the session close deletes them as well.

#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "application_test.h"

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include <cstdio>

using namespace SessionRoad;

namespace {

// What the last test left behind for the teardown to delete.
QPointer<Utils::ContactNotification::ContactOnlinePlayer> playerOfTheOpenSession;

// The window manager's windows use the factory's providers: it goes first.
const QStringList helperReleaseOrder
    = { QStringLiteral("window manager"), QStringLiteral("providers factory"), QStringLiteral("contact player") };
// The session helpers watched by watchSessionHelpers, in the order they were deleted.
QStringList releasedHelpers;

void watchSessionHelpers(SessionRoadApplication* application)
{
    releasedHelpers.clear();
    const QList<QPair<QObject*, QString>> helpers = {
        { application->commsWindowManager(), helperReleaseOrder.at(0) },
        { application->providersFactory(), helperReleaseOrder.at(1) },
        { application->contactOnlinePlayer(), helperReleaseOrder.at(2) },
    };
    for (const auto& helper : helpers) {
        if (helper.first)
            QObject::connect(helper.first, &QObject::destroyed, [name = helper.second] { releasedHelpers << name; });
    }
}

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

    void sessionCloseReleasesTheHelpersInOrder()
    {
        QVERIFY(signIn(m_App));
        watchSessionHelpers(m_App);
        QVERIFY(signOut(m_App));
        QCOMPARE(releasedHelpers, helperReleaseOrder);
        QVERIFY(!m_App->commsWindowManager());
        QVERIFY(!m_App->providersFactory());
    }

    // Last: the session stays open for the teardown in main.
    void signInForTheTeardown()
    {
        QVERIFY(signIn(m_App));
        playerOfTheOpenSession = m_App->contactOnlinePlayer();
        QVERIFY(playerOfTheOpenSession);
        watchSessionHelpers(m_App);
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
    if (result == 0 && releasedHelpers != helperReleaseOrder) {
        std::fprintf(stderr, "FAIL: the teardown released the session helpers in the order %s\n",
            qPrintable(releasedHelpers.join(QStringLiteral(", "))));
        return 1;
    }
    return result;
}

#include "tst_signed_in_teardown.moc"
