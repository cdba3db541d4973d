// Moderation of a chat room in the signed-in program: the room's owner promotes a member from
// the participant menu and the room tells every client; a member without the right sends the
// same request and the server refuses it, which the user is shown; a scripted owner promotes
// and kicks members, and the kicked one leaves the participants.

#include "application_test.h"
#include "menu_entries.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace SessionRoad;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::XmppChat;
using Zelcor::Data::CommsSessionParticipant;

namespace {
const QString teamRoom = QStringLiteral("team-room@conference.velmora.test");
const QString salesRoom = QStringLiteral("sales-weekly@conference.velmora.test");

} // namespace

class TestRoomModeration : public QObject
{
    Q_OBJECT
public:
    explicit TestRoomModeration(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        qRegisterMetaType<CommsSessionParticipant::ChatAffiliation>();
        qRegisterMetaType<CommsSessionParticipant::ParticipantLeaveReason>();
        QVERIFY(startAndSignInWithChat(m_App));
    }

    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    // The owner's menu for a member offers Promote; the room applies it and the list shows the
    // member as a moderator, whose menu then offers Demote.
    void theOwnerPromotesAMemberAndTheRoomTellsIt()
    {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        CommunicationSession* room = joined(teamRoom, &uiData);
        QVERIFY(room);
        QTRY_COMPARE(room->getChat()->property("ownAffiliation").toInt(), int(CommsSessionParticipant::RoomOwner));
        CommsSessionParticipant* alice = nullptr;
        QTRY_VERIFY((alice = participant(room, QStringLiteral("Alice Martin"))));
        QCOMPARE(alice->getChatAffiliation(), int(CommsSessionParticipant::Member));

        std::unique_ptr<QMenu> menu(uiData->getParticipantActions()->createParticipantMenu(room, { alice }));
        QVERIFY(menu);
        QVERIFY2(!menuEntry(menu.get(), "Demote from Moderator"), qPrintable(menuTexts(menu.get()).join(", ")));
        QAction* promote = menuEntry(menu.get(), "Promote to Moderator");
        QVERIFY2(promote && promote->isEnabled(), qPrintable(menuTexts(menu.get()).join(", ")));
        QVERIFY(menuEntry(menu.get(), "Dismiss from Chat"));
        const QPointer<CommsSessionParticipant> guarded(alice);
        promote->trigger();
        QTRY_COMPARE(alice->getChatAffiliation(), int(CommsSessionParticipant::RoomModerator));
        // The same participant, told its new standing: the row stays.
        QVERIFY(guarded);

        std::unique_ptr<QMenu> again(uiData->getParticipantActions()->createParticipantMenu(room, { alice }));
        QVERIFY(menuEntry(again.get(), "Demote from Moderator"));
        QVERIFY(!menuEntry(again.get(), "Promote to Moderator"));
        menuEntry(again.get(), "Demote from Moderator")->trigger();
        QTRY_COMPARE(alice->getChatAffiliation(), int(CommsSessionParticipant::Member));
    }

    // In a room owned by someone else the menu offers no moderation, and the same request sent
    // anyway is refused by the server: nothing changes and the user is told.
    void aMemberWithoutTheRightIsRefusedByTheServer()
    {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        CommunicationSession* room = joined(salesRoom, &uiData);
        QVERIFY(room);
        QTRY_COMPARE(room->getChat()->property("ownAffiliation").toInt(), int(CommsSessionParticipant::Member));
        CommsSessionParticipant* hugo = nullptr;
        QTRY_VERIFY((hugo = participant(room, QStringLiteral("Hugo Silva"))));
        std::unique_ptr<QMenu> menu(uiData->getParticipantActions()->createParticipantMenu(room, { hugo }));
        QVERIFY(menu);
        QVERIFY(!menuEntry(menu.get(), "Promote to Moderator"));
        QVERIFY(!menuEntry(menu.get(), "Dismiss from Chat"));

        const int boxes = TestSupport::messageWindows(QStringLiteral("Not Allowed")).size();
        m_App->currentSession()->xmppChatController()->promoteParticipant(salesRoom, hugo->getChatUserId());
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), boxes + 1);
        QVERIFY(TestSupport::settle());
        QCOMPARE(hugo->getChatAffiliation(), int(CommsSessionParticipant::Member));
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget))
                box->closeMessage();
        }
    }

    // The owner kicks a member from the menu: it leaves the list, as kicked.
    void aKickFromTheMenuTakesTheMemberOut()
    {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        CommunicationSession* room = joined(teamRoom, &uiData);
        QVERIFY(room);
        CommsSessionParticipant* chloe = nullptr;
        QTRY_VERIFY((chloe = participant(room, QStringLiteral("Chloe Dubois"))));
        QSignalSpy left(room->getParticipants(), &Zelcor::Models::CommsSessionParticipants::participantLeftChat);
        // The menu goes with the participant it names.
        const QPointer<QMenu> menu(uiData->getParticipantActions()->createParticipantMenu(room, { chloe }));
        QAction* dismiss = menuEntry(menu, "Dismiss from Chat");
        QVERIFY2(dismiss, qPrintable(menuTexts(menu).join(", ")));
        const QPointer<CommsSessionParticipant> guarded(chloe);
        dismiss->trigger();
        QTRY_VERIFY(!guarded);
        QTRY_VERIFY(!menu);
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.first().at(0).toString(), QStringLiteral("Chloe Dubois"));
        QCOMPARE(left.first().at(2).value<CommsSessionParticipant::ParticipantLeaveReason>(),
            CommsSessionParticipant::Kicked);
        QVERIFY(participant(room, QStringLiteral("Alice Martin")));
    }

    // The scripted owner promotes one member and kicks another.
    void aScriptPromotesOneMemberAndKicksAnother()
    {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        CommunicationSession* room = joined(teamRoom, &uiData);
        QVERIFY(room);
        CommsSessionParticipant* alice = nullptr;
        QTRY_VERIFY((alice = participant(room, QStringLiteral("Alice Martin"))));
        QTRY_VERIFY(participant(room, QStringLiteral("Bruno Keller")));
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "roomModeration", "account": "demo", "room": "team-room@conference.velmora.test",
              "member": "alice.martin", "change": "promote" },
            { "at": 0, "event": "roomModeration", "account": "demo", "room": "team-room@conference.velmora.test",
              "member": "bruno.keller", "change": "kick" } ] })"));
        QTRY_COMPARE(alice->getChatAffiliation(), int(CommsSessionParticipant::RoomModerator));
        QTRY_VERIFY(!participant(room, QStringLiteral("Bruno Keller")));
    }

    // Bad moderation affects nobody else: a kick of a participant without a chat id goes to its
    // IM address and takes that participant only; an entry whose participant has left sends
    // nothing; the room's owner cannot be kicked or demoted, even when asked straight.
    void badModerationTakesNobodyElse()
    {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        CommunicationSession* room = joined(teamRoom, &uiData);
        QVERIFY(room);
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "roomPresence", "account": "demo", "room": "team-room@conference.velmora.test",
              "from": "chloe.dubois" } ] })"));
        CommsSessionParticipant* chloe = nullptr;
        QTRY_VERIFY((chloe = participant(room, QStringLiteral("Chloe Dubois"))));
        CommsSessionParticipant* alice = participant(room, QStringLiteral("Alice Martin"));
        QVERIFY(alice && chloe->getContact());
        Zelcor::Simulation::Recorder* recorder = Zelcor::Simulation::Driver::instance()->server()->recorder();
        const auto requests = [recorder] { return recorder->requests(QStringLiteral("room moderation requested")); };

        // Without a chat id the kick names the contact's IM address.
        chloe->setChatUserId(QString());
        const int before = requests().size();
        QAction dismiss;
        dismiss.setProperty("roomJid", teamRoom);
        Utils::Actions::ParticipantMenuActions::setParticipantIdsProperty(&dismiss, { chloe });
        connect(&dismiss, &QAction::triggered, uiData->getParticipantActions(),
            &Utils::Actions::ParticipantMenuActions::dismissTriggered);
        const QPointer<CommsSessionParticipant> guarded(chloe);
        dismiss.trigger();
        QTRY_VERIFY(!guarded);
        QCOMPARE(requests().size(), before + 1);
        QCOMPARE(requests().last().details.value("member").toString(), QStringLiteral("chloe.dubois"));
        QCOMPARE(participant(room, QStringLiteral("Alice Martin")), alice);

        // The same entry again: its participant has left, nothing is sent.
        dismiss.trigger();
        QVERIFY(TestSupport::settle());
        QCOMPARE(requests().size(), before + 1);
        QCOMPARE(participant(room, QStringLiteral("Alice Martin")), alice);

        // The owner, asked straight: the room refuses, and the owner stays in.
        Zelcor::Controllers::XmppChatController* chats = m_App->currentSession()->xmppChatController();
        const QString ownJid = QStringLiteral("demo.user@velmora.test");
        const int members = room->getParticipants()->rowCount();
        chats->kickParticipant(teamRoom, ownJid);
        chats->demoteParticipant(teamRoom, ownJid);
        QTRY_COMPARE(requests().size(), before + 3);
        QVERIFY(TestSupport::settle());
        QCOMPARE(room->getParticipants()->rowCount(), members);
        QCOMPARE(room->getChat()->property("ownAffiliation").toInt(), int(CommsSessionParticipant::RoomOwner));
        QCOMPARE(room->getChat()->property("state").toInt(), int(XmppChat::Joined));
    }

private:
    CommunicationSession* joined(const QString& roomJid, Utils::CommunicationSessionUiData** uiData)
    {
        Zelcor::Controllers::XmppChatController* chats = m_App->currentSession()->xmppChatController();
        XmppChat* chat = chats->getChat(roomJid) ? chats->getChat(roomJid) : chats->joinRoom(roomJid);
        if (!chat || !QTest::qWaitFor([chat] { return chat->getState() == XmppChat::Joined; }))
            return nullptr;
        CommunicationSession* session = nullptr;
        const bool found = QTest::qWaitFor([&] {
            for (CommunicationSession* candidate : m_App->currentSession()->commsSessionController()->commsList()) {
                if (candidate->getChat() == chat)
                    session = candidate;
            }
            *uiData = session ? m_App->commsWindowManager()->getCommsUiDataForSession(session) : nullptr;
            return *uiData != nullptr;
        });
        return found ? session : nullptr;
    }

    static CommsSessionParticipant* participant(const CommunicationSession* room, const QString& name)
    {
        for (CommsSessionParticipant* candidate : room->getParticipants()->getParticipants()) {
            if (candidate->name() == name)
                return candidate;
        }
        return nullptr;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestRoomModeration, SessionRoadApplication>(argc, argv);
}

#include "tst_room_moderation.moc"
