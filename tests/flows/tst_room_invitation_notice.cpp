// An invitation to a chat room reaches the signed-in user as a notice that names the inviter and
// the room as plain text; Join enters the room, Ignore lets it be, and a second invitation to the
// same room brings the open notice forward instead of another.

#include "application_test.h"
#include "message_boxes.h"
#include "session_fixture.h"

#include "Dialogs/message_window.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"

#include <QtTest>

using namespace SessionRoad;

namespace {
// The only handle the tests have on the notice: windows are looked up by this exact title, so a
// renamed dialog shows up here as a timed-out wait.
const QString Title = QStringLiteral("Chat Room Invitation");
const QString SalesRoom = QStringLiteral("sales-weekly@conference.velmora.test");
const QString BoardRoom = QStringLiteral("board@conference.velmora.test");
} // namespace

// Qt Test runs the private slots in the order they are declared, all in the one session opened by
// initTestCase. The first test leaves the sales room joined, so the second uses a room of its own
// that must still have no chat.
class TestRoomInvitationNotice : public QObject
{
    Q_OBJECT
public:
    explicit TestRoomInvitationNotice(SessionRoadApplication* application)
        : m_App(application)
    { }

private:
    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;

    // Looked up through the current session's server on each call, so it needs the sign-in of
    // initTestCase to have succeeded.
    Zelcor::Simulation::Driver* driver() const
    {
        return Zelcor::Simulation::Driver::forServer(m_App->currentSession()->server());
    }
    Zelcor::Controllers::XmppChatController* chats() const { return m_App->currentSession()->xmppChatController(); }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
    }

    void cleanup()
    {
        // Windows are closed before the check because a failing QVERIFY2 returns at once, and a
        // notice left open would be found by title in the next test.
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    void joinEntersTheRoom()
    {
        // The rooms list names the room once it is in.
        QTRY_VERIFY(chats()->getChatRoomsFilter()->rowCount() > 0);
        QVERIFY(driver()->inviteToRoom(
            QStringLiteral("demo"), SalesRoom, QStringLiteral("alice.martin"), QStringLiteral("<b>Numbers</b>")));
        QTRY_VERIFY(TestSupport::messageWindow(Title));
        Dialogs::MessageWindow* notice = TestSupport::messageWindow(Title);
        // The invitation carried ids, yet the text shows display names. The reason follows after a
        // blank line with its tags still spelled out, which shows they were not rendered.
        QCOMPARE(TestSupport::messageText(notice),
            QStringLiteral("Alice Martin invites you to the chat room \"Sales weekly\".\n\n<b>Numbers</b>"));
        QCOMPARE(TestSupport::buttonTexts(notice), QStringList({ "Join", "Ignore" }));

        // Invited again while the notice shows: still one notice.
        QVERIFY(driver()->inviteToRoom(QStringLiteral("demo"), SalesRoom, QStringLiteral("alice.martin"), QString()));
        // The second invitation has no reason, so the text loses its last paragraph. Waiting for
        // that change proves the invitation was handled before the windows are counted; a count of
        // 1 taken earlier would prove nothing.
        QTRY_COMPARE(TestSupport::messageText(notice),
            QStringLiteral("Alice Martin invites you to the chat room \"Sales weekly\"."));
        QCOMPARE(TestSupport::messageWindows(Title).size(), 1);

        QVERIFY(TestSupport::clickButton(notice, QStringLiteral("Join")));
        // The chat must exist before the next line calls getState() on it.
        QTRY_VERIFY(chats()->getChat(SalesRoom));
        QTRY_COMPARE(chats()->getChat(SalesRoom)->getState(), Zelcor::Controllers::XmppChat::Joined);
        QTRY_VERIFY(TestSupport::messageWindows(Title).isEmpty());
    }

    void ignoreLeavesTheRoomAlone()
    {
        QVERIFY(!chats()->getChat(BoardRoom));
        QVERIFY(driver()->inviteToRoom(QStringLiteral("demo"), BoardRoom, QStringLiteral("alice.martin"), QString()));
        QTRY_VERIFY(TestSupport::messageWindow(Title));
        QVERIFY(TestSupport::clickButton(TestSupport::messageWindow(Title), QStringLiteral("Ignore")));
        QTRY_VERIFY(TestSupport::messageWindows(Title).isEmpty());
        QVERIFY(!chats()->getChat(BoardRoom));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestRoomInvitationNotice, SessionRoadApplication>(argc, argv);
}

#include "tst_room_invitation_notice.moc"
