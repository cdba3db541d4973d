/*
 * Serves the call-related settings of an account: call services, call centre, voicemail, presence
 * rules and the personal room. Reads copy a member of the account's data or fall back to a
 * default. A change first checks that the account has the feature, then in most cases asks
 * refusal() whether a scripted refusal applies, validates the input, writes it and emits a signal.
 * Refusals are keyed by a service name that the change and the test setup must spell alike.
 * Answers can also be held back here and released later through the clock.
 */
#include "zelcor/simulation/server/call_services.h"

#include "simulation/server/change.h"
#include "zelcor/simulation/clock.h"

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

// Shared by the service, call centre, voicemail and presence rule changes, so a missing account
// and a missing feature read the same to the caller.
const QString notAssigned = QStringLiteral("The service is not assigned to this user.");
// The presence states the availability rules know, in the order the server lists them.
const QList<int> presenceRuleStates { 12, 7, 19, 2 };

bool isForwarding(CallServiceType type)
{
    return type == CallServiceType::ForwardAlways || type == CallServiceType::ForwardBusy
        || type == CallServiceType::ForwardNotReachable || type == CallServiceType::ForwardNoAnswer;
}

} // namespace

CallServices::CallServices(ServerStore& store, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Services(store, &AccountData::callServices)
{ }

// Reads one member, chosen by pointer, and returns it by value, so callers cannot alter the store
// through it. An account the store doesn't know yields the fallback.
template <typename T> T CallServices::section(const QString& account, T AccountData::*member, const T& fallback) const
{
    const AccountData* data = m_Store.account(account);
    return data ? data->*member : fallback;
}

bool CallServices::hasCallService(const QString& account, CallServiceType type) const
{
    return m_Services.find(account, type) != nullptr;
}

CallService CallServices::callService(const QString& account, CallServiceType type) const
{
    return m_Services.value(account, type);
}

// Gives the scripted answer for a change to the service. A refusal queued by refuseNextChange is
// looked up first and used up; the standing ones in the behaviour data stay and apply again next
// time. Callers must therefore ask once per change and pass the result on.
ChangeResult CallServices::refusal(const QString& service)
{
    const auto next = m_NextRefusals.find(service);
    if (next != m_NextRefusals.end()) {
        // Copied before the erase, which invalidates the iterator.
        const ChangeResult result = next.value();
        m_NextRefusals.erase(next);
        return result;
    }
    for (const RefusedChange& change : qAsConst(m_Store.data().behaviour.refusedChanges)) {
        if (change.service == service)
            return refused(change.code, change.text);
    }
    return accepted();
}

void CallServices::refuseNextChange(const QString& service, int code, const QString& text)
{
    m_NextRefusals.insert(service, refused(code, text));
}

void CallServices::holdAnswers(bool hold)
{
    m_HoldAnswers = hold;
    if (hold)
        return;
    // The list is emptied before anything is scheduled, so an answer held again meanwhile joins a
    // fresh list instead of the one being walked.
    const auto held = m_HeldAnswers;
    m_HeldAnswers.clear();
    for (const auto& answer : held) {
        // The QPointer turns null when its receiver is destroyed, and that receiver's answer is
        // then dropped.
        if (answer.first)
            Clock::later(answer.first, answer.second);
    }
}

// Stores the answer without looking at m_HoldAnswers; it waits until holdAnswers(false) runs.
void CallServices::holdAnswer(QObject* receiver, std::function<void()> answer)
{
    m_HeldAnswers.append(qMakePair(QPointer<QObject>(receiver), std::move(answer)));
}

ChangeResult CallServices::changeCallService(const QString& account, const CallService& service)
{
    // Checked before refusal(), so a change to an unassigned service doesn't use up a queued
    // refusal.
    if (!hasCallService(account, service.type))
        return refused(ServerError::NotFound, notAssigned);
    // The key is the type's number as text: a type with value 5 is refused under "5".
    const ChangeResult result = refusal(QString::number(static_cast<int>(service.type)));
    if (!result.accepted)
        return result;
    // The number is required only while the service is switched on; a forwarding can be switched
    // off with an empty number.
    if (service.active && isForwarding(service.type) && service.forwardTo.trimmed().isEmpty())
        return refused(ServerError::BadRequest, QStringLiteral("A number to forward to is needed."));
    if (service.active && service.type == CallServiceType::RemoteOffice
        && service.remoteOfficeNumber.trimmed().isEmpty())
        return refused(ServerError::BadRequest, QStringLiteral("A remote office number is needed."));
    // The whole stored entry is replaced, so the caller must pass a complete service and not just
    // the fields that differ.
    m_Services.edit(account, service.type, [&service](CallService& stored) {
        stored = service;
        return true;
    });
    emit callServiceChanged(account, static_cast<int>(service.type));
    return result;
}

bool CallServices::removeCallService(const QString& account, CallServiceType type)
{
    if (!m_Services.remove(account, type))
        return false;
    emit callServiceRemoved(account, static_cast<int>(type));
    return true;
}

// Only do-not-disturb and an unconditional forwarding stop calls; the busy, no-answer and
// not-reachable forwardings don't count. ForwardAlways counts only with a number, so an active one
// without a target still lets calls in.
bool CallServices::takesIncomingCalls(const QString& account) const
{
    const CallService* dnd = m_Services.find(account, CallServiceType::DoNotDisturb);
    const CallService* always = m_Services.find(account, CallServiceType::ForwardAlways);
    return !(dnd && dnd->active) && !(always && always->active && !always->forwardTo.isEmpty());
}

bool CallServices::hasCallCentre(const QString& account) const
{
    return section(account, &AccountData::hasCallCentre, false);
}

CallCentre CallServices::callCentre(const QString& account) const
{
    return section(account, &AccountData::callCentre);
}

ChangeResult CallServices::changeCallCentre(const QString& account, const CallCentre& centre)
{
    AccountData* data = m_Store.account(account);
    if (!data || !data->hasCallCentre)
        return refused(ServerError::NotFound, notAssigned);
    const ChangeResult result = refusal(QStringLiteral("callCentre"));
    if (!result.accepted)
        return result;
    // The code is checked against the stored list of codes, not against one the caller sends
    // along.
    if (centre.status == QLatin1String("Unavailable") && data->callCentre.codesRequired
        && !data->callCentre.unavailableCodes.contains(centre.unavailableCode))
        return refused(ServerError::BadRequest, QStringLiteral("An unavailable code is needed."));
    // The queues' names and numbers are the server's; the agent changes availability only.
    CallCentre updated = data->callCentre;
    updated.status = centre.status;
    updated.unavailableCode = centre.unavailableCode;
    // Queues are matched by serviceUserId. A stored queue the caller leaves out keeps its
    // availability, and a queue the server doesn't have is ignored.
    for (CallCentreQueue& queue : updated.queues) {
        for (const CallCentreQueue& wanted : centre.queues) {
            if (wanted.serviceUserId == queue.serviceUserId)
                queue.available = wanted.available;
        }
    }
    data->callCentre = updated;
    m_Store.changed();
    emit callCentreChanged(account);
    return result;
}

QVariantMap CallServices::voicemailSettings(const QString& account) const
{
    return section(account, &AccountData::voicemailSettings);
}

ChangeResult CallServices::changeVoicemailSettings(const QString& account, const QVariantMap& settings)
{
    AccountData* data = m_Store.account(account);
    // An empty settings map stands for voicemail not being assigned.
    if (!data || data->voicemailSettings.isEmpty())
        return refused(ServerError::NotFound, notAssigned);
    const ChangeResult result = refusal(QStringLiteral("voicemailSettings"));
    if (!result.accepted)
        return result;
    // The keys are all checked before the first write, so a refusal leaves nothing half changed.
    // With settings a and b stored, a change to a and c is refused and a keeps its value.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (!data->voicemailSettings.contains(it.key()))
            return refused(ServerError::BadRequest, QStringLiteral("Unknown setting: %1").arg(it.key()));
    }
    for (auto it = settings.begin(); it != settings.end(); ++it)
        data->voicemailSettings.insert(it.key(), it.value());
    m_Store.changed();
    emit voicemailSettingsChanged(account);
    return result;
}

// Returns one rule for each state in presenceRuleStates, in that order, whatever is stored. If
// only state 19 is stored, the result is a default rule for 12 and 7, the stored one for 19 and a
// default one for 2.
QList<PresenceRule> CallServices::presenceRules(const QString& account) const
{
    const QList<PresenceRule> kept = section(account, &AccountData::presenceRules);
    QList<PresenceRule> rules;
    for (int state : presenceRuleStates) {
        PresenceRule rule;
        rule.state = state;
        for (const PresenceRule& stored : kept) {
            if (stored.state == state)
                rule = stored;
        }
        rules.append(rule);
    }
    return rules;
}

ChangeResult CallServices::changePresenceRules(const QString& account, const QList<PresenceRule>& rules)
{
    AccountData* data = m_Store.account(account);
    if (!data)
        return refused(ServerError::NotFound, notAssigned);
    const ChangeResult result = refusal(QStringLiteral("presenceRules"));
    if (!result.accepted)
        return result;
    // The rules are all validated before any is stored. An action lies between 0 and 2, and action
    // 1 is the one that needs a number.
    for (const PresenceRule& rule : rules) {
        if (!presenceRuleStates.contains(rule.state) || rule.action < 0 || rule.action > 2)
            return refused(ServerError::BadRequest, QStringLiteral("Unknown presence rule."));
        if (rule.action == 1 && rule.forwardTo.trimmed().isEmpty())
            return refused(ServerError::BadRequest, QStringLiteral("A forwarding rule needs a number."));
    }
    // Replaces the stored rule of the same state or adds a new one. States not mentioned keep
    // their rule, and of two rules for one state the later wins.
    for (const PresenceRule& rule : rules) {
        auto stored = std::find_if(data->presenceRules.begin(), data->presenceRules.end(),
            [&rule](const PresenceRule& kept) { return kept.state == rule.state; });
        if (stored != data->presenceRules.end())
            *stored = rule;
        else
            data->presenceRules.append(rule);
    }
    m_Store.changed();
    emit presenceRulesChanged(account);
    return result;
}

QStringList CallServices::busyLampIds(const QString& account) const
{
    return section(account, &AccountData::busyLampIds);
}

QStringList CallServices::executiveIds(const QString& account) const
{
    return section(account, &AccountData::executiveIds);
}

QStringList CallServices::assistantIds(const QString& account) const
{
    return section(account, &AccountData::assistantIds);
}

bool CallServices::hasMyRoom(const QString& account) const
{
    return section(account, &AccountData::hasMyRoom, false);
}

MyRoom CallServices::myRoom(const QString& account) const
{
    return section(account, &AccountData::myRoom);
}

QString CallServices::personalRoomOwner(const QString& roomId) const
{
    for (const Account& account : m_Store.data().accounts) {
        // hasMyRoom is tested first, so an account without a room is passed over before its room
        // id is compared. The first match in store order is taken as the owner.
        if (hasMyRoom(account.userName) && myRoom(account.userName).roomId.compare(roomId, Qt::CaseInsensitive) == 0)
            return account.userName;
    }
    return QString();
}

ChangeResult CallServices::changeMyRoomAccess(
    const QString& account, bool everyoneRequestsAccess, bool guestsRequestAccess)
{
    AccountData* data = m_Store.account(account);
    if (!data || !data->hasMyRoom)
        return refused(ServerError::NotFound, QStringLiteral("The user has no personal room."));
    // Moderators are listed by directory id, so the user name has to be translated first.
    QString directoryId;
    for (const Account& known : m_Store.data().accounts) {
        if (known.userName == account)
            directoryId = known.directoryId;
    }
    const QString roomId = data->myRoom.roomId;
    // The account having the room in its data is not enough: if two accounts hold the same room
    // id, the first in the store is the owner and the other must be a moderator.
    const bool owner = personalRoomOwner(roomId) == account;
    const bool moderator = std::any_of(data->rooms.cbegin(), data->rooms.cend(), [&](const Room& room) {
        return room.id.compare(roomId, Qt::CaseInsensitive) == 0 && room.moderatorIds.contains(directoryId);
    });
    if (!owner && !moderator)
        return refused(ServerError::Forbidden, QStringLiteral("Only the room's owner or a moderator may lock it."));
    data->myRoom.everyoneRequestsAccess = everyoneRequestsAccess;
    data->myRoom.guestsRequestAccess = guestsRequestAccess;
    m_Store.changed();
    emit myRoomAccessChanged(account);
    return accepted();
}

} // namespace Simulation
} // namespace Zelcor
