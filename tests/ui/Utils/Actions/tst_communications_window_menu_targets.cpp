// The transfer and conference target lists of a session's menu actions over the demo account:
// the other open sessions with the codes the controller reads, the "New" entries, the menus of
// the popup menu, a transfer and a conference carried out by the server, and the executives an
// assistant can hand a diverted call to.

#include "log_file.h"
#include "recorded_changes.h"
#include "session_actions_fixture.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <memory>

using Actions = Utils::Actions::CommunicationsWindowMenuActions;
using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// The order counts: "oskar.brandt", who diverts the calls in the tests below, stands in the middle
// at index 1. Only so does moving him to the front of a list show.
const QStringList Executives { QStringLiteral("maria.lopez"), QStringLiteral("oskar.brandt"),
    QStringLiteral("felix.brauer") };

// Separators carry no useful text, so they are shown as "---" and the expected lists can state
// their position.
QStringList textsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts.append(action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

// The text expected for a session's entry: the contact's display name, or the address when the
// session has no contact.
QString nameOf(const CommunicationSession* session)
{
    return session->getContact() ? session->getContact()->displayName() : session->uri();
}

} // namespace

// The tests open one or more sessions, make UI data for one of them and ask its menu actions for
// targets. Entries are compared by their texts, and where it matters they are triggered and the
// server's recorded requests read. The account has executives in every test, yet only a call
// diverted from one of them lists them; other calls list the open sessions. cleanup() ends all
// sessions, since one left open would turn up as a target in the next test.
class TestCommunicationsWindowMenuTargets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        // The executives are written into the service data before the account signs in, through
        // the fixture's edit function.
        m_Fixture = std::make_unique<Fixture::SessionActions>([](Zelcor::Simulation::ServiceData& data) {
            data.accountData[QStringLiteral("demo")].executiveIds = Executives;
        });
        QVERIFY(m_Fixture->start());
        // Read once the session has started, and written back after each test because popupMenus()
        // changes it.
        m_TransferEnabled = m_Fixture->config()->value(Ids::TransferEnabled);
    }

    void cleanup()
    {
        m_Fixture->endAll();
        m_Fixture->config()->setValue(Ids::TransferEnabled, m_TransferEnabled);
    }

    void cleanupTestCase()
    {
        m_Fixture.reset();
        m_Log.reset();
    }

    // The transfer list offers every other open session, in the controller's order, never the
    // session itself; each entry names the two sessions for the controller.
    void transferListsTheOtherSessions()
    {
        CommunicationSession* first = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        CommunicationSession* second = m_Fixture->answerCallFrom(QStringLiteral("bruno.keller"));
        CommunicationSession* third = m_Fixture->answerCallFrom(QStringLiteral("chloe.dubois"));
        QVERIFY(first && second && third);
        // The list is asked for the second of three sessions, so leaving out the session itself
        // has to work in the middle: the first and the third remain, in that order.
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(second);
        Actions* actions = uiData->getMenuActions();

        // Parent of the created actions, which are therefore deleted with it when the test ends.
        QObject owner;
        const QList<QAction*> transfer
            = actions->createCommunicationActions(second, Actions::ActionTransferCall, &owner);
        QCOMPARE(textsOf(transfer), QStringList({ nameOf(first), nameOf(third) }));
        const auto* comms = m_Fixture->comms();
        for (const QAction* action : transfer) {
            QCOMPARE(action->data().toInt(), int(Actions::TransferCode));
            QCOMPARE(action->parent(), &owner);
            // The property names come from the controller, which reads the entry by the same keys.
            // The originator is the session the list was made for, the same in each entry, while
            // the destination differs from entry to entry.
            QCOMPARE(action->property(comms->getOriginatorKey().toLatin1().constData()).toString(), second->uri());
        }
        QCOMPARE(
            transfer.first()->property(comms->getDestinationKey().toLatin1().constData()).toString(), first->uri());

        // The same targets as for a transfer. Only the code in the action's data tells the
        // controller which of the two is meant.
        const QList<QAction*> conference
            = actions->createCommunicationActions(second, Actions::ActionAddParticipants, &owner);
        QCOMPARE(textsOf(conference), textsOf(transfer));
        QCOMPARE(conference.first()->data().toInt(), int(Actions::ConferenceCode));

        // Without an active call there is nothing to transfer.
        QVERIFY(actions->createCommunicationActions(nullptr, Actions::ActionTransferCall, &owner).isEmpty());
    }

    void popupMenus_data()
    {
        QTest::addColumn<bool>("transferEnabled");
        QTest::addColumn<bool>("asSubmenu");
        QTest::addColumn<QStringList>("entries");
        // "<other>" stands for the other session's name, which is known only once the call exists.
        // The flat form is the transfer list followed by the conference list, each with one
        // session and its "New", which makes four entries.
        QTest::newRow("entries") << true << false << QStringList({ "<other>", "New", "<other>", "New" });
        QTest::newRow("sub-menus") << true << true << QStringList({ "Transfer to", "Conference with" });
        QTest::newRow("transfer off, entries") << false << false << QStringList({ "<other>", "New" });
        QTest::newRow("transfer off, sub-menus") << false << true << QStringList({ "Conference with" });
    }

    // The popup menu's "Transfer to" and "Conference with" menus, each ending with its "New" entry.
    void popupMenus()
    {
        QFETCH(bool, transferEnabled);
        QFETCH(bool, asSubmenu);
        QFETCH(QStringList, entries);
        // Set before the UI data is made, because the actions a session gets are decided at that
        // moment.
        m_Fixture->config()->setValue(Ids::TransferEnabled, transferEnabled);
        CommunicationSession* first = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        CommunicationSession* second = m_Fixture->answerCallFrom(QStringLiteral("bruno.keller"));
        QVERIFY(first && second);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(second);
        QWidget parent;
        // No single type is asked for, so both lists come back, transfer before conference.
        const QList<QAction*> actions
            = uiData->getMenuActions()->getActions(&parent, second, Actions::ActionInvalid, asSubmenu);
        // Changes only the fetched copy. The first row becomes the name, "New", the name, "New".
        entries.replaceInStrings(QStringLiteral("<other>"), nameOf(first));
        QCOMPARE(textsOf(actions), entries);
        if (asSubmenu) {
            // In this form the entries sit one level down, so each sub-menu must hold what the
            // flat form shows for one list.
            for (const QAction* holder : actions)
                QCOMPARE(textsOf(holder->menu()->actions()), QStringList({ nameOf(first), "New" }));
        }
    }

    // With no other session the lists are empty and only "New" is offered.
    void aloneOnlyNew()
    {
        CommunicationSession* only = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        QVERIFY(only);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(only);
        QObject owner;
        QVERIFY(
            uiData->getMenuActions()->createCommunicationActions(only, Actions::ActionTransferCall, &owner).isEmpty());
        QWidget parent;
        // One "New" from the transfer list and one from the conference list.
        QCOMPARE(textsOf(uiData->getMenuActions()->getActions(&parent, only, Actions::ActionInvalid, false)),
            QStringList({ "New", "New" }));
    }

    void carriedOutByTheServer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("asked");
        // "call closed" in both rows is the end of the other session's own call, so only the first
        // request tells the two rows apart.
        QTest::newRow("transfer") << int(Actions::ActionTransferCall)
                                  << QStringList({ "call transferred", "call closed" });
        QTest::newRow("conference") << int(Actions::ActionAddParticipants)
                                    << QStringList({ "participants added", "call closed" });
    }

    // Triggering an entry asks the server to hand this call to the other party, or to bring the
    // other party into this call; the other session's own call ends either way.
    void carriedOutByTheServer()
    {
        QFETCH(int, type);
        QFETCH(QStringList, asked);
        CommunicationSession* first = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        CommunicationSession* second = m_Fixture->answerCallFrom(QStringLiteral("bruno.keller"));
        QVERIFY(first && second);
        // The other call may be deleted when it ends, so the wait below accepts either a null
        // pointer or an ended call.
        const QPointer<CallBasePtr> otherCall = first->getCall();
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(second);
        QObject owner;
        const QList<QAction*> entries
            = uiData->getMenuActions()->createCommunicationActions(second, Actions::ActionType(type), &owner);
        QCOMPARE(entries.size(), 1);
        // Clears away what setting up the two calls asked for, so that the first recorded request
        // is the one the entry caused.
        m_Fixture->recorder()->clear();
        entries.first()->trigger();
        // The other call ends last in both rows. Waiting for it ensures that the requests are
        // complete before they are compared.
        QTRY_VERIFY(!otherCall || otherCall->isEnded());
        QCOMPARE(TestSupport::changesAsked(*m_Fixture->recorder()), asked);
        const Zelcor::Simulation::RecordedRequest first_ = m_Fixture->recorder()->requests().first();
        // A transfer names one target under "to", while a conference carries a list under
        // "participants", joined here so that one check serves both. It looks for the digits
        // alone, whatever form the address has around them.
        const QString target = type == Actions::ActionTransferCall
            ? first_.details.value("to").toString()
            : first_.details.value("participants").toStringList().join(',');
        QVERIFY2(target.contains(QStringLiteral("15550100")), qPrintable(target));
    }

    // A call diverted from an executive lists the executives, the diverting one first.
    void executiveListPutsTheDivertingExecutiveFirst()
    {
        CommunicationSession* diverted
            = m_Fixture->answerCallFrom(QStringLiteral("bruno.keller"), QStringLiteral("oskar.brandt"));
        QVERIFY(diverted);
        // The executive list depends on this property of the call, so a failure here points to the
        // diversion and not to the menu.
        QVERIFY(diverted->getCall()->isExecutiveCall());
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(diverted);
        QMenu menu;
        const QList<QAction*> entries
            = uiData->getMenuActions()->createCommunicationActions(diverted, Actions::ActionTransferCall, &menu);
        const QStringList names = executiveNames();
        // With the names in the order of Executives, index 1 is the diverting one. It comes first,
        // then a separator, then indexes 0 and 2 in their usual order, then a closing separator.
        QCOMPARE(textsOf(entries), QStringList({ names.at(1), "---", names.at(0), names.at(2), "---" }));
        // An executive's entry carries the user id as its data, unlike a session's entry, which
        // carries a transfer or conference code.
        QCOMPARE(entries.first()->data().toString(), QStringLiteral("oskar.brandt"));

        // Without a menu to hold them there are no separators.
        QObject owner;
        QCOMPARE(textsOf(uiData->getMenuActions()->createCommunicationActions(
                     diverted, Actions::ActionTransferCall, &owner)),
            QStringList({ names.at(1), names.at(0), names.at(2) }));
    }

    void executiveEntriesTransfer_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("target");
        // The number is a position in the list as a menu holds it, separators included: 0 is the
        // diverting executive, 1 a separator, 2 "maria.lopez" and 3 "felix.brauer".
        QTest::newRow("back to the diverting executive") << 0 << "oskar.brandt";
        QTest::newRow("to another executive") << 2 << "maria.lopez";
    }

    // The diverting executive's entry pushes the call back to them; another executive's entry
    // transfers it to that executive.
    void executiveEntriesTransfer()
    {
        QFETCH(int, entry);
        QFETCH(QString, target);
        CommunicationSession* diverted
            = m_Fixture->answerCallFrom(QStringLiteral("bruno.keller"), QStringLiteral("oskar.brandt"));
        QVERIFY(diverted);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(diverted);
        // It has to be a QMenu: with a plain QObject as owner the separators would be missing and
        // position 2 would be "felix.brauer".
        QMenu menu;
        const QList<QAction*> entries
            = uiData->getMenuActions()->createCommunicationActions(diverted, Actions::ActionTransferCall, &menu);
        QVERIFY(entries.size() > entry);
        m_Fixture->recorder()->clear();
        entries.at(entry)->trigger();
        // Read straight after the trigger without waiting, so the request must have been recorded
        // by the time trigger() returns.
        const QList<Zelcor::Simulation::RecordedRequest> transfers
            = m_Fixture->recorder()->requests(QStringLiteral("call transferred"));
        // Exactly one transfer, so an entry that both pushed the call back and transferred it
        // would fail here.
        QCOMPARE(transfers.size(), 1);
        QVERIFY2(transfers.first().details.value("to").toString().contains(target),
            qPrintable(transfers.first().details.value("to").toString()));
    }

private:
    // Reads the names from the server's directory in the order of Executives, so the tests do not
    // repeat display names and an index means the same in both lists.
    QStringList executiveNames() const
    {
        QStringList names;
        for (const QString& id : Executives)
            names.append(m_Fixture->server()->directory().user(id).displayName);
        return names;
    }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<Fixture::SessionActions> m_Fixture;
    QVariant m_TransferEnabled;
};

QTEST_MAIN(TestCommunicationsWindowMenuTargets)
#include "tst_communications_window_menu_targets.moc"
