// A session's UI data over the demo account: files dropped in its chat, deleting its history,
// the approval of a moderated room's guest, its participants (order, menus, invitation,
// self-unmute) and its contact search.

#include "menu_entries.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Providers/branded_image_provider.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::SimulatedSession;
using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;
using Zelcor::Models::CommsSessionParticipants;
namespace RoomApprovalState = Zelcor::Controllers::RoomApprovalState;

namespace {

// Drives CommunicationSessionUiData against one simulated session and checks its getters and
// signals, the windows and menus it opens, and the requests that the simulation's recorder keeps.
// A test builds the UI data over a real chat from Alice (chatWithAlice), over a joined room or an
// offered call, or over a bare local CommunicationSession, with RoomChat standing in where the
// room's answers matter. The recorder is shared, so chatWithAlice and joinRoom empty it after
// their set-up and cleanup empties it after each test; a count then covers just the step under
// test. cleanup does not touch user settings, so the tests that write them write a fixed value
// again at their end.
const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
const QString Chloe = QStringLiteral("chloe.dubois@velmora.test");
const QString AlicesRoom = QStringLiteral("my-room-alice@conference.velmora.test");
const QString OwnRoom = QStringLiteral("my-room-demo@conference.velmora.test");

// A room chat whose moderation the test decides; it keeps what the guest answered.
class RoomChat : public Zelcor::Controllers::ChatInterface
{
public:
    // The participants stay empty unless a test reads getParticipantJids(); the invitation test is
    // the one that passes some.
    RoomChat(bool moderated, bool moderator, QStringList participants = {})
        : m_Moderated(moderated)
        , m_Moderator(moderator)
        , m_Participants(std::move(participants))
    { }

    Zelcor::Controllers::ChatType::Value getChatType() const override
    {
        return Zelcor::Controllers::ChatType::GroupChat;
    }
    bool isGroupChat() const override { return true; }
    bool isMultiUserRoom() const override { return true; }
    bool isModeratedRoom() const override { return m_Moderated; }
    bool isRoomModerator() const override { return m_Moderator; }
    // One flag answers for both moderator and owner, so RoomChat(true, false) is a plain guest of
    // a moderated room.
    bool isOwner() const override { return m_Moderator; }
    QString getRoomName() const override { return QStringLiteral("Planning"); }
    QString getRoomId() const override { return QStringLiteral("planning@conference.velmora.test"); }
    QString getTitle() const override { return getRoomName(); }
    QString getLatestMessageText() const override { return QString(); }
    QStringList getParticipantJids() const override { return m_Participants; }
    void requestRoomConfiguration() override { }
    // Keeps the answer and changes no state. The room's next step comes from the test, which emits
    // roomApprovalStateChange itself.
    void changeRoomApprovalState(RoomApprovalState::State state, bool approved) override
    {
        answers.append({ state, approved });
    }

    // Oldest answer first; each pair holds the state that was answered and whether the guest
    // agreed.
    QList<QPair<RoomApprovalState::State, bool>> answers;

private:
    bool m_Moderated;
    bool m_Moderator;
    QStringList m_Participants;
};

// Lists the "address" value of each top-level row in row order, so that a comparison checks the
// sorting as well as the content.
QStringList addresses(const QAbstractItemModel* model)
{
    QStringList found;
    // roleNames() maps numbers to names, so key() searches it backwards. A model without an
    // "address" role would yield 0, which is Qt::DisplayRole.
    const int role = model->roleNames().key("address");
    for (int row = 0; row < model->rowCount(); ++row)
        found.append(model->index(row, 0).data(role).toString());
    return found;
}

// The contact rows of a search's result list (the group rows left out).
int contactRows(const QAbstractItemModel* model)
{
    int contacts = 0;
    // The comparison adds 1 for a contact row and 0 for another kind: one group row followed by
    // two contacts gives 2.
    for (int row = 0; row < model->rowCount(); ++row)
        contacts
            += model->index(row, 0).data(Zelcor::Models::Roles::ItemType).toInt() == Zelcor::Models::ItemTypes::Contact;
    return contacts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with cleanup() after each test
// and each data row. The tests share m_Simulated, so what one leaves in the session, such as
// Alice's messages, is still there for the next.
class TestSessionUiDataFeatures : public QObject
{
    Q_OBJECT

private slots:
    // Prepares what the tests share. If a check fails here, Qt Test runs none of the test
    // functions.
    void initTestCase()
    {
        // The scope adds the pictures of the program's palette, as the application offers them.
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        // Alice has a personal room too: the demo user may be its guest.
        Zelcor::Simulation::ServiceData data
            = SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
        // The room has to be in the data before the session is built from it;
        // guestRoadThroughTheService joins it later by this address.
        data.accountData[QStringLiteral("alice")].hasMyRoom = true;
        data.accountData[QStringLiteral("alice")].myRoom.roomId = AlicesRoom;
        m_Simulated = std::make_unique<SimulatedSession>(data, QStringLiteral("demo"));
        // The invitation test calls contact(Alice)->id() without a null check, so the contacts
        // have to be loaded before the first test.
        QVERIFY(m_Simulated->startWithRosters());
        QVERIFY(m_Files.isValid());
        // The drop test needs files that exist on the disk. "gone.txt" is not among them, which is
        // what its "missing file" row relies on.
        for (const char* name : { "plan.txt", "setup.exe", "notes.pdf" }) {
            QFile file(m_Files.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("content");
        }
    }

    // Runs after a failed test too. The UI data goes before the message windows are closed, and
    // the recorder is emptied last, so requests made during the clearing up do not count in the
    // next test.
    void cleanup()
    {
        m_UiData.reset();
        TestSupport::closeMessageWindows();
        recorder()->clear();
    }

    // Takes things down in the reverse order of initTestCase: the session first, the QML engine
    // after it.
    void cleanupTestCase()
    {
        m_Simulated.reset();
        m_Engine.reset();
    }

    // ---- files

    void droppedFiles_data()
    {
        // Each row gives the names to drop, the names that must be offered in that order, and the
        // number of info lines expected in the chat.
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("infoLines");
        // "setup.exe" ends in .exe, one of the prohibited types, so three dropped files give two
        // offers and one info line.
        QTest::newRow("one forbidden among three")
            << QStringList { "plan.txt", "setup.exe", "notes.pdf" } << QStringList { "plan.txt", "notes.pdf" } << 1;
        // The names are not in alphabetical order, so a result that had been sorted would fail
        // here.
        QTest::newRow("all allowed") << QStringList { "notes.pdf", "plan.txt" }
                                     << QStringList { "notes.pdf", "plan.txt" } << 0;
        // Only local files are checked, so nothing else is sent.
        QTest::newRow("not a local file")
            << QStringList { "https://files.example/plan.txt", "plan.txt" } << QStringList { "plan.txt" } << 1;
        // A local path alone is not enough, the file has to exist: nothing is offered and one info
        // line appears.
        QTest::newRow("missing file") << QStringList { "gone.txt" } << QStringList() << 1;
    }

    // Allowed files go in their order; one info line stands for every refused file of the drop.
    void droppedFiles()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, offered);
        QFETCH(int, infoLines);
        chatWithAlice();
        QList<QUrl> urls;
        for (const QString& name : dropped)
            urls.append(name.contains(QLatin1Char(':')) ? QUrl(name) : QUrl::fromLocalFile(m_Files.filePath(name)));
        m_UiData->handleDroppedFiles(urls);

        // Compared without waiting: the info lines have to be in the model by the time
        // handleDroppedFiles() returns, whereas the offers may take the event loop to reach the
        // recorder.
        QCOMPARE(m_UiData->getMessageModel()->infoModel()->rowCount(), infoLines);
        // The number is awaited first, so that the loop below reads the complete list and can
        // compare its order.
        QTRY_COMPARE(recorder()->requests(QStringLiteral("file offered")).size(), offered.size());
        QStringList names;
        for (const auto& request : recorder()->requests(QStringLiteral("file offered"))) {
            QCOMPARE(request.details.value("to").toString(), Alice);
            names.append(request.details.value("name").toString());
        }
        QCOMPARE(names, offered);
    }

    // A one-to-one chat opens the file dialog once the peer is known to take files; a group at once.
    void sendFileOpensTheDialog()
    {
        chatWithAlice();
        QSignalSpy dialog(m_UiData.get(), &CommunicationSessionUiData::openFileSelectionDialog);
        m_UiData->sendFile();
        // Nothing may open within the call itself, since it is not yet known whether Alice takes
        // files. The retrying check after it runs the event loop, which lets that answer arrive.
        QCOMPARE(dialog.count(), 0);
        QTRY_COMPARE(dialog.count(), 1);

        // Two remote participants and no chat: there is no single peer to ask, so the signal has
        // to come before sendFile() returns and is checked without waiting.
        CommunicationSession group;
        addRemoteParticipants(&group, { Alice, Bruno });
        CommunicationSessionUiData groupUi(&group, nullptr, session());
        QSignalSpy groupDialog(&groupUi, &CommunicationSessionUiData::openFileSelectionDialog);
        groupUi.sendFile();
        QCOMPARE(groupDialog.count(), 1);
    }

    void prohibitedExtensionsAreListed()
    {
        // The list of prohibited types does not depend on a conversation, so the UI data is built
        // without a session of its own.
        CommunicationSessionUiData uiData(nullptr, nullptr, session());
        uiData.showProhibitedExtensionsClicked();
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("File Type Not Allowed")));
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("File Type Not Allowed"));
        // Fixes the whole text, including the blank line after the heading, the order of the types
        // and the ", " between them.
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("Following file types are not allowed\n\n.exe, .bat, .cmd, .vbs, .scr"));
    }

    // ---- chat history

    // Refusing with "Never ask again" deletes nothing but stores the choice; from then on the
    // history goes at once.
    void deletingHistoryWithNeverAsk()
    {
        // The preference is written first, so that the question appears whatever value was stored
        // before.
        Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
        userSettings.setValue(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true);
        chatWithAlice();
        Models::Chat::MessageModel* model = m_UiData->getMessageModel();
        // chatWithAlice() has just received a message, so there is at least one row to lose. The
        // number is kept to compare both attempts with it.
        const int rows = model->rowCount();
        QVERIFY(rows > 0);

        m_UiData->deleteChatHistory();
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Confirm Removal")));
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Confirm Removal"));
        QCOMPARE(TestSupport::messageText(box), QStringLiteral("Are you sure you want to delete the chat history?"));
        QCheckBox* neverAsk = box->findChild<QCheckBox*>();
        QVERIFY(neverAsk && neverAsk->isVisible());
        // Ticked before the button is pressed, because pressing "No" ends the question and the
        // choice is read with it.
        neverAsk->setChecked(true);
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::No));
        QCOMPARE(model->rowCount(), rows);
        // The fallback is true, so a missing entry would read as true and fail; only a stored
        // false passes.
        QCOMPARE(userSettings.value(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true).toBool(), false);

        // The same call as before, now with the preference off: no box may open, and the rows have
        // to be fewer by the time the call returns.
        m_UiData->deleteChatHistory();
        QVERIFY(TestSupport::messageWindows().isEmpty());
        QVERIFY(model->rowCount() < rows);
        // The preference is stored outside the UI data and would outlast this test, so the
        // question is switched on again.
        userSettings.setValue(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true);
    }

    // ---- moderated rooms

    // A guest waits in state 0 behind the approval dialog; a late "approved" after the guest is
    // in changes nothing; the final state closes the tab.
    void guestOfAModeratedRoom()
    {
        // Moderated, and the user is not its moderator. The chat is declared before the session
        // and the UI data, so it is destroyed after both of them.
        RoomChat chat(true, false);
        CommunicationSession room;
        room.setChat(&chat, &chat);
        CommunicationSessionUiData uiData(&room, nullptr, session());
        // Before the room has said anything the state is Unknown, not Connected, so the guest is
        // kept waiting from the first moment.
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Unknown);
        QSignalSpy changed(&uiData, &CommunicationSessionUiData::roomApprovalStateChanged);

        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::AskForApproval);
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::AskForApproval);
        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::AskForApproval);
        // The same state was reported twice but signalled once, so views are told of real changes
        // only.
        QCOMPARE(changed.count(), 1);
        uiData.handleChangeRoomApprovalState(true);
        QCOMPARE(chat.answers.size(), 1);
        // The answer carries the state it responds to, so the room can tell which question the
        // guest agreed to.
        QCOMPARE(chat.answers.first().first, RoomApprovalState::AskForApproval);
        QVERIFY(chat.answers.first().second);

        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::Approved);
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Approved);
        // Approved, Connected, Approved: the last message arrives after the guest is in. Taking it
        // at face value would move the state back from Connected and bring the waiting dialog up
        // again.
        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::Connected);
        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::Approved);
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Connected);

        QSignalSpy closed(&room, &CommunicationSession::closed);
        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::Closed);
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Closed);
        // Waits for the session's closed signal, since the closing may be carried out after the
        // state change has returned.
        QTRY_COMPARE(closed.count(), 1);
    }

    // The page shows the approval dialog in place of the session until the guest is let in.
    void approvalDialogCoversTheSession()
    {
        // Created before the page is loaded, so that warnings given during loading are collected
        // as well.
        TestSupport::QmlWarningGuard guard;
        RoomChat chat(true, false);
        CommunicationSession room;
        room.setChat(&chat, &chat);
        CommunicationSessionUiData uiData(&room, nullptr, session());
        TestSupport::QmlTestWindow window;
        // Both context properties are set before the document is loaded, because its bindings are
        // first evaluated while it loads.
        window.setContextProperty(QStringLiteral("commsSessionUiData"), &uiData);
        // Null is still a defined value. Where a binding reads a name that was not set at all, QML
        // reports a ReferenceError, which the guard would collect.
        window.setContextProperty(QStringLiteral("commsDragDropHandler"), nullptr);
        QVERIFY(window.loadDocument(QStringLiteral("qrc:/windows/CommunicationsWindow/CommunicationUi.qml")));
        QQuickItem* dialog = TestSupport::findItem(&window, "roomRequestApprovalDialog");
        QQuickItem* content = TestSupport::findItem(&window, "sessionContent");
        QVERIFY(dialog && content);
        // The room has not answered yet, so this is the Unknown state: the pending text is shown
        // and there is nothing to cancel.
        QVERIFY(dialog->isVisible() && !content->isVisible());
        QCOMPARE(TestSupport::findItem(&window, "approvalText")->property("text").toString(),
            QStringLiteral("Your join request is pending."));
        QVERIFY(!TestSupport::findItem(&window, "approvalCancelButton")->isVisible());

        // A refusal keeps the dialog in place but turns its request button into a second attempt.
        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::Rejected);
        QCOMPARE(TestSupport::findItem(&window, "approvalRequestButton")->property("text").toString(),
            QStringLiteral("Try Again"));
        QVERIFY(TestSupport::findItem(&window, "approvalIcon")->isVisible());

        emit chat.roomApprovalStateChange(chat.getRoomId(), RoomApprovalState::Connected);
        // Both visibilities flip within the emit, with no event loop in between, so dialog and
        // content must be bound directly to the state.
        QVERIFY(!dialog->isVisible() && content->isVisible());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // Joining someone's personal room: the room's answers reach the dialog, the guest's reach the room.
    void guestRoadThroughTheService()
    {
        // The session belongs to the simulated session's controller and not to this test; only the
        // UI data around it is local.
        CommunicationSession* room = joinRoom(AlicesRoom);
        QVERIFY(room);
        CommunicationSessionUiData uiData(room, nullptr, session());
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Unknown);
        // The driver takes the state as a number. The checks in this test show 1 arriving as
        // AskForApproval and 6 as Connected.
        QVERIFY(m_Simulated->driver()->changeRoomApproval(QStringLiteral("demo"), AlicesRoom, 1));
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::AskForApproval);
        uiData.handleChangeRoomApprovalState(true);
        const auto answers = recorder()->requests(QStringLiteral("room approval answered"));
        // joinRoom() emptied the recorder after joining, so the one entry is the answer just
        // given.
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().details.value("state").toInt(), 1);
        QVERIFY(answers.first().details.value("approved").toBool());
        // The service has to let the guest in; agreeing does not by itself make the state
        // Connected.
        QVERIFY(m_Simulated->driver()->changeRoomApproval(QStringLiteral("demo"), AlicesRoom, 6));
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Connected);
        // Nobody's personal room, or no such state: nothing is sent.
        QVERIFY(!m_Simulated->driver()->changeRoomApproval(
            QStringLiteral("demo"), QStringLiteral("team-room@conference.velmora.test"), 1));
        // The room exists this time and only the number is out of range, so the refusal is about
        // the state alone.
        QVERIFY(!m_Simulated->driver()->changeRoomApproval(QStringLiteral("demo"), AlicesRoom, 8));
    }

    // The moderator is in from the start and reads the room's locks whenever the own menu opens.
    void moderatorOfTheOwnRoom()
    {
        CommunicationSession* room = joinRoom(OwnRoom);
        QVERIFY(room);
        CommunicationSessionUiData uiData(room, nullptr, session());
        // No approval is sent by the driver here: the state has to be Connected as soon as the UI
        // data is built.
        QCOMPARE(uiData.roomApprovalState(), RoomApprovalState::Connected);
        // Opened twice to show that the settings are asked for each time; an answer kept from the
        // first opening would leave one request, not two.
        uiData.showOwnParticipantPopupMenu();
        uiData.showOwnParticipantPopupMenu();
        QTRY_COMPARE(recorder()->requests(QStringLiteral("moderated room settings requested")).size(), 2);
    }

    // ---- participants

    void participantsFollowTheSortPreference()
    {
        Zelcor::Setting::Settings* userSettings = session()->getSettings();
        // Written before the UI data is built, so that its models start with this order.
        userSettings->setValue(Zelcor::Setting::Keys::PrimarySortField, QStringLiteral("first name"));
        CommunicationSession group;
        // By name "Zoe" would come last. The expected lists begin with this address, which shows
        // that the own participant is placed ahead of the sorting.
        group.getParticipants()->setOwnParticipant(QStringLiteral("demo.user@velmora.test"), QStringLiteral("Zoe"));
        // Added as Chloe, Alice, Bruno, which matches neither expected order, so a model that kept
        // the order of adding would fail both times.
        addRemoteParticipants(&group, { Chloe, Alice, Bruno });
        CommunicationSessionUiData uiData(&group, nullptr, session());
        const QString own = QStringLiteral("demo.user@velmora.test");
        QCOMPARE(addresses(uiData.getParticipantsSortedNoGroup()), (QStringList { own, Alice, Bruno, Chloe }));
        QCOMPARE(addresses(uiData.participantsModel()), (QStringList { own, Alice, Bruno, Chloe }));

        userSettings->setValue(Zelcor::Setting::Keys::PrimarySortField, QStringLiteral("last name"));
        // Tells the contacts manager to take up the stored preference. The models are not built
        // again, so the checks below show that existing ones re-sort.
        session()->contactsManager()->updatePrimarySortField();
        // The addresses carry the last names dubois, keller and martin, so Chloe comes first and
        // Alice last, the reverse of the order by first name.
        QCOMPARE(addresses(uiData.getParticipantsSortedNoGroup()), (QStringList { own, Chloe, Bruno, Alice }));
        QCOMPARE(addresses(uiData.participantsModel()), (QStringList { own, Chloe, Bruno, Alice }));
        userSettings->setValue(Zelcor::Setting::Keys::PrimarySortField, QStringLiteral("first name"));
    }

    void ownParticipantMenu_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QStringList>("entries");
        // The answers to pending participants are the application's actions, which this test
        // program does not have: both menus hold the session-wide entries only.
        const QStringList sessionWide { "Mute All", "Unmute All", "Dismiss All from Chat" };
        // Both rows expect the same entries; the flag only decides whether somebody is waiting
        // when the menu is built.
        QTest::newRow("with pending participants") << true << sessionWide;
        QTest::newRow("none pending") << false << sessionWide;
    }

    // The own participant's menu of a group with others in the call.
    void ownParticipantMenu()
    {
        QFETCH(bool, pending);
        QFETCH(QStringList, entries);
        CommunicationSession group;
        addRemoteParticipants(&group, { Alice, Bruno });
        // The last argument marks Chloe as pending. addRemoteParticipants() passes false there, so
        // Alice and Bruno count as being in the call.
        if (pending)
            group.getParticipants()->addParticipant(Chloe, QString(), contact(Chloe), true);
        CommunicationSessionUiData uiData(&group, nullptr, session());
        QSignalSpy about(&uiData, &CommunicationSessionUiData::aboutToOpenOwnParticipantPopupMenu);
        // Filled in by the lambda below. uiData is local as well, and its connections end with it,
        // so the captured variable is not written to after the test.
        QMenu* menu = nullptr;
        connect(&uiData, &CommunicationSessionUiData::openMenu, this,
            [&menu](QMenu* opened, QPoint, bool deleteOnClose, Utils::Menu::MenuModel*) {
                QVERIFY(deleteOnClose);
                menu = opened;
            });
        uiData.showOwnParticipantPopupMenu();
        // The menu is meant to be deleted when it closes, but it is never shown here and so never
        // closes. The test takes it over instead.
        std::unique_ptr<QMenu> owned(menu);
        QCOMPARE(about.count(), 1);
        QCOMPARE(menuTexts(menu), entries);
    }

    // Only participants make a selection menu; other objects are left out.
    void participantMenuOfASelection()
    {
        CommunicationSession group;
        RoomChat chat(false, false);
        group.setChat(&chat, &chat);
        group.setRoomActive(true);
        addRemoteParticipants(&group, { Alice, Bruno });
        CommunicationSessionUiData uiData(&group, nullptr, session());
        // Hidden first, so that finding it visible further down can only be the work of the menu
        // entry.
        uiData.setInfoPaneVisible(false);
        QList<QMenu*> menus;
        connect(&uiData, &CommunicationSessionUiData::openMenu, this,
            [&menus](QMenu* opened, QPoint, bool, Utils::Menu::MenuModel*) { menus.append(opened); });
        // A plain QObject takes the place of something in the selection that is not a participant.
        // The menu must still open, and for the one participant only.
        QObject stranger;
        uiData.showParticipantPopupMenu({ group.getParticipants()->getParticipants().first(), &stranger });
        QCOMPARE(menus.size(), 1);
        std::unique_ptr<QMenu> owned(menus.first());
        QCOMPARE(menuTexts(menus.first()), (QStringList { "View Profile", "Edit Profile" }));

        // The signal is overloaded, so qOverload<bool> picks the version to watch.
        QSignalSpy shown(&uiData, qOverload<bool>(&CommunicationSessionUiData::showAndActivateWindow));
        // The first entry is "View Profile", as the comparison above has just confirmed. It has to
        // open the info pane and bring the window forward once.
        menus.first()->actions().first()->trigger();
        QVERIFY(uiData.infoPaneVisible());
        QCOMPARE(shown.count(), 1);

        // An outcast waiting to come in offers a member nothing: no menu opens.
        const QList<CommsSessionParticipant*> before = group.getParticipants()->getParticipants();
        group.getParticipants()->addParticipant(Chloe, QString(), contact(Chloe), true);
        CommsSessionParticipant* waiting = nullptr;
        // The new participant is found by comparison: it is the one that was not in the list taken
        // before Chloe was added.
        for (CommsSessionParticipant* participant : group.getParticipants()->getParticipants()) {
            if (!before.contains(participant))
                waiting = participant;
        }
        QVERIFY(waiting);
        waiting->setChatAffiliation(CommsSessionParticipant::Outcast);
        uiData.showParticipantPopupMenu({ waiting });
        // Still the one menu from the first part of the test, so the second request opened none.
        QCOMPARE(menus.size(), 1);
    }

    // The chat's participants that are contacts are invited by their ids; strangers are not.
    void invitingTheChatToMyRoom()
    {
        const QString stranger = QStringLiteral("someone@elsewhere.test");
        // The stranger stands between the two contacts, so leaving it out must not leave an empty
        // piece such as "id,,id".
        RoomChat chat(false, false, { Alice, stranger, Bruno });
        CommunicationSession room;
        room.setChat(&chat, &chat);
        CommunicationSessionUiData uiData(&room, nullptr, session());
        QSignalSpy invited(&uiData, &CommunicationSessionUiData::startAndInviteToMyRoom);
        uiData.inviteParticipantsToMyRoom();
        QCOMPARE(invited.count(), 1);
        // Contact ids joined by a bare comma, in the order of the chat's participants.
        QCOMPARE(invited.first().first().toString(),
            QStringLiteral("%1,%2").arg(contact(Alice)->id()).arg(contact(Bruno)->id()));

        // With no contact among the participants the signal must stay away altogether; an
        // invitation with an empty list would count as one here.
        RoomChat nobodyKnown(false, false, { stranger });
        CommunicationSession other;
        other.setChat(&nobodyKnown, &nobodyKnown);
        CommunicationSessionUiData otherUi(&other, nullptr, session());
        QSignalSpy none(&otherUi, &CommunicationSessionUiData::startAndInviteToMyRoom);
        otherUi.inviteParticipantsToMyRoom();
        QCOMPARE(none.count(), 0);
    }

    // A bridge conference unmutes the user on "*1"; without a call nothing is sent.
    void unmutingSelf()
    {
        CommunicationSession idle;
        CommunicationSessionUiData idleUi(&idle, nullptr, session());
        idleUi.unmuteSelf();

        // The caller is named by the account, without the domain that the address constants carry.
        CommunicationSession* call = m_Simulated->offerIncomingCall(QStringLiteral("bruno.keller"));
        QVERIFY(call && call->getCall());
        call->getCall()->accept();
        // Accepting does not make the call active at once, and the tones need an active call, so
        // the test waits before it goes on.
        QTRY_VERIFY(call->getCall()->isActive());
        CommunicationSessionUiData uiData(call, nullptr, session());
        // Drops what ringing and answering recorded, so the single entry expected below belongs to
        // unmuteSelf().
        recorder()->clear();
        uiData.unmuteSelf();
        const auto tones = recorder()->requests(QStringLiteral("tones sent"));
        QCOMPARE(tones.size(), 1);
        QCOMPARE(tones.first().details.value("tones").toString(), QStringLiteral("*1"));
        // The simulated session outlives this test, so the call has to be ended here.
        call->close();
    }

    // ---- contact search

    // Every key filters the stored contacts at once and clears the selection; the directories
    // get the text once, after the pause; an empty field stops them at once.
    void searchingContacts()
    {
        CommunicationSession idle;
        CommunicationSessionUiData uiData(&idle, nullptr, session());
        // There is no model until the search is set up, so a view has to follow
        // contactModelChanged to get it.
        QVERIFY(!uiData.contactModel());
        QSignalSpy modelChanged(&uiData, &CommunicationSessionUiData::contactModelChanged);
        uiData.initializeContactSearch();
        QVERIFY(uiData.isContactSearchInitialized());
        QCOMPARE(modelChanged.count(), 1);
        QAbstractItemModel* results = uiData.contactModel();
        QVERIFY(results);
        // The number without a filter; the emptied field at the end has to bring it back exactly.
        const int everybody = contactRows(results);
        // A second build would drop what the view shows.
        uiData.initializeContactSearch();
        QCOMPARE(uiData.contactModel(), results);

        auto* selection = qobject_cast<Utils::ContactSelectionHandler*>(uiData.selectionHandlerObject());
        QVERIFY(selection);
        uiData.searchTextChanged(QStringLiteral("a"));
        // Something has to be selected first, or the empty selection after the next key would show
        // nothing.
        selection->select(1, 0);
        QVERIFY(!selection->selection().isEmpty());
        uiData.searchTextChanged(QStringLiteral("al"));
        QVERIFY(selection->selection().isEmpty());
        uiData.searchTextChanged(QStringLiteral("ali"));
        // Compared without waiting: the filter on the stored contacts is applied within
        // searchTextChanged(), and one contact matches "ali".
        QCOMPARE(contactRows(results), 1);
        // Checked at once and then awaited. The text for the directories must not be there yet,
        // which shows that the pause lies between the key and the search.
        QVERIFY(Utils::Search::SearchManager::searchText() != QStringLiteral("ali"));
        QTRY_COMPARE(Utils::Search::SearchManager::searchText(), QStringLiteral("ali"));

        // A typed "(" is a character, not a broken pattern.
        uiData.searchTextChanged(QStringLiteral("("));
        uiData.searchTextChanged(QString());
        // Neither check waits. The directories' text goes from "ali" straight to empty, and the
        // contact list is back at its full length.
        QCOMPARE(Utils::Search::SearchManager::searchText(), QString());
        QCOMPARE(contactRows(results), everybody);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Simulated->server()->recorder(); }

    // Hands out a borrowed pointer taken from the contacts manager's own handle. Callers read from
    // it or pass it on and must not delete it.
    Zelcor::Contacts::IContact* contact(const QString& jid) const
    {
        return session()->contactsManager()->getContactByJid(jid).data();
    }

    // Adds people who are already in the call, in the order given: the name is left empty and the
    // contact is handed over with the address.
    void addRemoteParticipants(CommunicationSession* target, const QStringList& jids) const
    {
        for (const QString& jid : jids)
            target->getParticipants()->addParticipant(jid, QString(), contact(jid), false);
    }

    // The session of a room the user joins; null when none came.
    CommunicationSession* joinRoom(const QString& roomJid)
    {
        Zelcor::Controllers::XmppChat* chat = session()->xmppChatController()->joinRoom(roomJid);
        if (!chat)
            return nullptr;
        // The session appears some time after the join, so the controller's list is searched again
        // on each pass until one session holds this very chat.
        CommunicationSession* found = nullptr;
        // The caller judges by what it finds.
        static_cast<void>(QTest::qWaitFor([&] {
            for (CommunicationSession* candidate : session()->commsSessionController()->commsList()) {
                if (candidate->getChatInterface() == chat)
                    found = candidate;
            }
            return found != nullptr;
        }));
        // Joining makes requests of its own; they are dropped so that the caller counts only what
        // follows.
        recorder()->clear();
        return found;
    }

    // A chat from Alice with its UI data and message model, as the window manager makes them.
    void chatWithAlice()
    {
        // The UI data of an earlier chat goes before the new message arrives, so it cannot react
        // to it.
        m_UiData.reset();
        Zelcor::Controllers::XmppChatController* chats = session()->xmppChatController();
        // The chat keeps its messages from test to test, so the arrival is recognised by growth:
        // with 3 rows before, the wait ends at 4 or more. Before the first message there may be no
        // chat at all, which counts as 0.
        const int before = chats->getChat(Alice) ? chats->getChat(Alice)->getChatModel()->rowCount() : 0;
        QVERIFY(m_Simulated->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Files?")));
        CommunicationSession* found = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            // Looked up again on each pass, because the chat may come into being only with the
            // message that is being awaited.
            Zelcor::Controllers::XmppChat* chat = chats->getChat(Alice);
            if (!chat || chat->getChatModel()->rowCount() <= before)
                return false;
            for (CommunicationSession* candidate : session()->commsSessionController()->commsList()) {
                if (candidate->getChatInterface() == chat)
                    found = candidate;
            }
            return found != nullptr;
        }));
        m_UiData = std::make_unique<CommunicationSessionUiData>(found, nullptr, session());
        auto* chat = qobject_cast<Zelcor::Controllers::XmppChat*>(found->getChat());
        // Combines the chat's messages with the file transfers of the same address, so that both
        // show in one history.
        m_UiData->setMessageModel(new Models::Chat::MessageModel(chat->getChatModel(),
            session()->ftController()->getCreateFTModel(Alice), nullptr, session()->contactsManager()));
        // Needs the message model, so it comes after setMessageModel().
        m_UiData->activateChat();
        recorder()->clear();
    }

    // Members are destroyed in reverse order, so even without cleanupTestCase() the UI data goes
    // before the session and the session before the engine.
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<CommunicationSessionUiData> m_UiData;
    // Removes its directory, with the test files in it, when the test object is destroyed.
    QTemporaryDir m_Files;
};

// Supplies main() with the application object. The class has Q_OBJECT in a .cpp file, so moc's
// output has to be included after it or its meta-object would be missing.
QTEST_MAIN(TestSessionUiDataFeatures)
#include "tst_session_ui_data_features.moc"
