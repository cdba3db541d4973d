#pragma once
// The events a simulation script may hold, each one function that checks its fields and, given a
// driver, plays it: one function for both, so the check and the run can never disagree. The
// README's script section lists them with their fields.

#include <QList>
#include <QString>

#include <functional>

namespace Zelcor {
namespace Simulation {

class Driver;
class ScriptEventFields;

struct ScriptEventKind
{
    const char* name;
    std::function<void(ScriptEventFields& fields, Driver* driver)> play;
};

// An event without fields.
ScriptEventKind plainEvent(const char* name, void (Driver::*push)());
// An event of one flag, false when left out.
ScriptEventKind flagEvent(const char* name, const char* key, void (Driver::*push)(bool));

// Null for a name no event has.
const ScriptEventKind* findScriptEvent(const QString& name);

// The events of each area, in script_events_<area>.cpp.
QList<ScriptEventKind> sessionScriptEvents();
QList<ScriptEventKind> callAndChatScriptEvents();
QList<ScriptEventKind> directoryScriptEvents();
QList<ScriptEventKind> serviceScriptEvents();

} // namespace Simulation
} // namespace Zelcor
