/*
 * Loads an account's presence rules from the simulated server into a model and sends the edited
 * model back. resetModel gives the model one row per supported state; the server's answers only
 * update rows that are present and add none. The transaction state tells the progress: Requesting
 * and then Received for a read, Setting and then RequestNeeded or Failed for a change.
 */
#include "zelcor/services/presence_rules_handler.h"

#include "zelcor/models/presence_rules.h"
#include "zelcor/services/presence_rules_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {

namespace {

// The server's own refusal, with its code and text.
constexpr int ServerRefusalErrorKind = 6;

// The rows appear in this order. A stored rule for any other state finds no row and is left out of
// the model.
const QList<Presence::PresenceState::IMPState> ruleStates { Presence::PresenceState::Available,
    Presence::PresenceState::ManualAway, Presence::PresenceState::ManualBusy, Presence::PresenceState::Offline };

} // namespace

// A null session is allowed: the server stays null, and both requests then return without changing
// the transaction state.
PresenceRulesHandler::PresenceRulesHandler(const Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Server(session ? session->server() : nullptr)
    , m_Account(session ? session->userName() : QString())
    , m_Model(new Models::PresenceRules(this))
{ }

// The kind is 0 after an accepted change. Reading the rules leaves the last error in place.
int PresenceRulesHandler::getError(int& code, QString& text) const
{
    code = m_ErrorCode;
    text = m_ErrorText;
    return m_ErrorKind;
}

void PresenceRulesHandler::resetModel()
{
    QList<PresenceRulesData*> rules;
    for (Presence::PresenceState::IMPState state : ruleStates)
        rules.append(new PresenceRulesData(state));
    m_Model->reset(rules);
}

void PresenceRulesHandler::requestPresenceRules()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("presence rules fetched"));
    setTransactionState(Requesting);
    Simulation::Clock::later(this, [this] {
        if (!m_Server)
            return;
        // The rows are updated before Received is announced, so a receiver of that signal finds
        // the new rules in the model.
        takeServerRules();
        setTransactionState(Received);
    });
}

void PresenceRulesHandler::setPresenceRules()
{
    if (!m_Server)
        return;
    // What is sent is read now: the model may change before the answer.
    QList<Simulation::PresenceRule> rules;
    QVariantList recorded;
    for (const PresenceRulesData* data : m_Model->list()) {
        Simulation::PresenceRule rule;
        rule.state = data->state();
        // Unspecified goes to the server as 0, whatever number the enum gives it.
        rule.action = data->action() == PresenceRulesData::Unspecified ? 0 : data->action();
        rule.forwardTo = data->param();
        rules.append(rule);
        recorded.append(QVariantMap {
            { QStringLiteral("state"), rule.state },
            { QStringLiteral("action"), rule.action },
            { QStringLiteral("forwardTo"), rule.forwardTo },
        });
    }
    m_Server->recorder()->record(QStringLiteral("presence rules changed"), { { QStringLiteral("rules"), recorded } });
    setTransactionState(Setting);
    Simulation::Clock::later(this, [this, rules] {
        if (!m_Server)
            return;
        const Simulation::ChangeResult result = m_Server->callServices().changePresenceRules(m_Account, rules);
        if (result.accepted) {
            m_ErrorKind = 0;
            m_ErrorCode = 0;
            m_ErrorText.clear();
            // The model is not read back after an acceptance; the state tells that
            // requestPresenceRules has to be called for the server's current rules.
            setTransactionState(RequestNeeded);
            return;
        }
        // The error is stored before Failed is announced, so getError already gives this refusal
        // when the signal arrives.
        m_ErrorKind = ServerRefusalErrorKind;
        m_ErrorCode = result.code;
        m_ErrorText = result.text;
        // Puts the server's rules back over the edits it refused.
        takeServerRules();
        setTransactionState(Failed);
    });
}

void PresenceRulesHandler::takeServerRules()
{
    const QList<Simulation::PresenceRule> stored = m_Server->callServices().presenceRules(m_Account);
    for (PresenceRulesData* data : m_Model->list()) {
        // The search does not stop at a match: with two stored rules for one state, the later one
        // wins. A row without a stored rule keeps its values.
        for (const Simulation::PresenceRule& rule : stored) {
            if (rule.state != data->state())
                continue;
            data->setAction(static_cast<PresenceRulesData::PresenceAction>(rule.action));
            data->setParam(rule.forwardTo);
        }
    }
}

void PresenceRulesHandler::setTransactionState(TransactionState state)
{
    // The signal goes out even when the state is the same, so two reads in a row announce
    // Requesting twice.
    m_State = state;
    emit transactionStateChanged();
}

} // namespace Services
} // namespace Zelcor
