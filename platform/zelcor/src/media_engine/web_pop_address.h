#pragma once
// The page "More Information" opens for a call: for an incoming call the web-pop address the user
// set (while the server offers web pop), with the caller's number in it; otherwise, and for
// outgoing calls, the far end's own page of the directory.

#include <QString>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace MediaEngine {

// A "%1" in the user's address stands for the caller's number; without one the number is added
// as the query item "number". Both are percent-encoded.
QString webPopAddress(const Simulation::Server& server, bool incoming, const QString& remoteAddress);
// The user's address with the number put in.
QString webPopAddressWithNumber(const QString& address, const QString& number);

} // namespace MediaEngine
} // namespace Zelcor
