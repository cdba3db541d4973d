#pragma once
// What the client asked the simulated server to do, without what a session asks by itself once
// it is up ("roster requested", "call services requested", the chat's first presence), which may
// land anywhere between a test's own requests.

#include <QStringList>

namespace Zelcor {
namespace Simulation {
class Recorder;
}
} // namespace Zelcor

namespace TestSupport {

QStringList changesAsked(const Zelcor::Simulation::Recorder& recorder);

} // namespace TestSupport
