// The availability rules over the simulated server: one rule per presence state after a reset,
// the server's rules after a fetch, a change that the server takes or refuses, and the rules kept
// in the server's state file.

#include "../services_session.h"
#include "settle.h"

#include "zelcor/models/presence_rules.h"
#include "zelcor/services/presence_rules_data.h"
#include "zelcor/services/presence_rules_handler.h"
#include "zelcor/simulation/state_file.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using Zelcor::Services::PresenceRulesData;
using Zelcor::Services::PresenceRulesHandler;
using Zelcor::Simulation::PresenceRule;
using Zelcor::Simulation::ServiceData;

namespace {

// Keeps the model's row order, so a comparison checks the order of the rules as well as which
// states are there.
QList<int> statesOf(const PresenceRulesHandler& handler)
{
    QList<int> states;
    for (const PresenceRulesData* rule : handler.getModel()->list())
        states << rule->state();
    return states;
}

} // namespace

// Every change here goes through the same steps: edit a rule object in the model, send with
// setPresenceRules(), let the event loop run in settle(), then read both the handler's state and
// the server's own copy.
class TestPresenceRulesHandler : public QObject
{
    Q_OBJECT

private slots:
    void fetchTakesTheServersRules()
    {
        // The callback edits the data before the simulated server starts from it. The three values
        // are the state, the action and the number to forward to.
        ServicesSession fixture([](ServiceData& data) {
            data.accountData[ServicesSession::account()].presenceRules = { { 19, 1, QStringLiteral("+15550142") } };
        });
        PresenceRulesHandler handler(fixture.session());
        // Attached before the reset, so the model's signals are checked through both the reset and
        // the fetch; a breach fails the running test.
        QAbstractItemModelTester tester(handler.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        handler.resetModel();
        // Fixes the row order that the other lookups use: row 1 is state 7 and row 2 is state 19,
        // the one the server has a rule for.
        QCOMPARE(statesOf(handler), QList<int>({ 12, 7, 19, 2 }));
        QCOMPARE(handler.getModel()->list().at(2)->action(), PresenceRulesData::NoRule);

        QSignalSpy states(&handler, &PresenceRulesHandler::transactionStateChanged);
        handler.requestPresenceRules();
        // The state changes inside the call itself; the answer can only come once settle() runs
        // the event loop.
        QCOMPARE(handler.transactionState(), PresenceRulesHandler::Requesting);
        QVERIFY(TestSupport::settle());
        QCOMPARE(handler.transactionState(), PresenceRulesHandler::Received);
        const PresenceRulesData* busy = handler.getModel()->list().at(2);
        QCOMPARE(busy->action(), PresenceRulesData::Forward);
        QCOMPARE(busy->param(), QStringLiteral("+15550142"));
        // The role gives the action as a plain number: the 1 put into the server's data comes back
        // as Forward from the object and as 1 here.
        QCOMPARE(handler.getModel()->index(2).data(Zelcor::Models::PresenceRules::ActionRole).toInt(), 1);
    }

    void aTakenChangeAsksToBeReadAgainARefusedOneKeepsTheServers()
    {
        ServicesSession fixture;
        PresenceRulesHandler handler(fixture.session());
        handler.resetModel();
        handler.requestPresenceRules();
        QVERIFY(TestSupport::settle());
        PresenceRulesData* away = handler.getModel()->list().at(1);

        away->setAction(PresenceRulesData::SilentAlert);
        handler.setPresenceRules();
        away->setAction(PresenceRulesData::NoRule); // a later edit does not change what was sent
        QVERIFY(TestSupport::settle());
        QCOMPARE(handler.transactionState(), PresenceRulesHandler::RequestNeeded);
        // Reads the server's list afresh on each call, by position and not by state, so index 1
        // has to be the same rule as row 1 of the model.
        const auto stored = [&fixture](int index) {
            return fixture.server()->callServices().presenceRules(ServicesSession::account()).at(index);
        };
        QCOMPARE(stored(1).action, 2);

        // Must be set up before the change is sent. It covers one change only, so the last refusal
        // below has another cause.
        fixture.server()->callServices().refuseNextChange(QStringLiteral("presenceRules"), 403, QStringLiteral("No"));
        away->setAction(PresenceRulesData::Forward);
        away->setParam(QStringLiteral("+15550100"));
        handler.setPresenceRules();
        QVERIFY(TestSupport::settle());
        QCOMPARE(handler.transactionState(), PresenceRulesHandler::Failed);
        int code = 0;
        QString text;
        QCOMPARE(handler.getError(code, text), 6);
        QCOMPARE(code, 403);
        QCOMPARE(text, QStringLiteral("No"));
        // The rule goes back to what the server holds, not to the last local value: that was
        // NoRule, set after the first send, while the server had taken SilentAlert. The unsent
        // number is dropped with it.
        QCOMPARE(away->action(), PresenceRulesData::SilentAlert);
        QVERIFY(away->param().isEmpty());

        // Forwarding without a number is refused by the server itself.
        away->setAction(PresenceRulesData::Forward);
        away->setParam(QString());
        handler.setPresenceRules();
        QVERIFY(TestSupport::settle());
        QCOMPARE(handler.transactionState(), PresenceRulesHandler::Failed);
        // Still the 2 from the first accepted change, so neither refusal touched the stored rule.
        QCOMPARE(stored(1).action, 2);
    }

    void theStateFileKeepsTheRules()
    {
        ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        data.accountData[ServicesSession::account()].presenceRules
            = { { 19, 1, QStringLiteral("+15550142") }, { 2, 2, QString() } };
        QMap<QString, Zelcor::Simulation::AccountData> read;
        QString error;
        // Writes the accounts and parses the text straight back, with the same data as the base;
        // if parsing fails, its error text becomes the test's message.
        QVERIFY2(Zelcor::Simulation::StateFile::parse(
                     Zelcor::Simulation::StateFile::write(data.accountData), data, &read, &error),
            qPrintable(error));
        const QList<PresenceRule> rules = read.value(ServicesSession::account()).presenceRules;
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules.at(0).state, 19);
        QCOMPARE(rules.at(0).action, 1);
        QCOMPARE(rules.at(0).forwardTo, QStringLiteral("+15550142"));
        QCOMPARE(rules.at(1).action, 2);
    }
};

QTEST_MAIN(TestPresenceRulesHandler)
#include "tst_presence_rules_handler.moc"
