#pragma once
// Each account's call services (do not disturb, forwarding, remote office, ...), its call-centre
// agent state and voicemail settings, the lines and people it is linked to, and its personal room.
// A change is refused when the account lacks the service, when the data file refuses every change
// of it, or once when a test asked for that.

#include "zelcor/simulation/server/record_list.h"
#include "zelcor/simulation/server_results.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <functional>

namespace Zelcor {
namespace Simulation {

class CallServices : public QObject
{
    Q_OBJECT
public:
    explicit CallServices(ServerStore& store, QObject* parent = nullptr);

    QList<CallService> callServices(const QString& account) const { return m_Services.all(account); }
    bool hasCallService(const QString& account, CallServiceType type) const;
    CallService callService(const QString& account, CallServiceType type) const;
    // Accepted unless the account lacks the service or the data (or refuseNextChange) refuses it.
    ChangeResult changeCallService(const QString& account, const CallService& service);
    // The server takes the service away from the account (an administrator's change); false when
    // the account had no such service.
    bool removeCallService(const QString& account, CallServiceType type);
    // Whether a call to the account reaches its client: not while do not disturb is on or every
    // call is forwarded to a number.
    bool takesIncomingCalls(const QString& account) const;
    bool hasCallCentre(const QString& account) const;
    CallCentre callCentre(const QString& account) const;
    ChangeResult changeCallCentre(const QString& account, const CallCentre& centre);
    QVariantMap voicemailSettings(const QString& account) const;
    ChangeResult changeVoicemailSettings(const QString& account, const QVariantMap& settings);
    // One rule per presence state the rules know (available, away, busy, offline, in this order);
    // a state the account keeps no rule for has no action.
    QList<PresenceRule> presenceRules(const QString& account) const;
    // Replaces the rules of the states given; a state outside the four, an unknown action or a
    // forwarding without a number is refused.
    ChangeResult changePresenceRules(const QString& account, const QList<PresenceRule>& rules);
    // The next change of `service` (a call-service type number, "callCentre",
    // "voicemailSettings" or "presenceRules") is refused with this code and text, once.
    void refuseNextChange(const QString& service, int code, const QString& text);
    // While held, requests wait (answer) instead of being answered; releasing runs them on the
    // clock in the order they came, skipping those whose receiver went.
    void holdAnswers(bool hold);
    bool answersHeld() const { return m_HoldAnswers; }
    void holdAnswer(QObject* receiver, std::function<void()> answer);

    QStringList busyLampIds(const QString& account) const;
    QStringList executiveIds(const QString& account) const;
    QStringList assistantIds(const QString& account) const;
    bool hasMyRoom(const QString& account) const;
    MyRoom myRoom(const QString& account) const;
    // The account whose personal room `roomId` is (any letter case); empty when it is nobody's.
    // Personal rooms are moderated: their owner lets guests in.
    QString personalRoomOwner(const QString& roomId) const;
    // Who must ask to be let into the account's personal room. Only the room's owner, or a
    // moderator of the room, may change it.
    ChangeResult changeMyRoomAccess(const QString& account, bool everyoneRequestsAccess, bool guestsRequestAccess);

signals:
    void callServiceChanged(const QString& account, int type);
    void callServiceRemoved(const QString& account, int type);
    void callCentreChanged(const QString& account);
    void voicemailSettingsChanged(const QString& account);
    void presenceRulesChanged(const QString& account);
    void myRoomAccessChanged(const QString& account);

private:
    // The refusal due for a change of `service`, or an acceptance.
    ChangeResult refusal(const QString& service);
    // One value of the account's sections; `fallback` for an unknown account.
    template <typename T> T section(const QString& account, T AccountData::*member, const T& fallback = T()) const;

    ServerStore& m_Store;
    RecordList<CallService> m_Services;
    QHash<QString, ChangeResult> m_NextRefusals; // by service
    bool m_HoldAnswers = false;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_HeldAnswers;
};

} // namespace Simulation
} // namespace Zelcor
