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

// The core actions the client triggered, in order, each as its id, a blank and the address of
// what it acted on: "4 5550102".
QStringList actionsTriggered(const Zelcor::Simulation::Recorder& recorder);

} // namespace TestSupport
