// A colleague's invitation to their own meeting room pops up as a My Room notice in the signed-in
// program; clicking it joins that room, whose session is the colleague's My Room session.

#include "application_test.h"
#include "recorded_changes.h"
#include "scene.h"
#include "service_data_file.h"
#include "session_fixture.h"

#include "libqml/components/communication_notification.h"
#include "notificationmanager.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

using namespace SessionRoad;
using QML::CommunicationNotification;
using Zelcor::Controllers::CommunicationSession;

namespace {
// The same id goes into Alice's myRoom entry, the demo account's room list, the invitation and the
// session lookup; if one differed, the click would lead to a room the test isn't looking for.
const QString AliceRoom = QStringLiteral("my-room-alice@conference.velmora.test");

// Alice Martin has a personal room, which the demo account may join.
void giveAliceARoom(QJsonObject& data)
{
    // QJsonObject hands out copies, so each edited level is inserted back into the one above it,
    // ending with data itself; without the last insert the caller's data would stay as it was.
    QJsonObject accounts = data.value(QStringLiteral("accountData")).toObject();
    QJsonObject alice = accounts.value(QStringLiteral("alice")).toObject();
    alice.insert(QStringLiteral("myRoom"), QJsonObject { { "roomId", AliceRoom }, { "conferenceId", "4712" } });
    accounts.insert(QStringLiteral("alice"), alice);
    QJsonObject demo = accounts.value(QStringLiteral("demo")).toObject();
    QJsonArray rooms = demo.value(QStringLiteral("rooms")).toArray();
    // The room is appended to the list, so rooms the demo account already has stay in place.
    rooms.append(QJsonObject { { "id", AliceRoom }, { "name", "Alice's Room" }, { "owner", "alice.martin" },
        { "members", QJsonArray { "demo.user" } } });
    demo.insert(QStringLiteral("rooms"), rooms);
    accounts.insert(QStringLiteral("demo"), demo);
    data.insert(QStringLiteral("accountData"), accounts);
}
} // namespace

class TestMyRoomInvitationToast : public QObject
{
    Q_OBJECT
public:
    explicit TestMyRoomInvitationToast(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // The watch starts before sign-in, so warnings from start-up are collected too.
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
    }

    // Qt Test calls this after the test function. A QML warning therefore fails the test even when
    // its own checks pass.
    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    void clickingTheNoticeJoinsTheColleaguesRoom()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_App->currentSession();
        auto* driver = Zelcor::Simulation::Driver::forServer(session->server());
        QVERIFY(driver->inviteToRoom(QStringLiteral("demo"), AliceRoom, QStringLiteral("alice.martin")));
        // A QPointer turns null when its object is destroyed, which is how the test sees below
        // that the click closed the notice. QTRY_VERIFY repeats the assignment until a popup is
        // found.
        QPointer<CommunicationNotification> popup;
        QTRY_VERIFY((popup = myRoomPopup()));
        QQuickItem* header = TestSupport::findItem(popup.data(), QStringLiteral("header"));
        QVERIFY(header);
        QCOMPARE(header->property("text").toString(), QStringLiteral("My Room (Alice Martin)"));

        // Emptied before the click, so the acceptance checked at the end can't come from earlier
        // requests.
        session->server()->recorder()->clear();
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(popup->rootObject()));
        QTRY_VERIFY(popup.isNull());
        CommunicationSession* room = nullptr;
        QTRY_VERIFY((room = sessionOfChat(m_App, AliceRoom)));
        // The two checks differ: the session belongs to a personal room, yet not to the signed-in
        // user's own.
        QVERIFY(room->isMyRoomSession());
        QVERIFY(!room->isOwnMyRoomSession());
        QVERIFY(room->getContact());
        QCOMPARE(room->getContact()->displayName(), QStringLiteral("Alice Martin"));
        // An open session alone doesn't show that the invitation was answered, so the server's
        // record is checked as well.
        QVERIFY(TestSupport::changesAsked(*session->server()->recorder())
                    .contains(QStringLiteral("meeting room invitation accepted")));
    }

private:
    // Null while no such notice is up, so the caller can poll it.
    CommunicationNotification* myRoomPopup() const
    {
        for (CommunicationNotification* popup : m_App->getNotificationManager()->notifications()) {
            if (popup->getType() == CommunicationNotification::UCaaSMyRoomNotification)
                return popup;
        }
        return nullptr;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    // Lives in main so that the edited data outlasts the whole run; the directory is deleted when
    // main returns.
    QTemporaryDir dataDir;
    if (!TestSupport::useEditedServiceData(dataDir, giveAliceARoom))
        return 1;
    return TestSupport::runApplicationTest<TestMyRoomInvitationToast, SessionRoadApplication>(argc, argv);
}

#include "tst_my_room_invitation_toast.moc"
