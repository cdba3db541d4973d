// What the main window does with the selected contacts over the demo account: removing them only
// after a "Yes", nothing asked without a selection, nothing removed when the operations go while
// the question waits, and the selection put into a group and taken out.

#include "message_boxes.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "libqml/components/MainWindow/contact_operations.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QItemSelectionModel>
#include <QtTest>

#include <memory>

using QML::ContactOperations;
using TestSupport::SimulatedSession;
using Zelcor::Contacts::IContact;

// Runs ContactOperations on a selection made in the session's own contact list and judges it
// mainly by the requests the simulated server recorded. For every test, init builds a chain in
// which each object points to earlier ones: session, lists, selection model, selection handler,
// operations. It also picks two contacts to work with, and cleanup takes the chain down from the
// other end. Where a question is expected, its answer is arranged before the call that asks it.
class TestContactOperations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->startWithRosters());
        m_Lists = std::make_unique<QML::ContactSearch>(session(), session()->config(), nullptr);
        m_SelectionModel = std::make_unique<QItemSelectionModel>(m_Lists->contactModel());
        m_Selection = std::make_unique<Utils::ContactSelectionHandler>(
            m_Lists->contactModel(), m_SelectionModel.get(), session()->contactsManager());
        m_Lists->contactModel()->setSelectionModel(m_SelectionModel.get());
        m_Operations = std::make_unique<ContactOperations>(session(), nullptr, m_Selection.get(), nullptr);
        // The first two contacts of the list.
        for (int row = 0; row < m_Lists->contactModel()->rowCount() && m_Rows.size() < 2; ++row) {
            // The cast gives null for a row that holds no contact, and such rows are skipped. A
            // contact met a second time is skipped too, so rows holding no contact, A, A, B give
            // m_Rows 1 and 3.
            auto* contact = qobject_cast<IContact*>(m_Lists->contactModel()
                                                        ->index(row, 0)
                                                        .data(Utils::ContactSelectionHandler::ContactRole)
                                                        .value<QObject*>());
            if (contact && !m_Contacts.contains(contact)) {
                m_Contacts << contact;
                m_Rows << row;
            }
        }
        // The tests read index 1 of both lists, so setup must stop here when fewer than two
        // contacts were found.
        QCOMPARE(m_Rows.size(), 2);
        // Drops what signing in recorded, so the tests see only their own requests.
        recorder().clear();
    }
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // The operations hold a plain pointer to the selection handler, which in turn points to
        // the selection model and the list model, so the users go before what they use.
        m_Operations.reset();
        m_Selection.reset();
        m_SelectionModel.reset();
        m_Lists.reset();
        m_Simulated.reset();
        // Qt Test runs all tests on one object. Left filled, m_Rows would end the loop in init at
        // once, and m_Contacts would point into the deleted session.
        m_Rows.clear();
        m_Contacts.clear();
    }

    void removingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("yes") << int(QDialogButtonBox::Yes) << true;
        QTest::newRow("no") << int(QDialogButtonBox::No) << false;
    }
    void removingAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        selectBoth();
        QString text;
        // Registered before the call below, because the text is compared as soon as that call
        // returns, so the question must be shown and answered within it.
        TestSupport::whenMessageWindowShown(
            [&](Dialogs::MessageWindow* box) {
                text = TestSupport::messageText(box);
                TestSupport::clickButton(box, answer);
            },
            QStringLiteral("Confirm Deletion"));
        m_Operations->removeSelectedContacts();
        QCOMPARE(text, QStringLiteral("Are you sure you want to remove the selected contacts from your contact list?"));
        QCOMPARE(removedIds(), removed ? ids() : QVariantList());
    }

    void nothingSelectedAsksNothing()
    {
        m_Operations->removeSelectedContacts();
        QVERIFY(TestSupport::messageWindows().isEmpty());
        m_Operations->addSelectionToGroup(4);
        QVERIFY(recorder().requests(QStringLiteral("contact added to group")).isEmpty());
    }

    // Signing out while the question waits takes the operations along: the answer removes nothing.
    void goneWhileAskingRemovesNothing()
    {
        selectBoth();
        TestSupport::whenMessageWindowShown(
            [&](Dialogs::MessageWindow* box) {
                // This destroys the object whose removeSelectedContacts is still running, so after
                // the answer that method must not touch its own members.
                m_Operations.reset();
                TestSupport::clickButton(box, QDialogButtonBox::Yes);
            },
            QStringLiteral("Confirm Deletion"));
        m_Operations->removeSelectedContacts();
        // Proves the callback ran; otherwise the empty list below could just mean that no question
        // came up.
        QVERIFY(!m_Operations);
        QVERIFY(removedIds().isEmpty());
    }

    void selectionJoinsAndLeavesAGroup()
    {
        // Looks for a group id that neither contact belongs to, so both additions are real
        // changes. If one were in 4 and the other in 5, the result would be 6.
        int group = 4;
        while (m_Contacts.at(0)->isInGroup(group) || m_Contacts.at(1)->isInGroup(group))
            ++group;
        selectBoth();
        m_Operations->addSelectionToGroup(group);
        QCOMPARE(recorded(QStringLiteral("contact added to group")), ids());
        // The request is recorded at once, but the membership may follow later, so it is polled
        // for; removing earlier could find the contacts not yet in the group.
        QTRY_VERIFY(m_Contacts.at(0)->isInGroup(group) && m_Contacts.at(1)->isInGroup(group));
        m_Operations->removeSelectionFromGroup(group);
        QCOMPARE(recorded(QStringLiteral("contact removed from group")), ids());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    Zelcor::Simulation::Recorder& recorder() const { return *m_Simulated->server()->recorder(); }
    void selectBoth()
    {
        // The plain click starts a new selection and the Control click adds to it; two plain
        // clicks would leave only the second row selected.
        m_Selection->select(m_Rows.at(0), Qt::NoModifier);
        m_Selection->select(m_Rows.at(1), Qt::ControlModifier);
    }
    QVariantList ids() const { return { m_Contacts.at(0)->id(), m_Contacts.at(1)->id() }; }
    // Gives the ids in the order the requests were recorded. Comparing with ids() therefore checks
    // order and number as well: a request sent twice fails the test.
    QVariantList recorded(const QString& kind) const
    {
        QVariantList values;
        for (const Zelcor::Simulation::RecordedRequest& request : recorder().requests(kind))
            values << request.details.value(QStringLiteral("id"));
        return values;
    }
    QVariantList removedIds() const { return recorded(QStringLiteral("contact removed")); }

    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<QML::ContactSearch> m_Lists;
    std::unique_ptr<QItemSelectionModel> m_SelectionModel;
    std::unique_ptr<Utils::ContactSelectionHandler> m_Selection;
    std::unique_ptr<ContactOperations> m_Operations;
    QList<int> m_Rows;
    // Not owned: the contacts belong to the session and are valid only while m_Simulated lives.
    QList<IContact*> m_Contacts;
};

QTEST_MAIN(TestContactOperations)
#include "tst_contact_operations.moc"
