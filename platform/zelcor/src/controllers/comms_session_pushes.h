#pragma once
// What the simulated server pushes to one communication session of the client, named by the
// directory user the session is with: a request to show or hide its Ostrel pane, a failed
// conference control, a dismissal, and an operator's transfer of a call. A push for a user
// without an open session is logged as not run and changes nothing.

namespace Zelcor {
namespace Simulation {
class Driver;
class Server;
} // namespace Simulation
namespace MediaEngine {
class CallController;
}
namespace Controllers {

class CommsSessionController;

void followSessionPushes(Simulation::Driver* driver, const Simulation::Server* server, CommsSessionController* sessions,
    MediaEngine::CallController* calls);

} // namespace Controllers
} // namespace Zelcor
