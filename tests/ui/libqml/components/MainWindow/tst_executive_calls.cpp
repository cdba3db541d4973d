// The executive an assistant calls on behalf of, over a demo account that assists two executives:
// a menu entry picks one by contact id (other data is ignored, an unknown id is logged), the
// selector sets one or none, a new sort order re-announces the choice, and without the offer or a
// session there is no list and nothing to choose.

#include "log_file.h"
#include "simulated_session.h"

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "libqml/components/MainWindow/executive_calls.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModel>
#include <QtTest>

#include <memory>

using QML::ExecutiveCalls;
using TestSupport::SimulatedSession;
using Zelcor::Contacts::IContact;

// One simulated session serves all the tests, so the executive chosen in its handler is state they
// share, and cleanup() sets it back to none after each test. A test builds its own ExecutiveCalls
// on that session, takes contacts from a model by row, and counts contactChanged with a spy. The
// choice is checked both on the object and in the session's executive handler, since the two have
// to agree.
class TestExecutiveCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Zelcor::Simulation::ServiceData data
            = SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
        // The ids are replaced before the session is built from the data. Two of them are needed,
        // because the tests expect a row count of 2 and pick rows 0 and 1.
        data.accountData[QStringLiteral("demo")].executiveIds
            = QStringList { QStringLiteral("maria.lopez"), QStringLiteral("alice.martin") };
        m_Simulated = std::make_unique<SimulatedSession>(data, QStringLiteral("demo"));
        // When a check fails here, Qt Test skips the test functions, so they can use the session
        // and its handler without checking them again.
        QVERIFY(m_Simulated->startWithRosters());
        QVERIFY(session()->getExecutiveHandler());
    }
    // The sort order test ends with an executive still chosen, while the last test checks that the
    // handler has none, so the choice must not carry over.
    void cleanup() { session()->getExecutiveHandler()->setExecutiveCallContact(nullptr); }
    void cleanupTestCase() { m_Simulated.reset(); }

    void menuEntryPicksByContactId()
    {
        TestSupport::LogFile log;
        ExecutiveCalls calls(session(), true, nullptr);
        QCOMPARE(calls.model()->rowCount(), 2);
        IContact* executive = executiveAt(calls, 1);
        QVERIFY(executive);
        // The count runs 1, 1, 2 through this test: the picked entry, then three entries that
        // change nothing, then the clearing.
        QSignalSpy changed(&calls, &ExecutiveCalls::contactChanged);
        Utils::Menu::MenuItem item(nullptr, 0);

        item.setData(executive->id());
        calls.chooseByMenuItem(&item);
        QCOMPARE(calls.contact(), static_cast<QObject*>(executive));
        QCOMPARE(session()->getExecutiveHandler()->getExecutiveCallContact(), executive);
        QCOMPARE(changed.count(), 1);

        log.mark();
        // Three entries that must leave the choice alone: a text that is no number, no item at
        // all, and a number that belongs to no contact. Only the number may appear in the log.
        item.setData(QStringLiteral("not an id"));
        calls.chooseByMenuItem(&item);
        calls.chooseByMenuItem(nullptr);
        item.setData(987654);
        calls.chooseByMenuItem(&item);
        QCOMPARE(calls.contact(), static_cast<QObject*>(executive));
        QCOMPARE(changed.count(), 1);
        QVERIFY(log.contains(QStringLiteral("no contact found with id: 987654")));
        QVERIFY(!log.contains(QStringLiteral("not an id")));

        // Null is a valid choice meaning no executive, and it is announced like any other change.
        calls.setContact(nullptr);
        QVERIFY(!calls.contact());
        QCOMPARE(changed.count(), 2);
    }

    // The selector's names follow the contact list's order: the choice is announced again.
    void newSortOrderAnnouncesTheChoiceAgain()
    {
        ExecutiveCalls calls(session(), true, nullptr);
        // Chosen before the spy exists, so the single signal counted below comes from
        // sortFieldChanged() and not from this choice.
        calls.setContact(executiveAt(calls, 0));
        QSignalSpy changed(&calls, &ExecutiveCalls::contactChanged);
        calls.sortFieldChanged();
        QCOMPARE(changed.count(), 1);
        // Dropping the names must neither announce anything, so the count stays at 1, nor lose
        // rows or the choice.
        calls.invalidateNames();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(calls.model()->rowCount(), 2);
        QCOMPARE(calls.contact(), static_cast<QObject*>(executiveAt(calls, 0)));
    }

    void withoutTheOfferOrASessionThereIsNothingToChoose()
    {
        ExecutiveCalls unlisted(session(), false, nullptr);
        QVERIFY(!unlisted.model());
        // No check follows: the call only has to cope with there being no model.
        unlisted.invalidateNames();

        TestSupport::LogFile log;
        ExecutiveCalls none(nullptr, true, nullptr);
        QSignalSpy changed(&none, &ExecutiveCalls::contactChanged);
        QVERIFY(!none.model());
        // The contact comes from the running session, because an object without a session has no
        // model to take one from.
        none.setContact(executiveOf(session(), 0));
        QVERIFY(!none.contact());
        Utils::Menu::MenuItem item(nullptr, 0);
        // This id does belong to an executive, so only the absent session can keep the entry from
        // being chosen.
        item.setData(executiveOf(session(), 0)->id());
        log.mark();
        none.chooseByMenuItem(&item);
        none.sortFieldChanged();
        QCOMPARE(changed.count(), 0);
        QVERIFY(log.contains(QStringLiteral("m_Session failed. Returning from failed assertion")));
        // The object without a session must not have reached the shared session's handler either.
        QVERIFY(!session()->getExecutiveHandler()->getExecutiveCallContact());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    // Needs an ExecutiveCalls that has a model, so not one built without the offer or the session.
    // A variant that holds no contact converts to null.
    static IContact* executiveAt(const ExecutiveCalls& calls, int row)
    {
        return calls.model()->index(row, 0).data(Zelcor::Models::Roles::Contact).value<IContact*>();
    }
    // Reads the session's own executives model, so it works where no ExecutiveCalls list exists.
    static IContact* executiveOf(Zelcor::Sessions::SessionManagerBase* session, int row)
    {
        const QAbstractItemModel* model
            = session->contactsManager()->getModel(Zelcor::Contacts::Contacts::ExecutivesModel);
        return model->index(row, 0).data(Zelcor::Models::Roles::Contact).value<IContact*>();
    }

    std::unique_ptr<SimulatedSession> m_Simulated;
};

// The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestExecutiveCalls)
#include "tst_executive_calls.moc"
