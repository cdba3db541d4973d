/*
 * Turns a recorder's log into plain string lists that a test can compare in one check, by
 * filtering the kinds or by flattening the details of each triggered action.
 */
#include "recorded_changes.h"

#include "zelcor/simulation/recorder.h"

#include <algorithm>

namespace TestSupport {

QStringList changesAsked(const Zelcor::Simulation::Recorder& recorder)
{
    QStringList kinds = recorder.kinds();
    kinds.erase(std::remove_if(kinds.begin(), kinds.end(),
                    [](const QString& kind) {
                        // The suffix begins with a blank: "roster requested" is dropped, "action
                        // triggered" stays.
                        return kind.endsWith(QLatin1String(" requested"))
                            || kind == QLatin1String("chat presence published");
                    }),
        kinds.end());
    return kinds;
}

QStringList actionsTriggered(const Zelcor::Simulation::Recorder& recorder)
{
    QStringList actions;
    // A missing detail gives an empty string but the blank remains, so "4 " is an action without a
    // source.
    for (const Zelcor::Simulation::RecordedRequest& request : recorder.requests(QStringLiteral("action triggered")))
        actions << request.details.value(QStringLiteral("id")).toString() + QLatin1Char(' ')
                + request.details.value(QStringLiteral("source")).toString();
    return actions;
}

} // namespace TestSupport
