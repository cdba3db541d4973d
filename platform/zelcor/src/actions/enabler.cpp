/*
 * Supplies the defaults for enablers: nothing is blocked and nothing needs confirmation, so a
 * subclass overrides just the question it answers.
 */
#include "zelcor/actions/enabler.h"

namespace Zelcor {
namespace Actions {

Enabler::Enabler(QObject* parent)
    : QObject(parent)
{ }

bool Enabler::isEnabled(int id) const
{
    Q_UNUSED(id)
    return true;
}

bool Enabler::requiresConfirmation(int id) const
{
    Q_UNUSED(id)
    return false;
}

} // namespace Actions
} // namespace Zelcor
