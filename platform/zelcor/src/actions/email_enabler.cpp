/*
 * Blocks the two mail actions while no default mail application is registered and lets other ids
 * pass. Only a real change of that setting is announced.
 */
#include "zelcor/actions/email_enabler.h"

#include "zelcor/actions/action.h"

namespace Zelcor {
namespace Actions {

EmailEnabler::EmailEnabler(QObject* parent)
    : Enabler(parent)
{ }

bool EmailEnabler::isEnabled(int id) const
{
    return m_DefaultMailApp || (id != Action::Email && id != Action::EmailGuestLink);
}

void EmailEnabler::setDefaultMailApp(bool registered)
{
    if (registered == m_DefaultMailApp)
        return;
    m_DefaultMailApp = registered;
    announce();
}

} // namespace Actions
} // namespace Zelcor
