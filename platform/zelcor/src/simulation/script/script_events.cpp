#include "simulation/script/script_events.h"

#include <algorithm>

namespace Zelcor {
namespace Simulation {

const ScriptEventKind* findScriptEvent(const QString& name)
{
    static const QList<ScriptEventKind> kinds
        = sessionScriptEvents() + callAndChatScriptEvents() + directoryScriptEvents() + serviceScriptEvents();
    const auto found = std::find_if(kinds.cbegin(), kinds.cend(),
        [&name](const ScriptEventKind& kind) { return name == QLatin1String(kind.name); });
    return found == kinds.cend() ? nullptr : &*found;
}

} // namespace Simulation
} // namespace Zelcor
