// Chat rooms over a real XMPP connection on loopback: joining with and without the room's
// password, room messages both ways, the configuration form, members, destruction, invitations
// and the rooms list.

#include "chat_fixture.h"

#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/chat_rooms_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Fixture::SalesRoom;
using Fixture::TeamRoom;
using Zelcor::Controllers::XmppChat;
using Zelcor::Controllers::XmppChatController;
using Zelcor::Controllers::ChatError::ChatRoomJoinError;
using Zelcor::Models::ChatModel;

namespace {
// Milliseconds, for one exchange with the server on loopback. The wait for a reconnect takes three
// times as much.
const int Timeout = 5000;

// Gives the value of the first field with this key. If the form has no such field the result is an
// invalid QVariant, which reads as an empty string or as false.
QVariant fieldValue(const QXmppDataForm& form, const QString& key)
{
    for (const QXmppDataForm::Field& field : form.fields()) {
        if (field.key() == key)
            return field.value();
    }
    return QVariant();
}

// Takes the form by value, so the caller's form stays as it is and calls can be chained to change
// several fields. A key the form does not have changes nothing; no field is added.
QXmppDataForm withField(QXmppDataForm form, const QString& key, const QVariant& value)
{
    QList<QXmppDataForm::Field> fields = form.fields();
    for (QXmppDataForm::Field& field : fields) {
        if (field.key() == key)
            field.setValue(value);
    }
    // The loop worked on a copy of the list, so the changed fields have to be put back into the
    // form.
    form.setFields(fields);
    return form;
}
} // namespace

class TestChatRooms : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    XmppChatController* chats() const { return m_Chat->chats(); }

    // The room's configuration form, as the server sends it now.
    QXmppDataForm requestForm(const QString& room)
    {
        // Listens before asking, so that an answer cannot slip past.
        QSignalSpy received(chats(), &XmppChatController::xmppRoomConfigReceived);
        chats()->requestRoomConfiguration(room);
        // wait() reports only a signal that comes during the wait. The second condition covers one
        // that was already recorded when the wait began. With no answer at all the result is an
        // empty form.
        if (!received.wait(Timeout) && received.isEmpty())
            return QXmppDataForm();
        return received.at(0).at(1).value<QXmppDataForm>();
    }

private slots:
    void init()
    {
        // A new fixture for each test function, so rooms, passwords and recorded requests do not
        // carry over. If the connection fails, the test function itself is not run.
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void joinAndTalkInARoom()
    {
        XmppChat* chat = chats()->joinRoom(TeamRoom);
        QVERIFY(chat);
        QVERIFY(chat->isMultiUserRoom());
        // Set up right after the join is asked for and before control goes back to the event loop,
        // where the server's answers are handled.
        QSignalSpy subject(chat, &XmppChat::subjectChanged);
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), XmppChat::Joined, Timeout);
        // The program's user owns this room. The tests that configure or destroy it depend on
        // that.
        QVERIFY(chat->isOwner());
        // The room goes by its name on the room service, its subject aside.
        QTRY_COMPARE_WITH_TIMEOUT(chat->getTitle(), QStringLiteral("Team room"), Timeout);
        QCOMPARE(chat->getRoomName(), QStringLiteral("Team room"));
        QVERIFY(!subject.isEmpty());
        QCOMPARE(m_Chat->recorded(QStringLiteral("room joined")).size(), 1);

        ChatModel* messages = chat->getChatModel();
        // Checks the model's signals and indexes while rows are added, so it has to be attached
        // before the first message comes.
        QAbstractItemModelTester tester(messages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The server side speaks as another member, with no second client involved. The first
        // argument names the tenant or account space in which the room is looked up, as in the
        // calls on rooms() in the other tests.
        QVERIFY(m_Chat->driver()->sendRoomMessage(
            QStringLiteral("demo"), TeamRoom, QStringLiteral("alice.martin"), QStringLiteral("Stand-up now")));
        QTRY_COMPARE_WITH_TIMEOUT(messages->rowCount(), 1, Timeout);
        // In a room the sender is the room's address with the nick after the slash, not the
        // address of the person's account.
        QCOMPARE(messages->index(0).data(ChatModel::SenderRole).toString(), TeamRoom + QStringLiteral("/Alice Martin"));
        QCOMPARE(messages->index(0).data(ChatModel::DirectionRole).toInt(), 1);

        // What the user writes reaches the server and comes back from the room as the user's own.
        QVERIFY(chat->sendMessage(QStringLiteral("Coming")));
        // From one row to two: what the user wrote gets a single row, although the room also sends
        // it back.
        QTRY_COMPARE_WITH_TIMEOUT(messages->rowCount(), 2, Timeout);
        QCOMPARE(messages->index(1).data(ChatModel::DirectionRole).toInt(), 0);
        QCOMPARE(m_Chat->recorded(QStringLiteral("message sent")).first(),
            (QVariantMap { { "to", TeamRoom }, { "text", QStringLiteral("Coming") } }));
    }

    void roomPassword_data()
    {
        QTest::addColumn<QString>("password");
        // The expected join error as a number, with -1 for no error at all. The test branches on
        // the sign.
        QTest::addColumn<int>("error");
        QTest::newRow("none given") << QString() << int(Zelcor::Controllers::ChatError::PasswordRequired);
        QTest::newRow("wrong") << QStringLiteral("guess") << int(Zelcor::Controllers::ChatError::WrongPassword);
        QTest::newRow("right") << QStringLiteral("Open-Sesame-7") << -1;
    }

    void roomPassword()
    {
        QFETCH(QString, password);
        QFETCH(int, error);
        // Set on the server itself, before the join, so the room is already protected when the
        // program knocks.
        QVERIFY(m_Chat->server()
                    ->rooms()
                    .setRoomPassword(QStringLiteral("demo"), TeamRoom, QStringLiteral("Open-Sesame-7"))
                    .accepted);
        XmppChat* chat = chats()->joinRoom(TeamRoom, password);
        // The spy needs the chat that joinRoom returns. The server's refusal is handled in the
        // event loop, so it is still ahead.
        QSignalSpy failed(chat, &XmppChat::authorizationFailed);
        if (error < 0) {
            QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), XmppChat::Joined, Timeout);
            QCOMPARE(failed.count(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, Timeout);
            QCOMPARE(failed.at(0).at(0).toString(), TeamRoom);
            QCOMPARE(int(failed.at(0).at(1).value<ChatRoomJoinError>()), error);
            // The server did not count the refused attempt as a join.
            QVERIFY(m_Chat->recorded(QStringLiteral("room joined")).isEmpty());
        }
        // The password is never written down on the way.
        for (const Zelcor::Simulation::RecordedRequest& request : m_Chat->recorder()->requests())
            QVERIFY(!request.details.values().contains(QStringLiteral("Open-Sesame-7")));
    }

    void wrongPasswordThenTheRightOne()
    {
        QVERIFY(m_Chat->server()
                    ->rooms()
                    .setRoomPassword(QStringLiteral("demo"), TeamRoom, QStringLiteral("pw-1"))
                    .accepted);
        XmppChat* chat = chats()->joinRoom(TeamRoom, QStringLiteral("pw-0"));
        QSignalSpy failed(chat, &XmppChat::authorizationFailed);
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, Timeout);
        // Tries again on the chat that was refused. No new joinRoom is needed, and the same object
        // reaches Joined.
        chats()->passwordEntered(TeamRoom, QStringLiteral("pw-1"));
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), XmppChat::Joined, Timeout);
        // Still the one failure from the first attempt, so the right password raised no second
        // one.
        QCOMPARE(failed.count(), 1);
    }

    // A dropped stream takes the user out of the room; when the stream is back the room is joined
    // again with the password given, and what the room says afterwards is shown. A room the user
    // left stays left.
    void roomsAreJoinedAgainAfterADrop()
    {
        QVERIFY(m_Chat->server()
                    ->rooms()
                    .setRoomPassword(QStringLiteral("demo"), TeamRoom, QStringLiteral("pw-2"))
                    .accepted);
        XmppChat* room = chats()->joinRoom(TeamRoom, QStringLiteral("pw-2"));
        // The second room is the counterexample: joined like the first, then left before the drop,
        // and so not to be joined again.
        XmppChat* left = chats()->joinRoom(SalesRoom);
        QTRY_COMPARE_WITH_TIMEOUT(room->getState(), XmppChat::Joined, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(left->getState(), XmppChat::Joined, Timeout);
        QSignalSpy closed(left, &XmppChat::closed);
        left->close();
        // Compared without a wait, as close() has to announce itself before it returns.
        QCOMPARE(closed.count(), 1);
        // Both joins are recorded before the connection drops. From this base of 2, a count of 3
        // later means exactly one room was joined again.
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("room joined")).size(), 2, Timeout);

        QSignalSpy states(room, &XmppChat::stateChanged);
        m_Chat->driver()->dropChatConnections();
        // Looked up in the recorded changes, because the state may pass quickly. It also proves
        // that the drop was noticed; without it the next wait could be met by the state from
        // before.
        QTRY_VERIFY_WITH_TIMEOUT(states.contains({ int(XmppChat::Joining) }), Timeout);
        // Covers the time until the connection is back as well as the join itself, hence 15
        // seconds in place of 5.
        QTRY_COMPARE_WITH_TIMEOUT(room->getState(), XmppChat::Joined, 3 * Timeout);
        // The interruption shows as joining again and is not reported as the user having left.
        QVERIFY(!states.contains({ int(XmppChat::Left) }));
        // The third join is for the room that was still open, as its name below confirms. The test
        // does not enter the password again, so the chat has to have kept it.
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("room joined")).size(), 3, Timeout);
        QCOMPARE(
            m_Chat->recorded(QStringLiteral("room joined")).last().value(QStringLiteral("room")).toString(), TeamRoom);

        // Rows from before the drop may still be there, so the new message is counted from here.
        const int before = room->getChatModel()->rowCount();
        QVERIFY(m_Chat->driver()->sendRoomMessage(
            QStringLiteral("demo"), TeamRoom, QStringLiteral("alice.martin"), QStringLiteral("Welcome back")));
        QTRY_COMPARE_WITH_TIMEOUT(room->getChatModel()->rowCount(), before + 1, Timeout);
        QVERIFY(room->sendMessage(QStringLiteral("Thanks")));
    }

    void configurationFormRoundTrips()
    {
        const QXmppDataForm form = requestForm(TeamRoom);
        QCOMPARE(form.type(), QXmppDataForm::Form);
        QCOMPARE(fieldValue(form, QStringLiteral("muc#roomconfig_roomname")).toString(), QStringLiteral("Team room"));
        QCOMPARE(fieldValue(form, QStringLiteral("muc#roomconfig_membersonly")).toBool(), false);
        // The room has no password yet, so its field comes empty.
        QVERIFY(fieldValue(form, QStringLiteral("muc#roomconfig_roomsecret")).toString().isEmpty());

        QXmppDataForm changed = withField(form, QStringLiteral("muc#roomconfig_roomname"), QStringLiteral("Core team"));
        // Starts from the form changed above, so both changes go to the server in one answer.
        changed = withField(changed, QStringLiteral("muc#roomconfig_membersonly"), true);
        chats()->roomConfigured(TeamRoom, changed);
        // The test follows the server's own data to see when the answer has been taken in. The
        // members-only setting travelled in the same form and is checked right after it.
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).name,
            QStringLiteral("Core team"), Timeout);
        QVERIFY(m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).membersOnly);

        const QXmppDataForm again = requestForm(TeamRoom);
        QCOMPARE(fieldValue(again, QStringLiteral("muc#roomconfig_roomname")).toString(), QStringLiteral("Core team"));
        QCOMPARE(fieldValue(again, QStringLiteral("muc#roomconfig_membersonly")).toBool(), true);
        // The form was requested twice and submitted once, so asking for it is not recorded as a
        // configuration.
        QCOMPARE(m_Chat->recorded(QStringLiteral("room configured")).size(), 1);

        // A protected room keeps its password when the form leaves the password field empty, and
        // loses it only when the form says the room is no longer protected.
        QVERIFY(
            m_Chat->server()->rooms().setRoomPassword(QStringLiteral("demo"), TeamRoom, QStringLiteral("pw")).accepted);
        // Sends back the password field just as the server filled it, with only the room's name
        // changed.
        chats()->roomConfigured(TeamRoom,
            withField(requestForm(TeamRoom), QStringLiteral("muc#roomconfig_roomname"), QStringLiteral("Team")));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).name, QStringLiteral("Team"), Timeout);
        QVERIFY(m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).isPasswordProtected());
        // The form is requested afresh, so it carries the new name and the current protection, and
        // the one field changed here is the only difference.
        chats()->roomConfigured(
            TeamRoom, withField(requestForm(TeamRoom), QStringLiteral("muc#roomconfig_passwordprotectedroom"), false));
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).isPasswordProtected(), Timeout);
    }

    void onlyTheOwnerConfiguresOrDestroys()
    {
        // Separate signals for the two refusals. Each is triggered on a room that the program's
        // user does not own.
        QSignalSpy forbidden(chats(), &XmppChatController::roomConfigurationForbidden);
        QSignalSpy refused(chats(), &XmppChatController::roomDestructionFailed);
        chats()->requestRoomConfiguration(SalesRoom);
        QTRY_COMPARE_WITH_TIMEOUT(forbidden.count(), 1, Timeout);
        chats()->destroyRoom(SalesRoom);
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, Timeout);
        // Looking up a room that does not exist gives one with an empty id, so a filled id means
        // the room survived. The same test, turned round, proves the destruction below.
        QVERIFY(!m_Chat->server()->rooms().room(QStringLiteral("demo"), SalesRoom).id.isEmpty());

        QSignalSpy destroyed(chats(), &XmppChatController::roomDestroyed);
        chats()->destroyRoom(TeamRoom);
        QTRY_COMPARE_WITH_TIMEOUT(destroyed.count(), 1, Timeout);
        QVERIFY(m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).id.isEmpty());
    }

    void membersAreListedAndRemoved()
    {
        QSignalSpy members(chats(), &XmppChatController::memberListReceived);
        chats()->requestRoomMembers(TeamRoom);
        QTRY_COMPARE_WITH_TIMEOUT(members.count(), 1, Timeout);
        QCOMPARE(members.at(0).at(0).toString(), TeamRoom);
        const QStringList listed = members.at(0).at(1).toStringList();
        // The server keeps member ids and the program receives addresses, so the numbers are
        // compared and one address is looked for, instead of comparing the lists themselves.
        QCOMPARE(listed.size(), m_Chat->server()->rooms().room(QStringLiteral("demo"), TeamRoom).memberIds.size());
        QVERIFY(listed.contains(Alice));

        chats()->removeParticipantsFromChat(TeamRoom, { Alice });
        // Waits until the server has dropped the member. If the list were requested before that,
        // the answer could still contain the address.
        QTRY_VERIFY_WITH_TIMEOUT(!m_Chat->server()
                                      ->rooms()
                                      .room(QStringLiteral("demo"), TeamRoom)
                                      .memberIds.contains(QStringLiteral("alice.martin")),
            Timeout);
        chats()->requestRoomMembers(TeamRoom);
        QTRY_COMPARE_WITH_TIMEOUT(members.count(), 2, Timeout);
        // Index 1 is the second answer. The first one stays recorded at index 0.
        QVERIFY(!members.at(1).at(1).toStringList().contains(Alice));
    }

    void aNewRoomWaitsForItsConfiguration()
    {
        // A room the server does not have yet, so joining it asks for its creation.
        const QString room = QStringLiteral("retro@conference.velmora.test");
        QSignalSpy form(chats(), &XmppChatController::xmppRoomConfigReceived);
        XmppChat* chat = chats()->joinRoom(room);
        QTRY_COMPARE_WITH_TIMEOUT(form.count(), 1, Timeout);
        // The chat stays in this mode until the form is answered. Argument 2 of the signal is that
        // very chat, so a receiver can tell which one is waiting.
        QCOMPARE(chat->getState(), XmppChat::CreateMode);
        QCOMPARE(form.at(0).at(2).value<XmppChat*>(), chat);
        // The form goes back unchanged, which accepts the server's defaults and completes the
        // join.
        chats()->roomConfigured(room, form.at(0).at(1).value<QXmppDataForm>());
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), XmppChat::Joined, Timeout);
        // Whoever creates the room becomes its owner. The server names the owner by user id, not
        // by chat address.
        QCOMPARE(m_Chat->server()->rooms().room(QStringLiteral("demo"), room).ownerId, QStringLiteral("demo.user"));
    }

    void invitationsAndTheRoomsList()
    {
        QSignalSpy invited(chats(), &XmppChatController::roomInvitationReceived);
        QVERIFY(m_Chat->driver()->inviteToRoom(
            QStringLiteral("demo"), SalesRoom, QStringLiteral("alice.martin"), QStringLiteral("Numbers")));
        QTRY_COMPARE_WITH_TIMEOUT(invited.count(), 1, Timeout);
        // The arguments are the room, the address of the person inviting and the reason, in this
        // order.
        QCOMPARE(invited.at(0), (QVariantList { SalesRoom, Alice, QStringLiteral("Numbers") }));

        Zelcor::Models::ChatRoomsFilter* rooms = chats()->getChatRoomsFilter();
        QAbstractItemModelTester tester(rooms, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Taken from the server instead of written as a number, so the test holds when the
        // built-in rooms change.
        const int listed = m_Chat->server()->rooms().rooms(QStringLiteral("demo")).size();
        QTRY_COMPARE_WITH_TIMEOUT(rooms->rowCount(), listed, Timeout);
        chats()->destroyRoom(TeamRoom);
        // The destroyed room leaves the list by itself; nothing is fetched again at this point.
        QTRY_COMPARE_WITH_TIMEOUT(rooms->rowCount(), listed - 1, Timeout);
        // Narrows what is shown without touching the rooms behind it. The filter works at once, so
        // no wait is needed.
        rooms->setFilterFixedString(QStringLiteral("sales"));
        QCOMPARE(rooms->rowCount(), 1);
        rooms->clearAndFetchRooms();
        // The count goes back to the full list without the destroyed room, so fetching again also
        // drops the text that narrowed it to one.
        QTRY_COMPARE_WITH_TIMEOUT(rooms->rowCount(), listed - 1, Timeout);
    }
};

// Runs with a core application and no display. The event loop it provides is what the network
// traffic and the waits depend on.
QTEST_GUILESS_MAIN(TestChatRooms)
#include "tst_chat_rooms.moc"
