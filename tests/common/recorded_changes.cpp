#include "recorded_changes.h"

#include "zelcor/simulation/recorder.h"

#include <algorithm>

namespace TestSupport {

QStringList changesAsked(const Zelcor::Simulation::Recorder& recorder)
{
    QStringList kinds = recorder.kinds();
    kinds.erase(std::remove_if(kinds.begin(), kinds.end(),
                    [](const QString& kind) {
                        return kind.endsWith(QLatin1String(" requested"))
                            || kind == QLatin1String("chat presence published");
                    }),
        kinds.end());
    return kinds;
}

} // namespace TestSupport
