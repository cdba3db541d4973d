#pragma once
// One availability rule: what the server does with incoming calls while the user shows one
// presence state. Belongs to the rules model of a presence-rules handler.

#include "zelcor/presence/presence_state.h"

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Services {

class PresenceRulesData : public QObject
{
    Q_OBJECT
public:
    enum PresenceAction { NoRule = 0, Forward = 1, SilentAlert = 2, Unspecified = 3 };
    Q_ENUM(PresenceAction)

    PresenceRulesData(Presence::PresenceState::IMPState state, QObject* parent = nullptr);

    Presence::PresenceState::IMPState state() const { return m_State; }
    PresenceAction action() const { return m_Action; }
    // The number calls are forwarded to.
    QString param() const { return m_Param; }
    // Every rule can carry a forwarding number.
    bool hasParam() const { return true; }
    void setAction(PresenceAction action);
    void setParam(const QString& param);

signals:
    void changed();

private:
    Presence::PresenceState::IMPState m_State;
    PresenceAction m_Action = NoRule;
    QString m_Param;
};

} // namespace Services
} // namespace Zelcor
