#pragma once
// What an action source of the program's own offers: one plain ActionData per accepted core
// action, in the accepted order.

#include "zelcor/actions/action_data.h"

#include <QList>

namespace Providers {

inline QList<Zelcor::Actions::ActionData> offeredActions(const QList<Zelcor::Actions::Action::Id>& accepted)
{
    QList<Zelcor::Actions::ActionData> actions;
    for (Zelcor::Actions::Action::Id id : accepted)
        actions.append(Zelcor::Actions::ActionData(id));
    return actions;
}

} // namespace Providers
