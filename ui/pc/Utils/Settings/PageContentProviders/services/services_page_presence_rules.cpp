// The Availability Rules section: per presence state, whether the server forwards incoming calls
// to a number, rings in silent alert mode or does nothing. The rules live on the server; the
// column waits while a request is under way or received rules are being applied.

#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/PageContentProviders/service_error_text.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/models/presence_rules.h"
#include "zelcor/services/presence_rules_data.h"
#include "zelcor/services/presence_rules_handler.h"

#include <QRegExp>

namespace Utils {
namespace Settings {

namespace {

using Zelcor::Presence::PresenceState;
using Zelcor::Services::PresenceRulesData;
using Zelcor::Services::PresenceRulesHandler;
using Id = SettingsItemTextId;

// The ids of one state's group.
struct RuleIds
{
    // The presence state as the rules name it; the other fields are the text ids of its group, its
    // three options and its number field.
    PresenceState::IMPState state;
    Id::Value group;
    Id::Value noRules;
    Id::Value forwardTo;
    Id::Value number;
    Id::Value silent;
};

// One row for each state that can have rules; away and busy are the manually set ones. The option
// and number ids also serve as keys in m_PresenceRuleItems, so they must differ between rows. The
// order here does not set the order on the page, which follows the handler's model.
const RuleIds ruleIds[] = {
    { PresenceState::Available, Id::PresenceRuleAvailable, Id::PresenceRuleAvailableNoRules,
        Id::PresenceRuleAvailableForwardTo, Id::PresenceRuleAvailableForwardToSetNumber,
        Id::PresenceRuleAvailableSilentAlertMode },
    { PresenceState::ManualAway, Id::PresenceRuleAway, Id::PresenceRuleAwayNoRules, Id::PresenceRuleAwayForwardTo,
        Id::PresenceRuleAwayForwardToSetNumber, Id::PresenceRuleAwaySilentAlertMode },
    { PresenceState::ManualBusy, Id::PresenceRuleBusy, Id::PresenceRuleBusyNoRules, Id::PresenceRuleBusyForwardTo,
        Id::PresenceRuleBusyForwardToSetNumber, Id::PresenceRuleBusySilentAlertMode },
    { PresenceState::Offline, Id::PresenceRuleOffline, Id::PresenceRuleOfflineNoRules, Id::PresenceRuleOfflineForwardTo,
        Id::PresenceRuleOfflineForwardToSetNumber, Id::PresenceRuleOfflineSilentAlertMode },
};

// Gives null for a state that has no row, and callers must test for it.
const RuleIds* idsOfState(int state)
{
    for (const RuleIds& ids : ruleIds) {
        if (ids.state == state)
            return &ids;
    }
    return nullptr;
}

// Tells whether an option is the selected one for the rule's action. For Forward, the no-rules
// option gives false, forward-to gives true and silent gives false. An unspecified action counts
// as no rules, so a group is not left without a selection in that case.
bool optionChecked(const RuleIds& ids, Id::Value option, PresenceRulesData::PresenceAction action)
{
    if (option == ids.noRules)
        return action == PresenceRulesData::NoRule || action == PresenceRulesData::Unspecified;
    if (option == ids.forwardTo)
        return action == PresenceRulesData::Forward;
    return option == ids.silent && action == PresenceRulesData::SilentAlert;
}

// Takes either a sip, sips or tel address or a dial string. In the second form a plus must be
// followed by a digit, star, hash or hyphen: "+12#" matches as +1, 2 and #, while "12+" does not
// match as a whole. The outer star lets an empty field match too.
const QRegExp forwardNumberValidator(
    QStringLiteral("(^(sip|sips|tel):([a-zA-Z0-9@.+;=\\-]*)|[+]?[\\d*#-])*"), Qt::CaseSensitive, QRegExp::RegExp);

} // namespace

QList<SettingsItemTextId::Value> ServicesPageHandler::presenceRuleStateToSubItemTextIds(PresenceState::IMPState state)
{
    const RuleIds* ids = idsOfState(state);
    if (!ids) {
        LOG_ERROR << "false"
                  << " failed";
        return {};
    }
    // The order is the order of the radio buttons in the group. The empty list returned above for
    // an unknown state makes the callers' loops run zero times.
    return { ids->noRules, ids->forwardTo, ids->silent };
}

void ServicesPageHandler::populatePresenceRulesSettings(SettingsSection* section, QObject* itemParent)
{
    m_PresenceRulesHandler = new PresenceRulesHandler(m_SessionManager, this);
    CHECKED_CONNECT(m_PresenceRulesHandler, &PresenceRulesHandler::transactionStateChanged, this,
        &ServicesPageHandler::presenceRulesTransactionStateChanged);
    // Queued, because the signal is emitted from within the handler's own transactionStateChanged;
    // the new request starts only after the handler has returned from it.
    CHECKED_CONNECT(this, &ServicesPageHandler::requestPresenceRules, m_PresenceRulesHandler,
        &PresenceRulesHandler::requestPresenceRules, Qt::QueuedConnection);
    // Puts the model into its initial state, so the groups can be built from its rules before the
    // server has answered.
    m_PresenceRulesHandler->resetModel();
    const QList<PresenceRulesData*> rules = m_PresenceRulesHandler->getModel()->list();

    m_PresenceRulesColumn = new SettingsItem(SettingsItemType::Column, this, Id::PresenceRulesHelpText, itemParent);
    if (m_XmppStateEnabler) {
        // Takes the watcher's present state at once; the connection on the next line carries later
        // changes.
        m_PresenceRulesColumn->setEnabled(m_XmppStateEnabler->isEnabled());
        m_XmppStateEnabler->connect(m_PresenceRulesColumn.data());
    }
    // When the column is enabled while the page is open, the rules are requested. Connecting after
    // the initial setEnabled() keeps that first setting from starting a request.
    CHECKED_CONNECT(
        m_PresenceRulesColumn, &SettingsItem::enabledChanged, this, &ServicesPageHandler::sendPresenceRulesRequest);
    section->addItem(m_PresenceRulesColumn);
    m_PresenceRulesColumn->addChildItem(
        new SettingsItem(SettingsItemType::Label, this, Id::PresenceRulesHelpText, itemParent));

    for (const PresenceRulesData* rule : rules) {
        const RuleIds* ids = idsOfState(rule->state());
        if (!ids) {
            LOG_ERROR << "textIds.contains( rule->state() )"
                      << " failed";
        }
        // A state without ids gets a group with the id None, which stays empty.
        auto* group
            = new SettingsItem(SettingsItemType::RadioButtonGroup, this, ids ? ids->group : Id::None, itemParent);
        m_PresenceRulesColumn->addChildItem(group);
        // For a state without ids this list is empty, so the body, which dereferences ids, does
        // not run.
        for (Id::Value option : presenceRuleStateToSubItemTextIds(rule->state())) {
            const bool checked = optionChecked(*ids, option, rule->action());
            const bool forward = option == ids->forwardTo;
            auto* item = new SettingsItem(
                forward ? SettingsItemType::RadioButtonWithEdit : SettingsItemType::RadioButton, this, option, group);
            m_PresenceRuleItems.insert(option, item);
            if (forward) {
                auto* number = new SettingsItem(SettingsItemType::InputField, this, ids->number, item);
                // The number can be edited only while forwarding is the chosen option; the
                // connection to onChanged below keeps it so.
                number->setEnabled(checked);
                // presenceRuleChanged() ignores a sender that is not on, and the field is such a
                // sender too. Without this, a new number would be dropped there.
                number->setOn(true);
                // Set before valueChanged is connected, so filling in the first value is not taken
                // for a change by the user.
                number->setValue(rule->param());
                number->setValidatorRegExp(forwardNumberValidator);
                CHECKED_CONNECT(number, &SettingsItem::valueChanged, this, &ServicesPageHandler::presenceRuleChanged);
                item->addChildItem(number);
                // Entered under its own id beside the options, so applyPresenceRules() can find
                // the field and presenceRuleChanged() can tell it from them.
                m_PresenceRuleItems.insert(ids->number, number);
                CHECKED_CONNECT(item, &SettingsItem::onChanged, number, &SettingsItem::setEnabled);
            }
            // As with the number, the state is set before the connection to presenceRuleChanged()
            // is made.
            item->setOn(checked);
            CHECKED_CONNECT(item, &SettingsItem::onChanged, this, &ServicesPageHandler::presenceRuleChanged);
            group->addChildItem(item);
        }
    }
}

void ServicesPageHandler::sendPresenceRulesRequest()
{
    // Page activation and the column's enabled state can change in either order; both call this
    // method, and the request goes out once all the conditions hold.
    if (!m_PageActive || !m_PresenceRulesColumn || !m_PresenceRulesColumn->isEnabled() || !m_PresenceRulesHandler)
        return;
    // Set before the request, so that an answer arriving during the call can clear it and is not
    // overwritten afterwards.
    m_PresenceRulesColumn->setWaiting(true);
    m_PresenceRulesHandler->requestPresenceRules();
}

void ServicesPageHandler::applyPresenceRules()
{
    for (PresenceRulesData* rule : m_PresenceRulesHandler->getModel()->list()) {
        const RuleIds* ids = idsOfState(rule->state());
        if (!ids)
            continue;
        for (Id::Value option : presenceRuleStateToSubItemTextIds(rule->state())) {
            if (option == ids->forwardTo) {
                // value() gives null for an id that has no item, so a rule whose group was not
                // built is passed over.
                if (SettingsItem* number = m_PresenceRuleItems.value(ids->number)) {
                    number->setValue(rule->param());
                    // From here on the field is tied to its rule; until then presenceRuleChanged()
                    // finds no rule for it and sends nothing. The table holds QPointers, so a rule
                    // deleted by its owner reads as null.
                    m_ItemRules.insert(number, rule);
                }
            }
            if (SettingsItem* item = m_PresenceRuleItems.value(option)) {
                // Each option is set, including those that go off, so the group matches the
                // server's rule whatever was selected before.
                item->setOn(optionChecked(*ids, option, rule->action()));
                m_ItemRules.insert(item, rule);
            }
        }
    }
}

void ServicesPageHandler::presenceRulesTransactionStateChanged()
{
    if (!m_PresenceRulesColumn || !m_PresenceRulesHandler)
        return;
    switch (m_PresenceRulesHandler->transactionState()) {
    case PresenceRulesHandler::RequestNeeded:
        // Goes to the handler through the queued connection made when the section was built.
        emit requestPresenceRules();
        break;
    case PresenceRulesHandler::Received:
        // Still waiting: the changes the values cause are not sent back.
        applyPresenceRules();
        m_PresenceRulesColumn->setErrorTextId(Id::NoError);
        m_PresenceRulesColumn->setWaiting(false);
        break;
    case PresenceRulesHandler::Failed:
        // The server kept its rules: show them and the refusal, and take the next change.
        applyPresenceRules();
        m_PresenceRulesColumn->setErrorTextId(Id::PresenceRulesError);
        m_PresenceRulesColumn->setWaiting(false);
        break;
    // Other states are steps on the way and leave the column waiting or not, as it is.
    default:
        break;
    }
}

QString ServicesPageHandler::presenceRulesErrorText() const
{
    if (!m_PresenceRulesHandler)
        return QString();
    int code = 0;
    QString text;
    // getError() returns the kind and fills in code and text. For kind 6 with the text "Denied"
    // and code 403, the result is "Denied" with "Error Code: 403" on the next line; for kind 0 it
    // is empty.
    const int kind = m_PresenceRulesHandler->getError(code, text);
    return serviceErrorText(kind, code, text);
}

void ServicesPageHandler::presenceRuleChanged()
{
    if (m_PresenceRulesColumn && m_PresenceRulesColumn->isWaiting()) {
        LOG_INFO << "Not going to send rules since we are applying received rules";
        return;
    }
    // sender() is set only while a signal is being delivered, so this slot cannot be called
    // directly.
    auto* item = qobject_cast<SettingsItem*>(sender());
    ASSERT_RETURN(item);
    // One click changes two radio buttons. Going from no rules to silent alert mode, the first
    // reports off and is dropped here, and the second reports on and is handled.
    if (!item->isOn()) {
        LOG_INFO << "item is not on so we don't need to change anything since some other item was set on and we "
                    "handle that";
        return;
    }
    // A reverse lookup by item, which gives None for an item that is not in the table.
    const Id::Value textId = m_PresenceRuleItems.key(item, Id::None);
    PresenceRulesData* rule = m_ItemRules.value(item).data();
    if (!rule)
        return; // the rules have not been received yet
    const RuleIds* ids = idsOfState(rule->state());
    ASSERT_RETURN(ids);
    const QString number = m_ForwardNumbers.value(ids->number);
    PresenceRulesData::PresenceAction action;
    if (textId == ids->noRules) {
        action = PresenceRulesData::NoRule;
    } else if (textId == ids->silent) {
        action = PresenceRulesData::SilentAlert;
    } else if (textId == ids->forwardTo || textId == ids->number) {
        // Choosing to forward before a number exists sends nothing. Once one is written, the
        // number field comes through here itself as the sender and the rule goes out.
        if (number.isEmpty()) {
            LOG_INFO << "no action was set, possibly enabled forward to number but there is no number yet";
            return;
        }
        action = PresenceRulesData::Forward;
    } else {
        ASSERT_RETURN(false);
    }
    // Nothing is sent when the rule already says this: with Forward to 123 in place, writing 123
    // again ends here.
    if (action == rule->action() && number == rule->param()) {
        LOG_INFO << "no action was set, possibly enabled forward to number but there is no number yet";
        return;
    }
    // Waiting starts before the rule is touched, so changes reported from now until the answer are
    // dropped by the check at the top.
    if (m_PresenceRulesColumn)
        m_PresenceRulesColumn->setWaiting(true);
    rule->setAction(action);
    // Asked after setAction(), so the answer belongs to the new action; where it takes no
    // parameter, the number is not written into the rule.
    if (rule->hasParam())
        rule->setParam(number);
    // The outcome comes back through presenceRulesTransactionStateChanged(), which shows the
    // resulting rules and ends the waiting.
    m_PresenceRulesHandler->setPresenceRules();
}

} // namespace Settings
} // namespace Utils
