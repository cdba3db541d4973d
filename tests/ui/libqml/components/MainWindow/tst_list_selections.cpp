// How the main window's list selections go together: a selection in one list clears the lists it
// excludes (Ctrl keeps contacts and active communications side by side), moves its rows' sources
// into the action sources of its kind, and an emptied list empties them; a view change and a
// picked room clear what they concern.

#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "libqml/components/MainWindow/list_selections.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/contacts/contacts.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using QML::ListSelections;
using Utils::SelectionHandlerBase;

namespace {

// Puts a ListSelections over four small lists and checks which selections and action sources
// remain after each step. init() builds a model, a selection and a handler for each list, hands
// the handlers to setLists(), then connects each selectionChanged signal to the slot for that
// list. A test selects through a handler, the signal reaches ListSelections, and the result is
// read from the selections and from the two source composites. The values here index m_Lists and
// the arrays in init(), so their order must match those arrays, and ListCount must stay last.
enum ListId { Contacts, Communications, Meetings, History, ListCount };

// Two rows of one list, each holding a source of its own in the list's object role.
struct TestList
{
    // The order matters: the selection is built from the address of the model, and the handler is
    // later given pointers to both. Destruction runs the other way round.
    QStandardItemModel model;
    QItemSelectionModel selection { &model };
    std::unique_ptr<SelectionHandlerBase> handler;
    // The rows hold plain pointers to these, so they have to stay where they are; each TestList is
    // therefore created on the heap and not moved.
    Zelcor::Actions::Source sources[2];
};

// Takes the common base, so it serves both the contact and the active communication composite.
QList<Zelcor::Actions::Source*> sourcesOf(const Zelcor::Actions::SourceComposite* composite)
{
    return composite->getSources();
}

} // namespace

class TestListSelections : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Selections = std::make_unique<ListSelections>(nullptr, QStringLiteral("Me"), nullptr);
        // One row kind for each list in ListId order; communications and meetings share the value
        // 2.
        const int kinds[ListCount] = { 1, 2, 2, 4 };
        for (int id = 0; id < ListCount; ++id) {
            auto& list = m_Lists[id];
            list = std::make_unique<TestList>();
            // The handler is made before the rows, because it names the role under which a row
            // keeps its source.
            if (id == Contacts)
                list->handler = std::make_unique<Utils::ContactSelectionHandler>(
                    &list->model, &list->selection, Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>());
            else if (id == History)
                list->handler = std::make_unique<Utils::TimelineSelectionHandler>(&list->model, &list->selection);
            else
                list->handler = std::make_unique<Utils::ActiveSelectionHandler>(&list->model, &list->selection);
            for (Zelcor::Actions::Source& source : list->sources) {
                auto* item = new QStandardItem;
                item->setData(kinds[id], SelectionHandlerBase::RowKindRole);
                // Stored as QObject*, so the type in the variant is the same in all four lists.
                // The model takes over the item but not the source.
                item->setData(QVariant::fromValue<QObject*>(&source), list->handler->objectRole());
                list->model.appendRow(item);
            }
        }
        // Each cast relies on the handler type chosen for that id in the loop above, so the two
        // places have to change together.
        m_Selections->setLists({ static_cast<Utils::ContactSelectionHandler*>(m_Lists[Contacts]->handler.get()),
            static_cast<Utils::ActiveSelectionHandler*>(m_Lists[Communications]->handler.get()),
            static_cast<Utils::ActiveSelectionHandler*>(m_Lists[Meetings]->handler.get()),
            static_cast<Utils::TimelineSelectionHandler*>(m_Lists[History]->handler.get()) });
        using Changed = void (ListSelections::*)(const QItemSelection&, const QItemSelection&);
        // Slots in ListId order, since the loop below picks them by the same index as the list.
        const Changed changed[ListCount] = { &ListSelections::contactsChanged, &ListSelections::communicationsChanged,
            &ListSelections::meetingsChanged, &ListSelections::historyChanged };
        for (int id = 0; id < ListCount; ++id)
            connect(&m_Lists[id]->selection, &QItemSelectionModel::selectionChanged, m_Selections.get(), changed[id]);
    }
    void cleanup()
    {
        // Goes first, which also ends its connections, so no signal from a list being destroyed
        // can reach it.
        m_Selections.reset();
        for (auto& list : m_Lists)
            list.reset();
    }

    void aSelectionClearsTheListsItExcludes_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("modifiers");
        // The "kept" column names every list that must still have a selection afterwards,
        // including the one just used. Lists not named must be empty.
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("contact") << int(Contacts) << int(Qt::NoModifier) << QList<int> { Contacts, History };
        QTest::newRow("contact with Ctrl")
            << int(Contacts) << int(Qt::ControlModifier) << QList<int> { Contacts, Communications, History };
        QTest::newRow("communication") << int(Communications) << int(Qt::NoModifier) << QList<int> { Communications };
        QTest::newRow("communication with Ctrl")
            << int(Communications) << int(Qt::ControlModifier) << QList<int> { Contacts, Communications };
        QTest::newRow("meeting") << int(Meetings) << int(Qt::NoModifier) << QList<int> { Meetings };
        // Ctrl makes no difference for meetings: the kept lists are the same as in the row above.
        QTest::newRow("meeting with Ctrl") << int(Meetings) << int(Qt::ControlModifier) << QList<int> { Meetings };
        QTest::newRow("history entry") << int(History) << int(Qt::NoModifier) << QList<int> { Contacts, History };
    }
    void aSelectionClearsTheListsItExcludes()
    {
        QFETCH(int, list);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, kept);
        // Every list holds a selection the coordination has not seen.
        for (auto& other : m_Lists) {
            // With the signals blocked, ListSelections does not react, so all four lists can hold
            // row 1 at once. Otherwise each selection would already clear others.
            const QSignalBlocker quiet(&other->selection);
            other->selection.select(other->model.index(1, 0), QItemSelectionModel::Select);
        }
        QSignalSpy contactsSelected(m_Selections.get(), &ListSelections::contactsSelected);
        // Row 1 is already selected, so choosing row 0 changes the selection with or without Ctrl
        // and the signal is sent.
        m_Lists[list]->handler->select(0, modifiers);
        for (int id = 0; id < ListCount; ++id)
            QVERIFY2(m_Lists[id]->selection.hasSelection() == kept.contains(id), qPrintable(QString::number(id)));
        QCOMPARE(contactsSelected.count(), list == Contacts ? 1 : 0);

        // The list's selected source acts.
        const bool contactKind = list == Contacts || list == History;
        // Contacts and history entries act through the contact sources, communications and
        // meetings through the active ones. The cast gives both branches the same type.
        Zelcor::Actions::SourceComposite* acting = contactKind
            ? static_cast<Zelcor::Actions::SourceComposite*>(m_Selections->contactSources())
            : m_Selections->activeCommsSources();
        // Only asks that the source is among them, because with Ctrl the row selected earlier may
        // act as well.
        QVERIFY(sourcesOf(acting).contains(&m_Lists[list]->sources[0]));
    }

    void theSourcesFollowTheSelectionAndGoWithIt()
    {
        TestList& contacts = *m_Lists[Contacts];
        // The contact sources go from {0} to {0, 1}, then to {1} as Ctrl on a selected row takes
        // it out again, and to none once the list is cleared.
        contacts.handler->select(0, Qt::NoModifier);
        contacts.handler->select(1, Qt::ControlModifier);
        QCOMPARE(sourcesOf(m_Selections->contactSources()),
            (QList<Zelcor::Actions::Source*> { &contacts.sources[0], &contacts.sources[1] }));
        contacts.handler->select(0, Qt::ControlModifier);
        QCOMPARE(sourcesOf(m_Selections->contactSources()), QList<Zelcor::Actions::Source*> { &contacts.sources[1] });
        contacts.handler->clearSelection();
        QVERIFY(sourcesOf(m_Selections->contactSources()).isEmpty());

        TestList& communications = *m_Lists[Communications];
        communications.handler->select(1, Qt::NoModifier);
        QCOMPARE(sourcesOf(m_Selections->activeCommsSources()),
            QList<Zelcor::Actions::Source*> { &communications.sources[1] });
        // A history entry replaces the active communication that acted.
        m_Lists[History]->handler->select(0, Qt::NoModifier);
        // The communications list is never cleared directly here; selecting in the history has to
        // empty its sources.
        QVERIFY(sourcesOf(m_Selections->activeCommsSources()).isEmpty());
        QCOMPARE(sourcesOf(m_Selections->contactSources()),
            QList<Zelcor::Actions::Source*> { &m_Lists[History]->sources[0] });
    }

    void aViewChangeAndAPickedRoomClearWhatTheyConcern()
    {
        m_Lists[Contacts]->handler->select(0, Qt::NoModifier);
        // Ctrl keeps the contact selected next to the communication, so viewChanged() finds both
        // and must clear only the contact.
        m_Lists[Communications]->handler->select(0, Qt::ControlModifier);
        m_Selections->viewChanged();
        QVERIFY(!m_Lists[Contacts]->selection.hasSelection());
        QVERIFY(sourcesOf(m_Selections->contactSources()).isEmpty());
        QVERIFY(m_Lists[Communications]->selection.hasSelection());

        // Now the communication goes as well, together with its source.
        m_Selections->roomSelected();
        QVERIFY(!m_Lists[Communications]->selection.hasSelection());
        QVERIFY(sourcesOf(m_Selections->activeCommsSources()).isEmpty());
    }

    void theKeyboardMovesInTheListItNames_data()
    {
        QTest::addColumn<bool>("contact");
        QTest::addColumn<bool>("timeline");
        QTest::addColumn<int>("list");
        QTest::newRow("contacts") << true << false << int(Contacts);
        // With both flags set, contacts win. With neither, the active communications are meant,
        // and no combination gives the meetings.
        QTest::newRow("contacts before history") << true << true << int(Contacts);
        QTest::newRow("history") << false << true << int(History);
        QTest::newRow("active communications") << false << false << int(Communications);
    }
    void theKeyboardMovesInTheListItNames()
    {
        QFETCH(bool, contact);
        QFETCH(bool, timeline);
        QFETCH(int, list);
        QCOMPARE(m_Selections->listFor(contact, timeline), m_Lists[list]->handler.get());
        // Selects row 0, the start for the move below; passing false then moves down, to row 1.
        m_Selections->selectFirst(contact, timeline);
        QCOMPARE(m_Lists[list]->handler->selection().size(), 1);
        m_Selections->moveSelection(false, contact, timeline);
        // If nothing were selected, value(0) would give an invalid index with row -1, so the
        // comparison fails without reading past the list.
        QCOMPARE(m_Lists[list]->selection.selectedIndexes().value(0).row(), 1);
    }

private:
    std::unique_ptr<ListSelections> m_Selections;
    // Filled by init() and emptied by cleanup() for each test, and indexed by ListId.
    std::unique_ptr<TestList> m_Lists[ListCount];
};

QTEST_MAIN(TestListSelections)
#include "tst_list_selections.moc"
