// The info lines of a chat room as its presences tell them in the signed-in program: who is in
// when the user comes in, and who joins and leaves later on a simulation script's word.

#include "application_test.h"
#include "log_tail.h"
#include "session_fixture.h"
#include "settle.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QRegularExpression>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::XmppChat;
using Zelcor::Simulation::Driver;

namespace {
const QString teamRoom = QStringLiteral("team-room@conference.velmora.test");

// Reads the whole model afresh in row order, so callers can poll it inside a QTRY macro. An empty
// model gives an empty list, on which last() must not be called.
QStringList lines(const Models::Chat::ChatInfoModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row).data(Models::Chat::MessageModel::TextRole).toString();
    return texts;
}
} // namespace

// The two tests depend on their order: the first joins the team room and stays in it, and the
// second begins with that joined room and closes it.
class TestRoomPresenceLines : public QObject
{
    Q_OBJECT
public:
    explicit TestRoomPresenceLines(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // Watching starts before sign-in so that warnings raised while the program starts count
        // too. Nothing here empties the list, so one warning fails the cleanup of each later test
        // as well.
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
    }

    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    void joinsAndLeavesOfTheRoomAreLinesOfItsChat()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_App->currentSession();
        XmppChat* room = session->xmppChatController()->joinRoom(teamRoom);
        QVERIFY(room);
        // The chat object is returned before the join is complete, hence the wait on its state.
        QTRY_COMPARE(room->getState(), XmppChat::Joined);
        CommunicationSession* roomSession = nullptr;
        // The assignment sits inside the polled expression, so the lookup is repeated until a
        // session holds the chat and the variable keeps the result.
        QTRY_VERIFY((roomSession = sessionOf(room)));
        Utils::CommunicationSessionUiData* uiData = nullptr;
        // Waits for both the UI data and its message model, since the next statement calls through
        // both pointers.
        QTRY_VERIFY(
            (uiData = m_App->commsWindowManager()->getCommsUiDataForSession(roomSession)) && uiData->getMessageModel());
        const Models::Chat::ChatInfoModel* info = uiData->getMessageModel()->infoModel();
        Zelcor::Models::CommsSessionParticipants* participants = roomSession->getParticipants();
        // Those already in when the user came in, in one line.
        QTRY_VERIFY2(!lines(info).filter(QRegularExpression(QStringLiteral("^In chat: .*Alice Martin"))).isEmpty(),
            qPrintable(lines(info).join('\n')));
        // Counted only after the "In chat" line has arrived; otherwise that line could pass for
        // the one Nina's arrival adds. With 1 line and 5 people here, her joining must give 2 and
        // 6, and her leaving 3 and 5.
        const int before = lines(info).size();
        const int inRoom = participants->rowCount();
        // The room itself is none of the people in it.
        QCOMPARE(participants->indexOf(teamRoom), -1);

        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "roomPresence", "account": "demo", "room": "team-room@conference.velmora.test",
              "from": "nina.sorensen" } ] })"));
        // The count is awaited before last() is read, or the check could look at an older line.
        QTRY_COMPARE(lines(info).size(), before + 1);
        // Only the start is compared, leaving open whatever the line holds after the sentence.
        QVERIFY2(lines(info).last().startsWith(QLatin1String("<b>Nina Sorensen</b> joined chat. ")),
            qPrintable(lines(info).last()));
        QCOMPARE(participants->rowCount(), inRoom + 1);

        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "roomPresence", "account": "demo", "room": "team-room@conference.velmora.test",
              "from": "nina.sorensen", "left": true } ] })"));
        // Leaving appends a line and keeps the one for joining, so the total is two above the
        // baseline while the participant count returns to it.
        QTRY_COMPARE(lines(info).size(), before + 2);
        QVERIFY2(lines(info).last().startsWith(QLatin1String("<b>Nina Sorensen</b> left chat. ")),
            qPrintable(lines(info).last()));
        QCOMPARE(participants->rowCount(), inRoom);
    }

    // A room the client is not in hears nothing: the presence is logged as not sent.
    void aPresenceInARoomNobodyJoinedChangesNothing()
    {
        // Relies on the previous test having left the room joined; run alone, this test stops at
        // the next line.
        XmppChat* room = m_App->currentSession()->xmppChatController()->getChat(teamRoom);
        QVERIFY(room);
        room->close();
        // Closing takes effect later, so the script must wait until the controller has dropped the
        // chat. The room pointer is not used after this.
        QTRY_VERIFY(!m_App->currentSession()->xmppChatController()->getChat(teamRoom));
        QVERIFY(TestSupport::settle());
        // Created before the script is played so that the record the script causes falls within
        // the tail.
        const TestSupport::LogTail log;
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "roomPresence", "account": "demo", "room": "team-room@conference.velmora.test",
              "from": "nina.sorensen" } ] })"));
        QVERIFY(TestSupport::settle());
        QTRY_VERIFY2(log.contains(QStringLiteral("Not sent: no client of 'demo' is in room ") + teamRoom,
                         QStringLiteral("ZelcorLogger")),
            qPrintable(log.records().join('\n')));
    }

private:
    // Matches by chat pointer, not by address. Null means that no session holds the chat yet,
    // which lets the caller poll.
    CommunicationSession* sessionOf(const XmppChat* chat) const
    {
        for (CommunicationSession* session : m_App->currentSession()->commsSessionController()->commsList()) {
            if (session->getChat() == chat)
                return session;
        }
        return nullptr;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

// QTEST_MAIN cannot be used because it default-constructs the test class, and this one takes the
// application.
int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestRoomPresenceLines, SessionRoadApplication>(argc, argv);
}

#include "tst_room_presence_lines.moc"
