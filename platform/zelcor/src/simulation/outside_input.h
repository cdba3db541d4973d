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

// The folder the process started in. The program makes its data folder the working folder early
// on, so a relative path a user gave on the command line is read against this one instead.
QString launchFolder();
// The file an environment variable names, a relative path taken from the launch folder; empty
// when the variable is not set.
QString pathFromEnvironment(const char* variable);

} // namespace Simulation
} // namespace Zelcor
