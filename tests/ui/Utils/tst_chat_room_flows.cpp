// The room flows over the demo account's chat: the room menu's requests, the configuration
// dialog for an edited, created, cancelled or own meeting room, refusals of rooms the user does
// not own, joining a protected room through the password dialog, join errors and deleting a
// room with and without the question. What the client asked is read from the server's record.

#include "log_tail.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "widget_parts.h"

#include "Dialogs/configure_room_dialog.h"
#include "Dialogs/delete_room_dialog.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/chat_room_actions.h"
#include "Widgets/xmpp_password_dialog.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::widgetPart;
using Utils::ChatRoomActions;
using Utils::WindowManagerChatHelper;
using Zelcor::Controllers::XmppChat;
using Zelcor::Controllers::ChatError::ChatRoomJoinError;

namespace {
// The tests treat the first room as the demo account's own, to edit, protect and delete, and the
// second as another owner's room, where edit and delete are refused.
const QString TeamRoom = QStringLiteral("team-room@conference.velmora.test");
const QString SalesRoom = QStringLiteral("sales-weekly@conference.velmora.test");
const QString Demo = QStringLiteral("demo");

template <typename T> QList<T*> openWindows()
{
    QList<T*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden windows are left out, so a dialog that is closed but not yet destroyed no longer
        // counts. The list does not own the windows; the tests look them up again after anything
        // that may replace them.
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

// Separators become "-", so one list compare checks the texts, their order and the grouping.
QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Chooses an entry of a room's menu as the user would.
void choose(ChatRoomActions& actions, const QString& roomJid, const QString& roomName, const QString& entry)
{
    // The menu belongs to this function and is destroyed on return. The entry text has to match
    // exactly; with no match nothing is triggered.
    std::unique_ptr<QMenu> menu(actions.createRoomMenu(roomJid, roomName));
    for (QAction* action : menu->actions()) {
        if (action->text() == entry)
            action->trigger();
    }
}

// The value goes into the user settings and so outlasts a single test, which is why init() sets it
// to true each time.
void setAskBeforeDeleting(bool ask)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::AskBeforeDeletingRoom, ask);
}
} // namespace

// One fixture serves the whole class, so the server's rooms carry over from test to test, and Qt
// Test runs the slots in the order they are declared. That order matters: editingARoom renames the
// team room to "Core team", the name later tests pass, and deletingARoom removes both that room
// and the "planning" room made by creatingARoom.
class TestChatRoomFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered so that a QSignalSpy can keep the second argument of createGroupChat, which
        // roomMenuRequests reads back.
        qRegisterMetaType<Zelcor::Controllers::ChatType::Value>();
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // Being connected does not yet mean the roster has arrived, so the tests start only after
        // it has been received.
        QTRY_VERIFY(session()->getXmppSession()->getChatRoster()->isRosterReceived());
    }

    void init()
    {
        // Each test gets its own helper and actions on the shared session. The helper comes first,
        // because the actions are given a raw pointer to it.
        m_Helper = std::make_unique<WindowManagerChatHelper>(nullptr);
        QVERIFY(m_Helper->Initialize(session()->contactsManager(), session(), nullptr));
        m_Actions = std::make_unique<ChatRoomActions>(session()->commsSessionController(), chats(), m_Helper.get());
        setAskBeforeDeleting(true);
        // Clearing the record last means that the counts in a test cover only what that test asked
        // of the server.
        recorder()->clear();
    }

    void cleanup()
    {
        // Runs after a failed check too, so dialogs that a test left open in the middle do not
        // show up in the next test's window counts.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<Dialogs::ConfigureRoom*>(widget) || qobject_cast<Dialogs::DeleteRoomDialog*>(widget)
                || qobject_cast<Widgets::Conference::XmppPasswordDialog*>(widget))
                widget->close();
        }
        TestSupport::closeMessageWindows();
        m_UiData.reset();
        // The actions hold the helper's raw pointer, so they are released before it.
        m_Actions.reset();
        m_Helper.reset();
        // Carries out pending deleteLater() calls now, so that objects waiting for deletion do not
        // live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    // The menu's entries ask for exactly their room; a menu without a room asks for nothing.
    void roomMenuRequests()
    {
        std::unique_ptr<QMenu> menu(m_Actions->createRoomMenu(TeamRoom, QStringLiteral("Team room")));
        QCOMPARE(entryTexts(menu.get()), (QStringList { "Join Room", "Edit Room", "-", "Delete Room" }));
        QSignalSpy config(m_Actions.get(), &ChatRoomActions::requestRoomConfig);
        QSignalSpy join(m_Actions.get(), &ChatRoomActions::createGroupChat);
        QSignalSpy remove(m_Actions.get(), &ChatRoomActions::deleteRoom);
        setAskBeforeDeleting(true);
        // Triggers the separator as well, which asks for nothing; the single request per spy below
        // shows it.
        for (QAction* action : menu->actions())
            action->trigger();
        QCOMPARE(config.size(), 1);
        QCOMPARE(config.at(0).at(0).toString(), TeamRoom);
        QCOMPARE(join.size(), 1);
        QCOMPARE(
            join.at(0).at(1).value<Zelcor::Controllers::ChatType::Value>(), Zelcor::Controllers::ChatType::JoinRoom);
        QCOMPARE(remove.at(0), (QVariantList { TeamRoom, QStringLiteral("Team room") }));
        // The question shows the name the menu carried.
        QTRY_COMPARE(openWindows<Dialogs::DeleteRoomDialog>().size(), 1);
        QCOMPARE(widgetPart<QLabel>(openWindows<Dialogs::DeleteRoomDialog>().first(), "label")->text(),
            QStringLiteral("Are you sure you want to delete Team room?"));
        QTRY_COMPARE(openWindows<Dialogs::ConfigureRoom>().size(), 1);
        QCOMPARE(recorder()->requests(QStringLiteral("room configuration requested")).size(), 1);
        // Join Room was triggered too, and the join finishes later. The test waits for it and
        // closes the chat, so that no joined team room is left for the tests that follow.
        QTRY_VERIFY(chats()->getChat(TeamRoom) && chats()->getChat(TeamRoom)->getState() == XmppChat::Joined);
        chats()->getChat(TeamRoom)->close();

        std::unique_ptr<QMenu> empty(m_Actions->createRoomMenu(QString(), QString()));
        QCOMPARE(empty->actions().size(), 4);
        for (QAction* action : empty->actions())
            action->trigger();
        // The three are the one request of each kind from the first menu, so the four entries of
        // the empty menu added none.
        QCOMPARE(config.size() + join.size() + remove.size(), 3);
        // Called without a menu entry: nothing either.
        m_Actions->editRoom();
        QCOMPARE(config.size(), 1);
    }

    // Two forms for one room raise one dialog; saving reaches the server.
    void editingARoom()
    {
        choose(*m_Actions, TeamRoom, QStringLiteral("Team room"), QStringLiteral("Edit Room"));
        QTRY_COMPARE(openWindows<Dialogs::ConfigureRoom>().size(), 1);
        choose(*m_Actions, TeamRoom, QStringLiteral("Team room"), QStringLiteral("Edit Room"));
        // The second request is awaited and the events processed before counting, so that a second
        // dialog has its chance to appear. Counting straight after the click could pass too early.
        QTRY_COMPARE(recorder()->requests(QStringLiteral("room configuration requested")).size(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(openWindows<Dialogs::ConfigureRoom>().size(), 1);
        Dialogs::ConfigureRoom* dialog = openWindows<Dialogs::ConfigureRoom>().first();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Room"));
        QCOMPARE(widgetPart<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("Team room"));
        // The members were asked for; they show once the room turns private.
        QVERIFY(!recorder()->requests(QStringLiteral("room members requested")).isEmpty());
        // Turning the room private is also what the save below sends on, seen as membersOnly on
        // the server.
        widgetPart<QRadioButton>(dialog, "privateRoomButton")->setChecked(true);
        QTRY_VERIFY(widgetPart<QListView>(dialog, "membersList")->model()->rowCount() > 0);

        QLineEdit* name = widgetPart<QLineEdit>(dialog, "nameEdit");
        // insert() replaces the selection; without selectAll() the new text would be added to the
        // old name.
        name->selectAll();
        name->insert(QStringLiteral("Core team"));
        QTest::mouseClick(widgetPart<QPushButton>(dialog, "editButton"), Qt::LeftButton);
        // Reads the server's own room rather than the dialog, since the save takes effect there,
        // and later than the click.
        QTRY_COMPARE(server()->rooms().room(Demo, TeamRoom).name, QStringLiteral("Core team"));
        QVERIFY(server()->rooms().room(Demo, TeamRoom).membersOnly);
        QCOMPARE(recorder()->requests(QStringLiteral("room configured")).size(), 1);
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Room Changed to Private Room")));
        QTRY_VERIFY(openWindows<Dialogs::ConfigureRoom>().isEmpty());

        // A member list for a room whose dialog is gone is dropped with a record.
        TestSupport::LogTail log;
        chats()->requestRoomMembers(TeamRoom);
        QTRY_VERIFY(log.contains(QStringLiteral("Received member list for room without config window: ") + TeamRoom));
    }

    void creatingARoom_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("create");
        // Each row has its own address, because a room created by one row stays on the server.
        // This one is used again by deletingARoom.
        QTest::newRow("created") << "planning@conference.velmora.test" << true;
        QTest::newRow("cancelled") << "retro@conference.velmora.test" << false;
    }

    void creatingARoom()
    {
        QFETCH(QString, room);
        QFETCH(bool, create);
        QSignalSpy created(m_Helper.get(), &WindowManagerChatHelper::projectRoomCreated);
        // Joining an address that has no room yet is what raises the creation form. The QPointer
        // turns null when the chat is deleted, and the cancelled row waits for that.
        QPointer<XmppChat> chat = chats()->joinRoom(room);
        QTRY_COMPARE(openWindows<Dialogs::ConfigureRoom>().size(), 1);
        Dialogs::ConfigureRoom* dialog = openWindows<Dialogs::ConfigureRoom>().first();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Create Room"));
        if (create) {
            widgetPart<QLineEdit>(dialog, "nameEdit")->insert(QStringLiteral("Planning"));
            QTest::mouseClick(widgetPart<QPushButton>(dialog, "createButton"), Qt::LeftButton);
            QTRY_COMPARE(server()->rooms().room(Demo, room).name, QStringLiteral("Planning"));
            // The owner is recorded under the user id "demo.user", while the rooms are looked up
            // by the account "demo".
            QCOMPARE(server()->rooms().room(Demo, room).ownerId, QStringLiteral("demo.user"));
            QCOMPARE(created.size(), 1);
            QTRY_COMPARE(chat->getState(), XmppChat::Joined);
        } else {
            QTest::mouseClick(widgetPart<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
            // Cancelling has to undo the join fully: the chat object is deleted, the controller no
            // longer finds it, the server gets no configuration and projectRoomCreated stays
            // silent.
            QTRY_VERIFY(!chat);
            QVERIFY(!chats()->getChat(room));
            QVERIFY(recorder()->requests(QStringLiteral("room configured")).isEmpty());
            QCOMPARE(created.size(), 0);
        }
    }

    // The form of the user's own meeting room only brings an apology; its chat is left.
    void theOwnMeetingRoom()
    {
        const QString room = session()->myroomController()->roomChat();
        QVERIFY(!room.isEmpty());
        QPointer<XmppChat> chat = chats()->joinRoom(room);
        // Needed for the wait further down: a chat that was null from the start would make "!chat"
        // true without anything having been left.
        QVERIFY(chat);
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Unable to Join")));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(QStringLiteral("Unable to Join"))),
            QStringLiteral("It seems the room you have selected has not been configured. We are sorry for the "
                           "inconvenience."));
        QTRY_VERIFY(!chat);
        QVERIFY(openWindows<Dialogs::ConfigureRoom>().isEmpty());
    }

    void refusalsOfAnotherOwnersRoom()
    {
        choose(*m_Actions, SalesRoom, QStringLiteral("Sales weekly"), QStringLiteral("Edit Room"));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error Editing Room")));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(QStringLiteral("Error Editing Room"))),
            QStringLiteral("You are not the owner of this room. Only the owner can edit the room."));
        // With the question off, the delete request goes straight to the server, so the box that
        // follows comes from the refusal.
        setAskBeforeDeleting(false);
        choose(*m_Actions, SalesRoom, QStringLiteral("Sales weekly"), QStringLiteral("Delete Room"));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error Deleting Room")));
        // An unknown room comes back with an empty id, as deletingARoom relies on, so a filled id
        // shows that the room survived.
        QVERIFY(!server()->rooms().room(Demo, SalesRoom).id.isEmpty());
        // The boxes go with the helper.
        m_Helper.reset();
        // m_Actions still holds the pointer of the destroyed helper, so no menu entry may be
        // chosen from here on. The second reset in cleanup() does nothing on the empty pointer.
        QTRY_VERIFY(TestSupport::messageWindows().isEmpty());
    }

    // Joining a protected room from the menu: the password dialog until the password is right.
    // The password never reaches the record or the log.
    void joiningAProtectedRoom()
    {
        const QString password = QStringLiteral("Open-Sesame-7");
        QVERIFY(server()->rooms().setRoomPassword(Demo, TeamRoom, password).accepted);
        // Has to come before the join, because it listens for chatCreated and would miss a chat
        // that already exists.
        giveRoomChatsTheirUi();
        TestSupport::LogTail log;
        choose(*m_Actions, TeamRoom, QStringLiteral("Core team"), QStringLiteral("Join Room"));

        // The first round types nothing, as the join without a password raises the dialog by
        // itself. The second enters "guess" into that dialog and expects a new one with the other
        // error.
        for (const auto& [typed, error] :
            { std::pair { QString(), QStringLiteral("A password is required to enter this room") },
                std::pair { QStringLiteral("guess"), QStringLiteral("Incorrect password") } }) {
            if (!typed.isEmpty()) {
                QTest::keyClicks(widgetPart<QLineEdit>(
                                     openWindows<Widgets::Conference::XmppPasswordDialog>().first(), "passwordEdit"),
                    typed);
                QTest::keyClick(widgetPart<QLineEdit>(
                                    openWindows<Widgets::Conference::XmppPasswordDialog>().first(), "passwordEdit"),
                    Qt::Key_Return);
                // Waits for the old dialog to go first; otherwise the count of one below could be
                // met by the dialog that was just answered.
                QTRY_VERIFY(openWindows<Widgets::Conference::XmppPasswordDialog>().isEmpty());
            }
            QTRY_COMPARE(openWindows<Widgets::Conference::XmppPasswordDialog>().size(), 1);
            QCOMPARE(widgetPart<QLabel>(openWindows<Widgets::Conference::XmppPasswordDialog>().first(), "errorLabel")
                         ->text(),
                error);
        }
        // This is the dialog raised by the wrong guess, and the right password goes into it.
        QLineEdit* field
            = widgetPart<QLineEdit>(openWindows<Widgets::Conference::XmppPasswordDialog>().first(), "passwordEdit");
        QTest::keyClicks(field, password);
        QTest::keyClick(field, Qt::Key_Return);
        // The refused attempts leave no "room joined" entry, so the one found here is the accepted
        // attempt.
        QTRY_COMPARE(recorder()->requests(QStringLiteral("room joined")).size(), 1);
        QTRY_COMPARE(chats()->getChat(TeamRoom)->getState(), XmppChat::Joined);
        QVERIFY(openWindows<Widgets::Conference::XmppPasswordDialog>().isEmpty());

        // Looks through every recorded request since init(), whatever its kind, and then through
        // the log since before the join.
        for (const Zelcor::Simulation::RecordedRequest& request : recorder()->requests())
            QVERIFY(!request.details.values().contains(password));
        for (const QString& record : log.records())
            QVERIFY2(!record.contains(password) && !record.contains(QStringLiteral("guess")), qPrintable(record));
        chats()->getChat(TeamRoom)->close();
        // Takes the password off again, as the room stays on the shared server for the tests after
        // this one.
        QVERIFY(server()->rooms().setRoomPassword(Demo, TeamRoom, QString()).accepted);
    }

    void joinErrors_data()
    {
        // The error travels as a plain int, so the enum needs no registration as a metatype; the
        // test casts it back.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("members only") << int(ChatRoomJoinError::MembersOnly) << "Private Room"
                                      << "This private room is restricted to members only. Since you are not a "
                                         "member of this room, you are not able to join.";
        QTest::newRow("banned") << int(ChatRoomJoinError::Banned) << "Error joining room"
                                << "You are banned from the room and cannot join";
        // An empty title means that no message window may appear for this error.
        QTest::newRow("no error") << int(ChatRoomJoinError::NoError) << ""
                                  << "";
        QTest::newRow("other") << int(ChatRoomJoinError::Other) << ""
                               << "";
    }

    void joinErrors()
    {
        QFETCH(int, error);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Calls the handler directly, so these errors need neither a server that refuses nor a
        // chat with UI data.
        m_Helper->handleAuthFailError(TeamRoom, ChatRoomJoinError(error));
        // Lets a window that is raised through the event loop appear before its absence is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(openWindows<Widgets::Conference::XmppPasswordDialog>().isEmpty());
        if (title.isEmpty()) {
            QVERIFY(TestSupport::messageWindows().isEmpty());
            return;
        }
        QTRY_VERIFY(TestSupport::messageWindow(title));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(title)), text);
    }

    // Deleting asks first; a cancelled question deletes nothing; without the question the room
    // goes at once.
    void deletingARoom()
    {
        choose(*m_Actions, TeamRoom, QStringLiteral("Core team"), QStringLiteral("Delete Room"));
        QTRY_COMPARE(openWindows<Dialogs::DeleteRoomDialog>().size(), 1);
        QTest::mouseClick(
            widgetPart<QPushButton>(openWindows<Dialogs::DeleteRoomDialog>().first(), "noButton"), Qt::LeftButton);
        // The record is read only after the dialog has closed, when the answer has been handled.
        QTRY_VERIFY(openWindows<Dialogs::DeleteRoomDialog>().isEmpty());
        QVERIFY(recorder()->requests(QStringLiteral("room destroyed")).isEmpty());

        choose(*m_Actions, TeamRoom, QStringLiteral("Core team"), QStringLiteral("Delete Room"));
        QTRY_COMPARE(openWindows<Dialogs::DeleteRoomDialog>().size(), 1);
        Dialogs::DeleteRoomDialog* dialog = openWindows<Dialogs::DeleteRoomDialog>().first();
        // Unticking the box and answering yes also turns the question off for later deletions,
        // which the last part of the test depends on.
        widgetPart<QCheckBox>(dialog, "alwaysAskCheckBox")->setChecked(false);
        QTest::mouseClick(widgetPart<QPushButton>(dialog, "yesButton"), Qt::LeftButton);
        QTRY_VERIFY(server()->rooms().room(Demo, TeamRoom).id.isEmpty());
        QCOMPARE(recorder()->requests(QStringLiteral("room destroyed")).size(), 1);

        // The next one is not asked about.
        choose(*m_Actions, QStringLiteral("planning@conference.velmora.test"), QStringLiteral("Planning"),
            QStringLiteral("Delete Room"));
        // The count runs from the start of the test: one for the team room and one for this room.
        // The room exists only if the "created" row of creatingARoom ran before.
        QTRY_COMPARE(recorder()->requests(QStringLiteral("room destroyed")).size(), 2);
        QVERIFY(openWindows<Dialogs::DeleteRoomDialog>().isEmpty());
    }

private:
    // These look the objects up through the fixture on each call, so they may be used only between
    // start() and stop().
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Controllers::XmppChatController* chats() const { return session()->xmppChatController(); }
    Zelcor::Simulation::Server* server() const { return m_Fixture.server(); }
    Zelcor::Simulation::Recorder* recorder() const { return server()->recorder(); }

    // As the communications window manager does: a room chat's session gets its UI data and its
    // chat models, and with them the chat helper hears about refused joins.
    void giveRoomChatsTheirUi()
    {
        // The helper is the connection's context object, so the connection ends when cleanup()
        // destroys the helper and does not pile up over the tests.
        connect(chats(), &Zelcor::Controllers::XmppChatController::chatCreated, m_Helper.get(), [this](XmppChat* chat) {
            for (Zelcor::Controllers::CommunicationSession* candidate :
                session()->commsSessionController()->commsList()) {
                // The signal brings only the chat, so the session that owns it is found by
                // comparing chat interfaces; a chat without a session gets no UI data.
                if (candidate->getChatInterface() == chat) {
                    // There is room for one set of UI data: another matching chat would destroy
                    // the former set while replacing it. The test that uses this joins a single
                    // room.
                    m_UiData = std::make_unique<Utils::CommunicationSessionUiData>(candidate);
                    m_Helper->setChatInComWin(m_UiData.get());
                }
            }
        });
    }

    // Declared first and therefore destroyed last, after the helper, actions and UI data that
    // point into its session.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<WindowManagerChatHelper> m_Helper;
    std::unique_ptr<ChatRoomActions> m_Actions;
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
};

// The dialogs are real widgets, so the test needs a full QApplication rather than the core
// application of a GUI-less test.
QTEST_MAIN(TestChatRoomFlows)
#include "tst_chat_room_flows.moc"
