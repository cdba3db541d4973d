/*
 * Describes one action to offer or run. Equality covers the confirmation state and, recursively,
 * the sub-actions, so the same call before and after the user's consent compares as different.
 */
#include "zelcor/actions/action_data.h"

namespace Zelcor {
namespace Actions {

ActionData::ActionData(Action::Id id, int contactPropertyType, const QVariant& property)
    : m_Id(id)
    , m_ContactPropertyType(contactPropertyType)
    , m_Property(property)
{ }

bool ActionData::operator==(const ActionData& other) const
{
    return m_Id == other.m_Id && m_ConfirmState == other.m_ConfirmState
        && m_ContactPropertyType == other.m_ContactPropertyType && m_Property == other.m_Property
        && m_SubActions == other.m_SubActions;
}

} // namespace Actions
} // namespace Zelcor
