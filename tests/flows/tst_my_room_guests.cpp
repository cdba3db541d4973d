// The user's own meeting room in the signed-in program: My Room opens the room's session, guests
// who knock on a script's word pop up as guest notices and wait in the participant list; Accept
// lets them into the room, Decline sends them away. Scripts with a wrong field are refused whole,
// and a knock while the room is not open is logged as not run.

#include "application_test.h"
#include "log_tail.h"
#include "recorded_changes.h"
#include "scene.h"
#include "session_fixture.h"
#include "settle.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "libqml/components/communication_notification.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QQuickItem>
#include <QtTest>

using namespace SessionRoad;
using QML::CommunicationNotification;
using Zelcor::Controllers::CommunicationSession;

namespace {
const QString MyRoomChat = QStringLiteral("my-room-demo@conference.velmora.test");

QByteArray knock(const QByteArray& fields)
{
    return R"({ "version": 1, "events": [ { "at": 0, "event": "myRoomGuest", )" + fields + " } ] }";
}
} // namespace

class TestMyRoomGuests : public QObject
{
    Q_OBJECT
public:
    explicit TestMyRoomGuests(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        QTRY_VERIFY(m_App->currentSession()->myroomController()->isReady());
    }

    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    // A knock at a room that is not open reaches nobody.
    void aKnockWhileTheRoomIsClosedIsNotRun()
    {
        const TestSupport::LogTail log;
        QVERIFY(playScript(m_App, knock(R"("account": "demo", "from": "bruno.keller")")));
        QTRY_VERIFY2(log.contains(QStringLiteral("knocks, but the user's room is not open"), "ZelcorLogger"),
            qPrintable(log.records().join('\n')));
        QVERIFY(popups()->notifications().isEmpty());
        QVERIFY(controller()->commsList().isEmpty());
    }

    // My Room opens the user's own room: one session with the room's chat, titled as a room, the
    // user its owner; asking again brings the same session forward.
    void myRoomOpensTheOwnRoomSession()
    {
        recorder()->clear();
        m_App->mainWindow()->emitStartMyRoom();
        QTRY_VERIFY(room());
        CommunicationSession* session = room();
        QVERIFY(session->isMyRoomSession());
        QVERIFY(session->isSessionOwner());
        QTRY_COMPARE(session->getState(), uint(CommunicationSession::Chat | CommunicationSession::Room));
        QCOMPARE(session->jid(), MyRoomChat);
        QVERIFY(session->getParticipants()->getOwnParticipant());
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY((uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session)));
        QTRY_VERIFY(session->chatActive());
        QVERIFY(TestSupport::changesAsked(*recorder()).contains(QStringLiteral("my room opened")));

        m_App->mainWindow()->emitStartMyRoom();
        QVERIFY(TestSupport::settle());
        QCOMPARE(controller()->commsList().size(), 1);
        QCOMPARE(room(), session);
    }

    // While the room is in front with its info pane open, the guest shows waiting in the pane's
    // participant list only.
    void aGuestWaitsInTheOpenInfoPane()
    {
        Utils::CommunicationSessionUiData* uiData = m_App->commsWindowManager()->getCommsUiDataForSession(room());
        QVERIFY(uiData);
        QTRY_VERIFY(m_App->commsWindowManager()->isCommsUiInFront(uiData));
        QVERIFY(uiData->infoPaneVisible());
        const QString felix = jidOf("felix.brauer");
        QVERIFY(playScript(m_App, knock(R"("account": "demo", "from": "felix.brauer")")));
        QTRY_VERIFY(participant(felix));
        QVERIFY(participant(felix)->isPending());
        QVERIFY(TestSupport::settle());
        QVERIFY(popups()->notifications().isEmpty());
        room()->handleNewGuestRequestRejected(felix);
        QVERIFY(!participant(felix));
        // From now on the pane is closed: guests pop up.
        uiData->setInfoPaneVisible(false);
    }

    // A guest who knocks pops up by name and waits in the participant list; Accept lets the guest
    // into the room's chat.
    void anAcceptedGuestComesIn()
    {
        const QString bruno = jidOf("bruno.keller");
        QVERIFY(playScript(m_App, knock(R"("account": "demo", "from": "bruno.keller")")));
        QPointer<CommunicationNotification> popup;
        QTRY_VERIFY((popup = guestPopup()));
        QCOMPARE(header(popup), QStringLiteral("Bruno Keller requests to join your room."));
        // The room's chat tells of the guest by name.
        QVERIFY2(!infoLines().filter(QStringLiteral("<b>Bruno Keller</b> is requesting to join your room.")).isEmpty(),
            qPrintable(infoLines().join('\n')));
        const Zelcor::Data::CommsSessionParticipant* waiting = participant(bruno);
        QVERIFY(waiting);
        QVERIFY(waiting->isPending());
        QVERIFY(!waiting->inChat());

        recorder()->clear();
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("acceptButton"))));
        QTRY_VERIFY(popup.isNull());
        QTRY_VERIFY(participant(bruno) && participant(bruno)->inChat());
        QVERIFY(!participant(bruno)->isPending());
        QCOMPARE(TestSupport::changesAsked(*recorder()), QStringList { QStringLiteral("guest accepted") });
        QTRY_VERIFY(!infoLines().filter(QStringLiteral("<b>Bruno Keller</b> joined your room.")).isEmpty());
    }

    // A guest through the guest link is announced as one; Decline sends the guest away and
    // nothing of the guest is left.
    void aDeclinedGuestIsSentAway()
    {
        const QString chloe = jidOf("chloe.dubois");
        const int rows = room()->getParticipants()->rowCount();
        QVERIFY(playScript(m_App, knock(R"("account": "demo", "from": "chloe.dubois", "guest": true)")));
        QPointer<CommunicationNotification> popup;
        QTRY_VERIFY((popup = guestPopup()));
        QCOMPARE(header(popup), QStringLiteral("Chloe Dubois (guest) requests to join your room."));
        QCOMPARE(room()->getParticipants()->rowCount(), rows + 1);

        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("declineButton"))));
        QTRY_VERIFY(popup.isNull());
        QVERIFY(TestSupport::settle());
        QVERIFY(!participant(chloe));
        QCOMPARE(room()->getParticipants()->rowCount(), rows);
        QVERIFY(popups()->notifications().isEmpty());
        // Answered once: a second answer finds nobody waiting.
        const TestSupport::LogTail log;
        room()->handleNewGuestRequestAccepted(chloe);
        QVERIFY(TestSupport::settle());
        QVERIFY(!participant(chloe));
        QVERIFY(log.contains(QStringLiteral("who does not wait in session"), "ZelcorLogger"));
    }

    // Answering a waiting guest elsewhere (the participant list) takes the guest's notice away.
    void answeringElsewhereClosesTheNotice()
    {
        const QString daniel = jidOf("daniel.novak");
        QVERIFY(playScript(m_App, knock(R"("account": "demo", "from": "daniel.novak")")));
        QPointer<CommunicationNotification> popup;
        QTRY_VERIFY((popup = guestPopup()));
        room()->handleAllPendingRequestsRejected();
        QTRY_VERIFY(popup.isNull());
        QVERIFY(!participant(daniel));
    }

    // A wrong field refuses the whole script; nothing knocks.
    void badKnocksAreRefused_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("unknown user") << QByteArray(R"("account": "demo", "from": "nobody.here")");
        QTest::newRow("unknown account") << QByteArray(R"("account": "ghost", "from": "bruno.keller")");
        QTest::newRow("no personal room") << QByteArray(R"("account": "alice", "from": "bruno.keller")");
        QTest::newRow("the owner") << QByteArray(R"("account": "demo", "from": "demo.user")");
        QTest::newRow("guest not a flag") << QByteArray(R"("account": "demo", "from": "bruno.keller", "guest": 1)");
        QTest::newRow("no user") << QByteArray(R"("account": "demo")");
    }
    void badKnocksAreRefused()
    {
        QFETCH(QByteArray, fields);
        const int rows = room()->getParticipants()->rowCount();
        QVERIFY(!playScript(m_App, knock(fields)));
        QVERIFY(TestSupport::settle());
        QVERIFY(popups()->notifications().isEmpty());
        QCOMPARE(room()->getParticipants()->rowCount(), rows);
    }

    // The driver refuses the same, logged.
    void badDriverKnocksAreNotSent()
    {
        const TestSupport::LogTail log;
        QVERIFY(!driver()->knockAtMyRoom(QStringLiteral("demo"), QStringLiteral("nobody.here")));
        QVERIFY(!driver()->knockAtMyRoom(QStringLiteral("alice"), QStringLiteral("bruno.keller")));
        QVERIFY(log.contains(QStringLiteral("Not sent: no directory user 'nobody.here'"), "ZelcorLogger"));
        QVERIFY(log.contains(QStringLiteral("has no personal room"), "ZelcorLogger"));
        QVERIFY(TestSupport::settle());
        QVERIFY(popups()->notifications().isEmpty());
    }

private:
    Zelcor::Controllers::CommsSessionController* controller() const
    {
        return m_App->currentSession()->commsSessionController();
    }
    Zelcor::Simulation::Driver* driver() const
    {
        return Zelcor::Simulation::Driver::forServer(m_App->currentSession()->server());
    }
    Zelcor::Simulation::Recorder* recorder() const { return m_App->currentSession()->server()->recorder(); }
    NotificationManager* popups() const { return m_App->getNotificationManager(); }
    CommunicationSession* room() const { return controller()->ownMyRoomSession(); }
    QString jidOf(const char* userId) const
    {
        return m_App->currentSession()->server()->resolveParty(QString::fromLatin1(userId)).jid;
    }
    const Zelcor::Data::CommsSessionParticipant* participant(const QString& address) const
    {
        const int row = room() ? room()->getParticipants()->indexOf(address) : -1;
        return row < 0 ? nullptr : room()->getParticipants()->getParticipants().at(row);
    }
    CommunicationNotification* guestPopup() const
    {
        return room() ? popups()->findNotification(room(), CommunicationNotification::GuestNotification) : nullptr;
    }
    QStringList infoLines() const
    {
        Utils::CommunicationSessionUiData* uiData = m_App->commsWindowManager()->getCommsUiDataForSession(room());
        const Models::Chat::ChatInfoModel* info
            = uiData && uiData->getMessageModel() ? uiData->getMessageModel()->infoModel() : nullptr;
        QStringList texts;
        for (int row = 0; info && row < info->rowCount(); ++row)
            texts << info->index(row).data(Models::Chat::MessageModel::TextRole).toString();
        return texts;
    }
    static QString header(CommunicationNotification* popup)
    {
        QQuickItem* item = TestSupport::findItem(popup, QStringLiteral("header"));
        return item ? item->property("text").toString() : QString();
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestMyRoomGuests, SessionRoadApplication>(argc, argv);
}

#include "tst_my_room_guests.moc"
