// What the main window does with the selection over the demo account: removing contacts after
// asking, group membership, deleting voicemail with the ids the question carries, the history's
// filter; and the My Room entry points, the own card and the executive calls are made for.

#include "log_file.h"
#include "main_window_fixture.h"

#include "message_boxes.h"
#include "qml_test_window.h"
#include "scene.h"
#include "user_settings_folder.h"
#include <QtTest>

#include "Dialogs/message_window.h"
#include "Models/timeline_tabs_model.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/selection_handler_base.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPushButton>

#include <memory>

using Zelcor::Contacts::IContact;
using Zelcor::Models::TimelineFilter;

namespace {

// Title by which the tests pick out the deletion question among the open message windows; it has
// to match the shown title exactly.
const QString confirmDeletion = QStringLiteral("Confirm Deletion");

// The values of one detail of every request of a kind the client made.
QVariantList recorded(const Zelcor::Simulation::Recorder& recorder, const QString& kind, const QString& detail)
{
    // Keeps the order of the requests and any duplicates, so comparing with a list checks how many
    // there were and in which order. With no request of that kind the result is empty.
    QVariantList values;
    for (const Zelcor::Simulation::RecordedRequest& request : recorder.requests(kind))
        values.append(request.details.value(detail));
    return values;
}

// Stands in for the My Room helper: counts what the window asks of it.
using TestSupport::listedContacts;
using TestSupport::MainWindowFixture;
using TestSupport::MainWindowMenuActions;
using TestSupport::MainWindowTestEnvironment;

// It does no work of its own: the functions installed in MyRoomHelperCalls raise the counters, and
// the test emits the signal by hand to see what the window does on it. A new object starts from
// zero, which tells a replaced helper from the first one.
class FakeMyRoomHelper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    int copies = 0;
    int emails = 0;
    int invitations = 0;
signals:
    void guestInvitationCopied();
};

} // namespace

// The tests call the window's operations directly, without a menu, and judge them by the requests
// recorded at the simulated server, the text of the questions and the window's signals. init()
// builds a new window for each test and waits for the contact list, from which the tests take both
// contacts and their rows. Contacts and voicemails are chosen through the selection handlers the
// window publishes, so a selection has to be made before the operation that acts on it.
class TestMainWindowOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_Environment.start()); }
    void init()
    {
        m_Environment.userSettings.clear();
        m_Fixture.reset(new MainWindowFixture);
        QVERIFY(window()->activate());
        QTRY_VERIFY(listedContacts(contactList()).size() >= 3);
    }
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // The calls are set for the class, not for one window, and would survive into the next
        // test. Those of the guest link test refer to that function's local variables, so they are
        // removed before anything can use them again, also when a test has failed halfway.
        QML::MainWindow::setMyRoomHelperCalls({});
        m_Fixture.reset();
    }
    void cleanupTestCase() { m_Environment.stop(); }

    void removingOneContactAsksWithItsNameCut_data()
    {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shownLength");
        QTest::addColumn<bool>("removed");
        // A name may have 30 characters. One of 31 is cut to its first 30 and gets "...", while
        // one of exactly 30 is shown whole, without dots.
        QTest::newRow("31 characters, yes") << 31 << int(QDialogButtonBox::Yes) << 30 << true;
        QTest::newRow("31 characters, no") << 31 << int(QDialogButtonBox::No) << 30 << false;
        QTest::newRow("30 characters, yes") << 30 << int(QDialogButtonBox::Yes) << 30 << true;
    }
    void removingOneContactAsksWithItsNameCut()
    {
        QFETCH(int, nameLength);
        QFETCH(int, answer);
        QFETCH(int, shownLength);
        QFETCH(bool, removed);
        QList<int> rows;
        IContact* contact = listedContacts(contactList(), &rows).first();
        const QString name = QStringLiteral("Maximiliana Oberhauser-Lindqvist Jr").left(nameLength);
        // Makes sure the source text is long enough: left() on a shorter text would return fewer
        // characters and the row would test another length than it says.
        QCOMPARE(name.size(), nameLength);
        contact->setDisplayName(name);
        contactSelection()->select(rows.first(), Qt::NoModifier);

        QString text;
        QDialogButtonBox::StandardButton focused = QDialogButtonBox::NoButton;
        // Installed before the removal is requested, since the question is shown and answered
        // before removeContactsTriggered() returns. Text and focus are read before the click, as
        // the box closes with it.
        TestSupport::whenMessageWindowShown(
            [&](Dialogs::MessageWindow* box) {
                text = TestSupport::messageText(box);
                if (box->focusWidget() == TestSupport::button(box, QDialogButtonBox::No))
                    focused = QDialogButtonBox::No;
                TestSupport::clickButton(box, answer);
            },
            confirmDeletion);
        window()->removeContactsTriggered();

        // For 31 characters the question shows "Maximiliana Oberhauser-Lindqvi..."; for 30 it
        // shows the same letters without the dots.
        const QString shown = name.left(shownLength) + (nameLength > shownLength ? QStringLiteral("...") : QString());
        QCOMPARE(text, QStringLiteral("Are you sure you want to remove %1 from your contact list?").arg(shown));
        // No has the focus, so pressing Return without reading does not remove the contact.
        QCOMPARE(focused, QDialogButtonBox::No);
        // One request with the contact's id after Yes, and none at all after No.
        QCOMPARE(recorded(recorder(), QStringLiteral("contact removed"), QStringLiteral("id")),
            removed ? QVariantList { contact->id() } : QVariantList());
    }

    // Delete removes (after asking); Backspace never does.
    void deleteKeyRemovesTheSelectedContacts()
    {
        QList<int> rows;
        const QList<IContact*> contacts = listedContacts(contactList(), &rows);
        contactSelection()->select(rows.at(0), Qt::NoModifier);
        // The modifier adds the second row to the selection; without it the row would replace the
        // first.
        contactSelection()->select(rows.at(1), Qt::ControlModifier);

        window()->triggerDeleteAction(Qt::Key_Backspace);
        // A question might open only from the event loop, so pending events are handled before its
        // absence is checked.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::messageWindows().isEmpty());

        QString text;
        TestSupport::whenMessageWindowShown(
            [&](Dialogs::MessageWindow* box) {
                text = TestSupport::messageText(box);
                TestSupport::clickButton(box, QDialogButtonBox::Yes);
            },
            confirmDeletion);
        window()->triggerDeleteAction(Qt::Key_Delete);
        // For several contacts the question gives no names, unlike the one for a single contact.
        QCOMPARE(text, QStringLiteral("Are you sure you want to remove the selected contacts from your contact list?"));
        QCOMPARE(recorded(recorder(), QStringLiteral("contact removed"), QStringLiteral("id")),
            (QVariantList { contacts.at(0)->id(), contacts.at(1)->id() }));
    }

    void selectedContactsJoinAndLeaveAGroup()
    {
        QList<int> rows;
        const QList<IContact*> contacts = listedContacts(contactList(), &rows);
        const int group = 4;
        // Collects the indexes of two contacts that are not yet members. They are indexes into
        // contacts; rows turns them into rows of the list for the selection.
        QList<int> outside;
        for (int i = 0; i < contacts.size() && outside.size() < 2; ++i)
            if (!contacts.at(i)->isInGroup(group))
                outside.append(i);
        // Without two such contacts the at() calls below would be out of range, so the test stops
        // here.
        QCOMPARE(outside.size(), 2);
        contactSelection()->select(rows.at(outside.at(0)), Qt::NoModifier);
        contactSelection()->select(rows.at(outside.at(1)), Qt::ControlModifier);

        window()->addContactsToGroupTriggered(group);
        const QVariantList ids { contacts.at(outside.at(0))->id(), contacts.at(outside.at(1))->id() };
        // One request is made for each contact, in the order of selection, and each of them
        // carries the group.
        QCOMPARE(recorded(recorder(), QStringLiteral("contact added to group"), QStringLiteral("id")), ids);
        QCOMPARE(recorded(recorder(), QStringLiteral("contact added to group"), QStringLiteral("group")),
            (QVariantList { group, group }));
        // The membership follows the request with a delay. The removal is asked for only when both
        // contacts are members, so that there is something to remove.
        QTRY_VERIFY(contacts.at(outside.at(0))->isInGroup(group) && contacts.at(outside.at(1))->isInGroup(group));

        window()->removeContactsFromGroupTriggered(group);
        QCOMPARE(recorded(recorder(), QStringLiteral("contact removed from group"), QStringLiteral("id")), ids);
    }

    // The question carries the ids it asks about: a selection changed meanwhile deletes nothing else.
    void deletingVoicemailDeletesTheIdsOfTheQuestion()
    {
        window()->setTimelineFilter(TimelineFilter::VoiceMail);
        Utils::SelectionHandlerBase* history = historySelection();
        // Rows 0 to 2 are the ones asked about, and row 3 is the later selection that must not be
        // deleted.
        QTRY_VERIFY(history->model()->rowCount() >= 4);

        history->select(0, Qt::NoModifier);
        window()->deleteVoiceMails();
        Dialogs::MessageWindow* single = nullptr;
        QTRY_VERIFY((single = TestSupport::messageWindow(confirmDeletion)));
        QCOMPARE(TestSupport::messageText(single), QStringLiteral("Are you sure you want to delete this message?"));
        QVERIFY(TestSupport::clickButton(single, QDialogButtonBox::No));
        // The refused question has to be gone before the next one is asked, since both are found
        // by the same title.
        QTRY_VERIFY(TestSupport::messageWindows(confirmDeletion).isEmpty());

        // Row 0 is still selected after the No, so adding rows 1 and 2 makes three.
        history->select(1, Qt::ControlModifier);
        history->select(2, Qt::ControlModifier);
        QVariantList ids;
        // An entry's id has a part before the first colon and the number after it, while the
        // request carries the number alone: from an id ending in ":17" the section gives "17" and
        // toInt() gives 17.
        for (QObject* object : history->selection())
            ids.append(qobject_cast<Zelcor::Models::TimelineEntry*>(object)->id().section(QLatin1Char(':'), 1).toInt());
        QCOMPARE(ids.size(), 3);
        window()->deleteVoiceMails();
        QTRY_VERIFY(TestSupport::messageWindow(confirmDeletion));
        Dialogs::MessageWindow* three = TestSupport::messageWindow(confirmDeletion);
        QCOMPARE(TestSupport::messageText(three), QStringLiteral("Are you sure you want to delete these messages?"));

        // Replaces the whole selection by row 3 while the question about the three others is still
        // open. If the ids were read only on Yes, the wrong voicemail would be deleted.
        history->select(3, Qt::NoModifier);
        QVERIFY(TestSupport::clickButton(three, QDialogButtonBox::Yes));
        QCOMPARE(recorded(recorder(), QStringLiteral("voicemail deleted"), QStringLiteral("id")), ids);
    }

    void callFilterFetchesEveryTimeAndChangesOnce()
    {
        // Starts from another filter, so that the first switch to the calls is a real change.
        window()->setTimelineFilter(TimelineFilter::VoiceMail);
        QSignalSpy fetched(window(), &QML::MainWindow::fetchCallLogs);
        QSignalSpy changed(window(), &QML::MainWindow::timelineFilterFlagChanged);
        window()->setTimelineFilter(TimelineFilter::Call);
        window()->setTimelineFilter(TimelineFilter::Call);
        // Setting the same filter again fetches the calls once more but is no change: two fetches,
        // one change signal.
        QCOMPARE(fetched.count(), 2);
        QCOMPARE(changed.count(), 1);

        // Moving from the calls to the voicemail while the call history shows: the calls were seen.
        QTRY_VERIFY(window()->getTimeline()->newCallsCount() > 0);
        window()->showCallHistory();
        QCOMPARE(window()->activeView(), QStringLiteral("callHistoryView"));
        recorder().clear();
        // Goes through the tab's row, as the scene does, and not through the filter value; tabOf()
        // finds the row.
        window()->setFilterForTimelineTab(tabOf(TimelineFilter::VoiceMail));
        QCOMPARE(window()->timelineFilterFlag(), TimelineFilter::VoiceMail);
        QVERIFY(!recorder().requests(QStringLiteral("history seen")).isEmpty());
    }

    void guestLinkHelperIsMadeOnFirstUseAndAgainWhenGone()
    {
        int made = 0;
        // A QPointer, because the helper belongs to the parent it is given and is deleted in the
        // middle of this test; it then reads as null instead of pointing at freed memory.
        QPointer<FakeMyRoomHelper> helper;
        QML::MainWindow::MyRoomHelperCalls calls;
        calls.create = [&](Zelcor::Sessions::SessionManagerBase* session, QObject* parent) -> QObject* {
            ++made;
            // On failure QCOMPARE executes a plain return, which doesn't compile in a function
            // that returns a QObject pointer. The inner lambda returns nothing and so can hold it.
            [&] { QCOMPARE(session, m_Fixture->session()); }();
            helper = new FakeMyRoomHelper(parent);
            return helper;
        };
        calls.copyInvitation = [](QObject* h) { ++qobject_cast<FakeMyRoomHelper*>(h)->copies; };
        calls.emailGuestLink = [](QObject* h) { ++qobject_cast<FakeMyRoomHelper*>(h)->emails; };
        calls.getInvitation = [](QObject* h) { ++qobject_cast<FakeMyRoomHelper*>(h)->invitations; };
        QML::MainWindow::setMyRoomHelperCalls(calls);

        window()->copyGuestLink();
        window()->emailGuestLink();
        window()->getInvitation();
        QCOMPARE(made, 1);
        // Three different requests share one helper and each raises its own counter once, which
        // adds up to 3.
        QCOMPARE(helper->copies + helper->emails + helper->invitations, 3);
        recorder().clear();
        // The window must have connected to the helper's signal when it was made: emitting it has
        // the copying reported to the server.
        emit helper->guestInvitationCopied();
        QCOMPARE(recorder().requests(QStringLiteral("guest link copied")).size(), 1);

        // Leaves the window without its helper; the next request has to notice this and make
        // another instead of using the old pointer.
        delete helper.data();
        window()->copyGuestLink();
        QCOMPARE(made, 2);
        // The count is 1 and not 2 because it belongs to the second helper.
        QCOMPARE(helper->copies, 1);
    }

    void myRoomToolTipGivesTheOwnRoomDetails()
    {
        QML::MainWindow::MyRoomHelperCalls calls;
        calls.detailsText = [](IContact* own, bool emptyWithoutRoom, bool omitModeratorPin) {
            // Writes the three arguments it receives into the text, so that comparing the tooltip
            // checks what the window passed on. The flags come out as 0 or 1.
            return QStringLiteral("%1 %2 %3").arg(own->id()).arg(emptyWithoutRoom).arg(omitModeratorPin);
        };
        QML::MainWindow::setMyRoomHelperCalls(calls);
        const auto* config = m_Fixture->session()->config();
        // The own contact has the id 0. With both settings on the text would be "0 1 1"; int()
        // writes the flags of the expected text in the same form as above.
        QCOMPARE(window()->getMyRoomToolTip(),
            QStringLiteral("0 %1 %2")
                .arg(int(config->value(Zelcor::Configuration::Ids::ProjectRoomsEnabled).toBool()))
                .arg(int(config->value(Zelcor::Configuration::Ids::RoomsUseVindel).toBool())));
        // Without the helper's calls there is nothing to add.
        QML::MainWindow::setMyRoomHelperCalls({});
        QCOMPARE(window()->getMyRoomToolTip(), QString());
    }

    void resettingTheGuestLinkAsksFirst_data()
    {
        // The answer is the text on the button, as "Generate New Link" is the question's own
        // wording and not a standard button.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reset");
        QTest::newRow("generate") << QStringLiteral("Generate New Link") << true;
        QTest::newRow("cancel") << QStringLiteral("Cancel") << false;
    }
    void resettingTheGuestLinkAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reset);
        window()->resetGuestLink();
        Dialogs::MessageWindow* box = nullptr;
        // resetGuestLink() returns with the question open, so the box is awaited and answered
        // here.
        QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Generate New Meeting Link"))));
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("The current meeting link will be replaced. New guests will not be able to access your "
                           "Room using the previous link."));
        // Cancel has the focus, so Return alone keeps the current link.
        QCOMPARE(box->focusWidget(), TestSupport::button(box, QDialogButtonBox::Cancel));
        QVERIFY(TestSupport::buttonTexts(box).contains(QStringLiteral("Generate New Link")));
        QVERIFY(TestSupport::clickButton(box, answer));
        QCOMPARE(recorder().requests(QStringLiteral("guest link reset")).size(), reset ? 1 : 0);
    }

    void myRoomEntryStartsTheRoom()
    {
        QVERIFY(window()->hasMyRoom());
        QSignalSpy started(window(), &QML::MainWindow::startMyRoom);
        window()->emitStartMyRoom();
        // The entry is part of the rooms list, which has to be showing before the item can be
        // visible and clicked.
        window()->showRoomsList();
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = TestSupport::findItem(window(), QStringLiteral("myRoomEntry"))) && entry->isVisible());
        QVERIFY(TestSupport::click(entry));
        // One start comes from the direct call and one from the click; both pass an empty text as
        // their argument.
        QCOMPARE(started.count(), 2);
        QCOMPARE(started.at(0).at(0).toString(), QString());
        QCOMPARE(started.at(1).at(0).toString(), QString());
    }

    void ownCardIsAskedOfTheSessionController()
    {
        // QSignalSpy stores the arguments as QVariant and can do so only for registered types; it
        // has to be done before the spy is made.
        qRegisterMetaType<IContact*>();
        QSignalSpy asked(m_Fixture->session()->commsSessionController(),
            &Zelcor::Controllers::CommsSessionController::contactCardRequested);
        window()->showOwnContactCard();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<IContact*>(), qobject_cast<IContact*>(window()->ownContact()));
        QCOMPARE(asked.at(0).at(1).toBool(), false);
    }

    void executiveIsChosenByMenuItem()
    {
        TestSupport::LogFile log;
        QList<int> rows;
        IContact* executive = listedContacts(contactList(), &rows).at(1);
        QSignalSpy changed(window(), &QML::MainWindow::executiveCallContactChanged);
        Utils::Menu::MenuItem item(nullptr, 0);

        // The item carries nothing but the contact's id; the window finds the contact by it.
        item.setData(executive->id());
        window()->callAsExecutiveMenuTriggered(&item);
        QCOMPARE(window()->executiveCallContact(), static_cast<QObject*>(executive));
        QCOMPARE(changed.count(), 1);

        // Data that is no id changes nothing and says nothing; an unknown id is logged.
        log.mark();
        item.setData(QStringLiteral("not an id"));
        window()->callAsExecutiveMenuTriggered(&item);
        item.setData(987654);
        window()->callAsExecutiveMenuTriggered(&item);
        QCOMPARE(window()->executiveCallContact(), static_cast<QObject*>(executive));
        // Neither the text nor the unknown id 987654 replaces the chosen contact, so the signal
        // count stays at 1.
        QCOMPARE(changed.count(), 1);
        QVERIFY(log.contains(QStringLiteral("no contact found with id: 987654")));
        QVERIFY(!log.contains(QStringLiteral("not an id")));

        // The scene's selector sets it as a property.
        window()->setProperty("executiveCallContact", QVariant::fromValue<QObject*>(nullptr));
        // Null is a valid value here: it takes back the choice and is signalled like any other
        // change, which makes the count 2.
        QVERIFY(!window()->executiveCallContact());
        QCOMPARE(changed.count(), 2);
    }

private:
    QML::MainWindow* window() const { return m_Fixture->window.data(); }
    // Belongs to the current fixture's simulated server; init() replaces it, so every test starts
    // with a new record.
    Zelcor::Simulation::Recorder& recorder() const { return *m_Fixture->simulated.server()->recorder(); }
    const QAbstractItemModel* contactList() const
    {
        return m_Fixture->published<QAbstractItemModel>("mainWindowContactModel");
    }
    Utils::SelectionHandlerBase* contactSelection() const
    {
        return m_Fixture->published<Utils::SelectionHandlerBase>("mainWindowSelectionHandler");
    }
    Utils::SelectionHandlerBase* historySelection() const
    {
        return m_Fixture->published<Utils::SelectionHandlerBase>("timelineSelectionHandler");
    }
    int tabOf(int filterType) const
    {
        const auto* tabs = qobject_cast<const Models::TimeLineTabsModel*>(window()->timelineTabsModel());
        for (int row = 0; row < tabs->rowCount(); ++row)
            if (tabs->filterTypeAt(row) == filterType)
                return row;
        // No tab has this filter. Callers pass on the result unchecked, so the filter they ask for
        // has to have a tab.
        return -1;
    }

    MainWindowTestEnvironment m_Environment;
    // Declared after the environment so that it would be destroyed before it; cleanup() normally
    // empties it after each test.
    QScopedPointer<MainWindowFixture> m_Fixture;
};

// Supplies main() and runs the private slots. The .moc file is included after it because the
// classes with Q_OBJECT are defined in this source file and the generated code needs their
// definitions.
QTEST_MAIN(TestMainWindowOperations)
#include "tst_main_window_operations.moc"
