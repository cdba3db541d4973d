/*
 * Holds the action and the parameter for the presence state given at construction. Both setters
 * share one changed signal and stay silent when the value is the same.
 */
#include "zelcor/services/presence_rules_data.h"

namespace Zelcor {
namespace Services {

PresenceRulesData::PresenceRulesData(Presence::PresenceState::IMPState state, QObject* parent)
    : QObject(parent)
    , m_State(state)
{ }

void PresenceRulesData::setAction(PresenceAction action)
{
    if (action == m_Action)
        return;
    m_Action = action;
    emit changed();
}

void PresenceRulesData::setParam(const QString& param)
{
    if (param == m_Param)
        return;
    m_Param = param;
    emit changed();
}

} // namespace Services
} // namespace Zelcor
