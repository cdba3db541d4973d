/*
 * Turns Driver methods into named script events and finds an event by its name. The two builders
 * wrap a method pointer in a function that calls it only when the fields say the event runs.
 */
#include "simulation/script/script_events.h"

#include "simulation/script/script_event_fields.h"

#include "zelcor/simulation/driver.h"

#include <algorithm>

namespace Zelcor {
namespace Simulation {

ScriptEventKind plainEvent(const char* name, void (Driver::*push)())
{
    return { name, [push](ScriptEventFields& f, Driver* driver) {
                if (f.runs(driver))
                    (driver->*push)();
            } };
}

ScriptEventKind flagEvent(const char* name, const char* key, void (Driver::*push)(bool))
{
    return { name, [key, push](ScriptEventFields& f, Driver* driver) {
                // Read before the runs() test, so a check without a driver still finds a bad flag.
                const bool on = f.flag(key);
                if (f.runs(driver))
                    (driver->*push)(on);
            } };
}

const ScriptEventKind* findScriptEvent(const QString& name)
{
    // Built on the first lookup and never changed afterwards, so the returned pointers stay valid.
    static const QList<ScriptEventKind> kinds
        = sessionScriptEvents() + callAndChatScriptEvents() + directoryScriptEvents() + serviceScriptEvents();
    const auto found = std::find_if(kinds.cbegin(), kinds.cend(),
        [&name](const ScriptEventKind& kind) { return name == QLatin1String(kind.name); });
    return found == kinds.cend() ? nullptr : &*found;
}

} // namespace Simulation
} // namespace Zelcor
