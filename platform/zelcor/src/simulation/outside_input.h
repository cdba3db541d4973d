#pragma once
// Reading the simulation's outside files (service data, state, script) through the base library:
// regular files only, up to a stated size, so a device, a pipe or a huge file never hangs
// start-up or fills memory.

#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace Simulation {

// False with what is wrong in `error` ("the file is not a regular file"); the caller's log
// record names the path.
bool readSimulationFile(const QString& path, qint64 maxBytes, QByteArray* content, QString* error);

} // namespace Simulation
} // namespace Zelcor
