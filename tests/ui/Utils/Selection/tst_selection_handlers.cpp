// The list selection handlers over a plain item model serving the core library's roles.

#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/participant_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/timeline_entry.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Kind is kept under a role of its own, beside the object role, so a test can vary which object
// role a handler reads while the kind stays in one place.
constexpr int rowKindRole = 316;

// A list model of rows of one kind whose object role holds the given objects (null: kind 0).
class ListFixture
{
public:
    // Rows are added after the selection model and the tester are already attached, so the tester
    // watches the insertions too. With kind 2 and objects { null, x } the rows get kinds 0 and 2.
    ListFixture(int objectRole, int kind, const QList<QObject*>& objects)
    {
        for (QObject* object : objects) {
            auto* item = new QStandardItem(QStringLiteral("row"));
            item->setData(object ? kind : 0, rowKindRole);
            // The variant is made from a QObject pointer whatever the object's real class is, so a
            // null entry still stores a typed null pointer rather than an invalid variant.
            item->setData(QVariant::fromValue(object), objectRole);
            // The model takes ownership of the item here; the object it refers to stays with its
            // own parent.
            model.appendRow(item);
        }
    }

    // Sorted because the selection model promises no order for its indexes: ranges and toggles may
    // report rows in the order they were added. The model has one column, so a selected row
    // appears once.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : selectionModel.selectedIndexes())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Must stay the first member: the two below take its address in their initialisers, and
    // reverse destruction lets them go before the model does.
    QStandardItemModel model;
    QItemSelectionModel selectionModel { &model };
    // Reports through QtTest, so a model change that breaks the item model contract fails the test
    // that is running.
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::QtTest };
};

// The parent owns the objects, so it has to outlive their use. The tests declare the owner before
// the fixture, which makes it the last of the two to be destroyed.
QList<QObject*> makeObjects(QObject* parent, int count)
{
    QList<QObject*> objects;
    for (int i = 0; i < count; ++i)
        objects << new QObject(parent);
    return objects;
}

} // namespace

// QtTest runs the private slots one after another. Each builds its own objects, fixture and
// handler on the stack, so none depends on what another left selected; within a slot, however, the
// steps build on each other.
class TestSelectionHandlers : public QObject
{
    Q_OBJECT

private slots:
    void clickShiftAndCtrlSelect()
    {
        QObject owner;
        ListFixture list(Utils::ParticipantSelectionHandler::ParticipantRole, 3, makeObjects(&owner, 8));
        Utils::ParticipantSelectionHandler handler(&list.model, &list.selectionModel);
        QSignalSpy currentChanged(&handler, &Utils::SelectionHandlerBase::currentIndexChanged);

        handler.select(2, 0);
        QCOMPARE(list.selectedRows(), QList<int>({ 2 }));
        QCOMPARE(handler.currentIndex(), 2);
        QCOMPARE(currentChanged.count(), 1);

        // Shift extends from the anchor, which stays current.
        handler.select(5, Qt::ShiftModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 2, 3, 4, 5 }));
        QCOMPARE(handler.currentIndex(), 2);
        // The new range replaces the earlier one instead of joining it: from anchor 2 to row 0
        // gives 0 to 2, and rows 3 to 5 drop out.
        handler.select(0, Qt::ShiftModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 0, 1, 2 }));
        QCOMPARE(handler.currentIndex(), 2);
        QCOMPARE(handler.lastModifiers(), static_cast<unsigned int>(Qt::ShiftModifier));

        // Shift on the anchor alone selects it alone.
        handler.select(2, Qt::ShiftModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 2 }));
        QCOMPARE(handler.currentIndex(), 2);

        // Shift with Ctrl adds the range.
        handler.select(6, Qt::ControlModifier);
        // The Ctrl click before this left rows 2 and 6 selected and made 6 the anchor, so the
        // added range is 6 to 7 and row 2 survives.
        handler.select(7, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 2, 6, 7 }));
        QCOMPARE(handler.currentIndex(), 6);

        // Ctrl toggles and moves the current row.
        handler.select(5, Qt::ControlModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 2, 5, 6, 7 }));
        handler.select(5, Qt::ControlModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 2, 6, 7 }));
        // Row 5 is current although the second toggle has just deselected it: the current row need
        // not be a selected one.
        QCOMPARE(handler.currentIndex(), 5);

        // Shift with no current row starts at the top.
        handler.clearSelection();
        QCOMPARE(handler.currentIndex(), -1);
        QVERIFY(list.selectedRows().isEmpty());
        // With the current row at -1 the range runs from row 0 to row 1.
        handler.select(1, Qt::ShiftModifier);
        QCOMPARE(list.selectedRows(), QList<int>({ 0, 1 }));
    }

    // The rows refer to a list of four, so 4 is the first index past the end, and 3 is a real row
    // that the test makes unselectable.
    void currentIndexWrite_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("taken");
        QTest::newRow("inside") << 1 << true;
        QTest::newRow("past the end") << 4 << false;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("not selectable") << 3 << false;
    }

    void currentIndexWrite()
    {
        QFETCH(int, row);
        QFETCH(bool, taken);
        QObject owner;
        ListFixture list(Utils::ParticipantSelectionHandler::ParticipantRole, 3, makeObjects(&owner, 4));
        // Setting the enabled flag alone takes away the selectable flag the item had by default.
        list.model.item(3)->setFlags(Qt::ItemIsEnabled);
        Utils::ParticipantSelectionHandler handler(&list.model, &list.selectionModel);
        // Leaves rows 0 and 2 selected with 2 current. A refused write must keep both, which tells
        // it apart from one that clears the selection or moves the current row.
        handler.select(0, Qt::ControlModifier);
        handler.select(2, Qt::ControlModifier);

        // Written by name through the property system, so this also covers the property's
        // declaration and its write access.
        handler.setProperty("currentIndex", row);
        QCOMPARE(handler.currentIndex(), taken ? row : 2);
        QCOMPARE(list.selectedRows(), taken ? QList<int>({ row }) : QList<int>({ 0, 2 }));
    }

    void keyboardMovesSkipRowsWithoutObjects()
    {
        QObject owner;
        QList<QObject*> objects = makeObjects(&owner, 6);
        objects[0] = nullptr; // a header row
        objects[3] = nullptr;
        ListFixture list(Utils::ActiveSelectionHandler::SessionRole, 2, objects);
        Utils::ActiveSelectionHandler handler(&list.model, &list.selectionModel);

        // No current row: up changes nothing, down starts after row 0.
        handler.moveCurrentIndex(true);
        QCOMPARE(handler.currentIndex(), -1);
        handler.moveCurrentIndex(false);
        QCOMPARE(handler.currentIndex(), 1);
        // Rows 1, 2, 4 and 5 hold objects: the first move goes from 1 to 2, the second passes over
        // 3 and lands on 4.
        handler.moveCurrentIndex(false);
        handler.moveCurrentIndex(false);
        QCOMPARE(handler.currentIndex(), 4);
        QCOMPARE(list.selectedRows(), QList<int>({ 4 }));
        // The first move reaches the last row, 5; the second has nowhere to go and neither wraps
        // nor clears.
        handler.moveCurrentIndex(false);
        handler.moveCurrentIndex(false);
        QCOMPARE(handler.currentIndex(), 5);
        // Three moves up go 5 to 4, 4 to 2 over the empty row 3, and 2 to 1.
        handler.moveCurrentIndex(true);
        handler.moveCurrentIndex(true);
        handler.moveCurrentIndex(true);
        QCOMPARE(handler.currentIndex(), 1);
        QCOMPARE(handler.lastModifiers(), 0u);

        handler.clearSelection();
        // Row 0 has no object, so the first row that can be taken is 1.
        handler.selectFirst();
        QCOMPARE(handler.currentIndex(), 1);

        // With no rows at all, neither a move nor selecting the first row gives a current row.
        ListFixture empty(Utils::ActiveSelectionHandler::SessionRole, 2, {});
        Utils::ActiveSelectionHandler emptyHandler(&empty.model, &empty.selectionModel);
        emptyHandler.moveCurrentIndex(false);
        emptyHandler.selectFirst();
        QCOMPARE(emptyHandler.currentIndex(), -1);
    }

    void reportedSelection()
    {
        QObject owner;
        QList<QObject*> objects = makeObjects(&owner, 5);
        objects[3] = objects[1]; // two rows of one object
        objects[4] = nullptr;
        ListFixture list(Utils::ParticipantSelectionHandler::ParticipantRole, 3, objects);
        Utils::ParticipantSelectionHandler handler(&list.model, &list.selectionModel);

        handler.select(0, 0);
        // The range covers all five rows, but three objects are reported: row 3 repeats the object
        // of row 1 and row 4 has none. The order is that of the rows.
        handler.select(4, Qt::ShiftModifier);
        const QList<QObject*> selection = handler.property("selection").value<QList<QObject*>>();
        QCOMPARE(selection, QList<QObject*>({ objects[0], objects[1], objects[2] }));
        QCOMPARE(handler.selectionAsParticipantsList(), selection);
        // This handler gives no text even while rows are selected.
        QCOMPARE(handler.selectionAsString(), QString());

        // Any removal of rows drops the selection, the current row stays.
        list.model.removeRow(2);
        QVERIFY(handler.selection().isEmpty());
        QCOMPARE(handler.currentIndex(), 0);
    }

    void activeSessionsAsContactsAndText()
    {
        QObject owner;
        auto* alice = new Zelcor::Contacts::IContact(&owner);
        alice->setId(17);
        auto* bob = new Zelcor::Contacts::IContact(&owner);
        bob->setId(4);
        auto* aliceCall = new Zelcor::Controllers::CommunicationSession(&owner);
        aliceCall->setContact(alice);
        auto* bobChat = new Zelcor::Controllers::CommunicationSession(&owner);
        bobChat->setContact(bob);
        auto* aliceChat = new Zelcor::Controllers::CommunicationSession(&owner);
        aliceChat->setContact(alice);
        auto* anonymous = new Zelcor::Controllers::CommunicationSession(&owner);
        ListFixture list(Utils::ActiveSelectionHandler::SessionRole, 2, { aliceCall, bobChat, aliceChat, anonymous });
        Utils::ActiveSelectionHandler handler(&list.model, &list.selectionModel);

        handler.select(0, 0);
        handler.select(3, Qt::ShiftModifier);
        // The two results treat repeats differently: the contact list names alice once, while the
        // text keeps an id for each session that has a contact, hence 17 twice. The session
        // without a contact adds nothing to either.
        QCOMPARE(handler.selectionAsContacts(), QList<QObject*>({ alice, bob }));
        QCOMPARE(handler.selectionAsString(), QStringLiteral("17,4,17"));
    }

    void activeSessionLookupSelectsRingingFirstRow()
    {
        QObject owner;
        auto* call = new Zelcor::MediaEngine::CallBasePtr(&owner);
        auto* session = new Zelcor::Controllers::CommunicationSession(&owner);
        session->setCall(call);
        ListFixture list(Utils::ActiveSelectionHandler::SessionRole, 2, makeObjects(&owner, 2));
        // Row 0 now holds the session and row 1 keeps a plain object, so the lookup has one
        // candidate.
        list.model.item(0)->setData(QVariant::fromValue<QObject*>(session), Utils::ActiveSelectionHandler::SessionRole);
        Utils::ActiveSelectionHandler handler(&list.model, &list.selectionModel);
        // Starting on row 1 makes it visible whether a lookup moved the selection to row 0.
        handler.select(1, 0);

        // Only an active call in state 3 takes the selection.
        call->setCallState(3);
        handler.activeSelectionSessionLookup();
        QCOMPARE(list.selectedRows(), QList<int>({ 1 }));
        // The two conditions are tried one at a time: state 3 without the active flag above, then
        // the active flag with state 2 here. Neither alone moves the selection.
        session->setCallActive(true);
        call->setCallState(2);
        handler.activeSelectionSessionLookup();
        QCOMPARE(list.selectedRows(), QList<int>({ 1 }));
        call->setCallState(3);
        handler.activeSelectionSessionLookup();
        QCOMPARE(list.selectedRows(), QList<int>({ 0 }));
        QCOMPARE(handler.currentIndex(), 0);
        // Looking up again with the session already selected must not toggle it off.
        handler.activeSelectionSessionLookup();
        QCOMPARE(list.selectedRows(), QList<int>({ 0 }));
    }

    void timelineMissedEntries()
    {
        QObject owner;
        auto* seen = new Zelcor::Models::TimelineEntry(0, 0, &owner);
        auto* missed = new Zelcor::Models::TimelineEntry(0, 0, &owner);
        missed->setHasNewComms(true);
        ListFixture list(Utils::TimelineSelectionHandler::EntryRole, 4, { seen, missed });
        Utils::TimelineSelectionHandler handler(&list.model, &list.selectionModel);

        QVERIFY(!handler.selectionHasAnyMissedEntries());
        handler.select(0, 0);
        QVERIFY(!handler.selectionHasAnyMissedEntries());
        // Ctrl adds the missed entry beside the seen one, so a single missed entry in a mixed
        // selection is enough.
        handler.select(1, Qt::ControlModifier);
        QVERIFY(handler.selectionHasAnyMissedEntries());
        QCOMPARE(handler.selectionAsString(), QString());
    }

    void contactsAsStoredIdentifiersAndRemovable()
    {
        Zelcor::Contacts::Contacts store;
        auto* stored = new Zelcor::Contacts::IContact;
        stored->setKey(QStringLiteral("alice"));
        stored->setId(31);
        store.addContact(stored);

        QObject owner;
        // Search results are copies: the payload names the stored contact.
        auto* found = new Zelcor::Contacts::IContact(&owner);
        found->setKey(QStringLiteral("alice"));
        // Differs from the stored id 31 on purpose: if the text held 900, it would have come from
        // the row's contact and not from the store.
        found->setId(900);
        auto* unknown = new Zelcor::Contacts::IContact(&owner);
        unknown->setKey(QStringLiteral("nobody"));
        auto* directory = new Zelcor::Contacts::IContact(&owner);
        directory->setKey(QStringLiteral("alice"));
        // Shares the key of the stored contact, so it still counts for the text, but being
        // read-only keeps it out of the selected contacts.
        directory->setReadOnly(true);
        ListFixture list(Utils::ContactSelectionHandler::ContactRole, 1, { found, unknown, directory });
        Utils::ContactSelectionHandler handler(
            &list.model, &list.selectionModel, Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(&store));

        handler.select(0, 0);
        handler.select(2, Qt::ShiftModifier);
        // The first and third rows both resolve by key to the stored contact and the repeat is
        // kept; the key "nobody" matches nothing and is left out.
        QCOMPARE(handler.selectionAsString(), QStringLiteral("31,31"));
        // Here the rows' own contacts come back, so the one unknown to the store is included.
        QCOMPARE(handler.selectedContacts(), QList<Zelcor::Contacts::IContact*>({ found, unknown }));

        // Every row passes the contact list's row test.
        handler.clearSelection();
        handler.selectFirst();
        QCOMPARE(handler.currentIndex(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below it.
QTEST_MAIN(TestSelectionHandlers)
#include "tst_selection_handlers.moc"
