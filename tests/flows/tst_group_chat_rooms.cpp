// Chats with several people and invitations to the user's meeting room, in the signed-in
// program: each leads to a chat room the service holds, with those picked as its members, which
// the user is in and whose chat lists them.

#include "application_test.h"
#include "session_fixture.h"
#include "settle.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Models/left_pane_buttons_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_messagings_filter.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/rooms.h"

#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::XmppChat;

namespace {
// Room addresses as the service knows them; the tests find rooms and their sessions by these.
const QString myRoom = QStringLiteral("my-room-demo@conference.velmora.test");
const QString teamRoom = QStringLiteral("team-room@conference.velmora.test");

// The texts of all rows, top to bottom. Both the messages and the chat's info model are read with
// this one role.
QStringList lines(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(Models::Chat::MessageModel::TextRole).toString();
    return texts;
}
} // namespace

// The tests share one signed-in session and one simulated service, so rooms made by one test are
// still there for the next. Counts are therefore compared with a snapshot taken at the start of a
// test. The usual path is an action in a tab or on the session controller, a look at the room on
// the service, then the session found by the room's address and what its chat shows.
class TestGroupChatRooms : public QObject
{
    Q_OBJECT
public:
    explicit TestGroupChatRooms(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        // Watching starts before the program does, so warnings from start-up and sign-in count
        // too. cleanup() looks at the list after each test.
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
    }

    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    // The "New..." tab's chat with two people: a room the service holds for them, its first
    // message sent once the user is in.
    void aChatWithSeveralPeopleIsARoomOfTheService()
    {
        const QList<Zelcor::Simulation::Room> before = rooms();
        // The QPointer becomes null when the tab's data is destroyed, which is how the test sees
        // that the tab has closed.
        QPointer<Utils::CreationUiData> tab
            = m_App->commsWindowManager()->createUiDataForCreationUi(Models::CreationUiModes::NewChat);
        QVERIFY(tab->contactSelectionModel()->appendContactWithName(
            QStringLiteral("alice.martin@velmora.test"), QStringLiteral("Alice Martin")));
        QVERIFY(tab->contactSelectionModel()->appendContactWithName(
            QStringLiteral("bruno.keller@velmora.test"), QStringLiteral("Bruno Keller")));
        tab->startChatAndCloseUi(QStringLiteral("Kick-off at ten?"));
        QTRY_VERIFY(tab.isNull());

        // rooms() asks the service again on every retry, so the macro sees the new room as soon as
        // it exists.
        QTRY_COMPARE(rooms().size(), before.size() + 1);
        const Zelcor::Simulation::Room room = rooms().last();
        QCOMPARE(room.memberIds, QStringList({ "alice.martin", "bruno.keller" }));
        QCOMPARE(room.name, QStringLiteral("Alice Martin, Bruno Keller"));
        CommunicationSession* session = sessionOfRoom(room.id);
        QVERIFY(session);
        auto* chat = qobject_cast<XmppChat*>(session->getChat());
        // The session is there before the service has let the user in, so the state is waited for.
        QTRY_COMPARE(chat->getState(), XmppChat::Joined);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        // Looked up afresh on each retry, since the tab's data and its message model may come
        // later than the session. The && keeps a null result from being used.
        QTRY_VERIFY(
            (uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session)) && uiData->getMessageModel());
        const Models::Chat::ChatInfoModel* info = uiData->getMessageModel()->infoModel();
        // The names must stand in one line in the order they were picked, with anything between
        // them. A failure prints the lines found.
        QTRY_VERIFY2(
            !lines(info).filter(QRegularExpression(QStringLiteral("^In chat: .*Alice Martin.*Bruno Keller"))).isEmpty(),
            qPrintable(lines(info).join('\n')));
        QTRY_VERIFY2(lines(uiData->getMessageModel()).contains(QStringLiteral("Kick-off at ten?")),
            qPrintable(lines(uiData->getMessageModel()).join('\n')));

        // The same people again: another room.
        QVERIFY(m_App->currentSession()->commsSessionController()->createChatSession(
            { contact(QStringLiteral("alice.martin@velmora.test")),
                contact(QStringLiteral("bruno.keller@velmora.test")) },
            true));
        QCOMPARE(rooms().size(), before.size() + 2);
        QCOMPARE(rooms().last().name, QStringLiteral("Alice Martin, Bruno Keller (2)"));
    }

    // Inviting people to the meeting room brings the user into the room's chat, which the service
    // holds with those invited as its members; a later invitation adds to them.
    void aMyRoomInvitationLeadsToTheRoomsChat()
    {
        Zelcor::Controllers::CommsSessionController* controller = m_App->currentSession()->commsSessionController();
        QVERIFY(controller->inviteToMyRoom({ contact(QStringLiteral("chloe.dubois@velmora.test")) }));
        // Checked without waiting: the service must hold the member when inviteToMyRoom() returns.
        // The exact list also requires that nobody was invited to this room earlier in the run.
        QCOMPARE(room(myRoom).memberIds, QStringList({ "chloe.dubois" }));
        CommunicationSession* session = sessionOfRoom(myRoom);
        QVERIFY(session);
        QTRY_COMPARE(qobject_cast<XmppChat*>(session->getChat())->getState(), XmppChat::Joined);
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY(
            (uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session)) && uiData->getMessageModel());
        QTRY_VERIFY(!lines(uiData->getMessageModel()->infoModel())
                         .filter(QRegularExpression(QStringLiteral("^In chat: .*Chloe Dubois")))
                         .isEmpty());

        QVERIFY(controller->inviteToMyRoom({ contact(QStringLiteral("alice.martin@velmora.test")) }));
        // The second invitation is added after the first instead of replacing it.
        QCOMPARE(room(myRoom).memberIds, QStringList({ "chloe.dubois", "alice.martin" }));
        // The same session object shows that no second chat was opened for the room.
        QCOMPARE(sessionOfRoom(myRoom), session);
    }

    // The account's rooms have their own view in the left pane; a room entered from it goes by its
    // name in its tab and in the list of active communications, not by its members or address.
    void roomsAreListedAndGoByTheirNames()
    {
        QML::MainWindow* window = m_App->mainWindow();
        // Null if the window has no such property or it holds something other than a model.
        const auto* buttons = window->property("leftpaneButtonsModel").value<QAbstractItemModel*>();
        QVERIFY(buttons);
        QStringList types;
        // The role is read as text, so the button's number is turned into text as well for the
        // comparison.
        for (int row = 0; row < buttons->rowCount(); ++row)
            types << buttons->index(row, 0).data(Models::LeftPaneButtonsModel::ButtonTypeRole).toString();
        QVERIFY2(
            types.contains(QString::number(Models::LeftPaneButtonsModel::RoomsButton)), qPrintable(types.join(',')));

        window->showRoomsList();
        const QAbstractItemModel* listed = m_App->currentSession()->xmppChatController()->getChatRoomsFilter();
        // Reads the rows anew on each call, so the retrying check below sees rooms that arrive
        // later.
        const auto names = [listed] {
            QStringList found;
            for (int row = 0; row < listed->rowCount(); ++row)
                found << listed->index(row, 0).data().toString();
            return found;
        };
        QTRY_VERIFY2(names().contains(QStringLiteral("Team room")), qPrintable(names().join(',')));

        m_App->currentSession()->commsSessionController()->createGroupChat(
            teamRoom, Zelcor::Controllers::ChatType::JoinRoom);
        CommunicationSession* session = nullptr;
        // createGroupChat() gives no session to this test, so it is found by the room's address
        // once it exists.
        QTRY_VERIFY(session = sessionOfRoom(teamRoom));
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY(uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session));
        // Waited for, because the title may become the room's name only after the tab's data is
        // there.
        QTRY_COMPARE(uiData->getTitle(), QStringLiteral("Team room"));

        const QAbstractItemModel* active = window->activeCommsFilter();
        QVERIFY(active);
        const auto activeNames = [active] {
            QStringList found;
            for (int row = 0; row < active->rowCount(); ++row)
                found << active->index(row, 0).data().toString();
            return found;
        };
        QTRY_VERIFY2(activeNames().contains(QStringLiteral("Team room")), qPrintable(activeNames().join(',')));
        // Looked at once the name is listed, so an address shown for a moment before that does not
        // count.
        QVERIFY(!activeNames().contains(teamRoom));
    }

    // New Chat offers the account's rooms among its group chats: the typed text finds a room by
    // its name, and choosing it takes the user into the room, which goes by that name.
    void newChatOffersTheRoomsAmongItsGroupChats()
    {
        QPointer<Utils::CreationUiData> tab
            = m_App->commsWindowManager()->createUiDataForCreationUi(Models::CreationUiModes::NewChat);
        // The group chats part must exist before its filter is read.
        QVERIFY(tab && tab->groupChatsGroup());
        const QAbstractItemModel* groupChats = tab->groupMessagingsFilter();
        const auto offered = [groupChats] {
            QStringList found;
            for (int row = 0; row < groupChats->rowCount(); ++row)
                found << groupChats->index(row, 0).data().toString();
            return found;
        };
        tab->setSearchText(QStringLiteral("sales"));
        // Lower-case "sales" must find "Sales weekly" and nothing else, as the whole list is
        // compared.
        QTRY_COMPARE(offered(), QStringList { QStringLiteral("Sales weekly") });
        // Row 0 exists because the comparison above found exactly one entry. The entry is read
        // through its properties, without its class.
        const QObject* entry = groupChats->index(0, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>();
        QVERIFY(entry);
        // For a room the entry gives the room's name in place of the names of people.
        QCOMPARE(entry->property("participantNames").toStringList(), QStringList { QStringLiteral("Sales weekly") });
        const QString salesRoom = entry->property("roomJid").toString();
        QCOMPARE(salesRoom, QStringLiteral("sales-weekly@conference.velmora.test"));

        // A picked contact leaves the rooms out: what is offered then holds that contact.
        tab->setSearchText(QString());
        // The search text was emptied first, so if the room is gone now it is because of the
        // picked contact and not the text.
        QVERIFY(tab->contactSelectionModel()->appendContactWithName(
            QStringLiteral("hugo.silva@velmora.test"), QStringLiteral("Hugo Silva")));
        QVERIFY2(!offered().contains(QStringLiteral("Sales weekly")), qPrintable(offered().join(',')));
        // Takes the pick back, so the room is joined with nobody selected.
        tab->contactSelectionModel()->clear();

        // The address comes from the offered entry itself, as when the user chooses it in the
        // list.
        tab->joinRoomAndCloseUi(salesRoom);
        QTRY_VERIFY(tab.isNull());
        CommunicationSession* session = nullptr;
        QTRY_VERIFY(session = sessionOfRoom(salesRoom));
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY(uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session));
        QTRY_COMPARE(uiData->getTitle(), QStringLiteral("Sales weekly"));
    }

private:
    // The rooms the service holds for the account "demo", asked for on each call and not kept.
    QList<Zelcor::Simulation::Room> rooms() const
    {
        return m_App->currentSession()->server()->rooms().rooms(QStringLiteral("demo"));
    }
    Zelcor::Simulation::Room room(const QString& id) const
    {
        return m_App->currentSession()->server()->rooms().room(QStringLiteral("demo"), id);
    }
    // The caller gets a bare pointer that it does not own; the tests hand it straight to the
    // controller and keep none.
    Zelcor::Contacts::IContact* contact(const QString& jid) const
    {
        Zelcor::Contacts::ContactPtr found = m_App->currentSession()->contactsManager()->getContactByJid(jid);
        return found.data();
    }
    CommunicationSession* sessionOfRoom(const QString& roomId) const { return sessionOfChat(m_App, roomId); }

    SessionRoadApplication* m_App;
    // Null until initTestCase sets it, which must happen before the first cleanup() reads it.
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestGroupChatRooms, SessionRoadApplication>(argc, argv);
}

#include "tst_group_chat_rooms.moc"
