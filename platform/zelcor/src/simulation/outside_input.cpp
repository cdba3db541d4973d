#include "simulation/outside_input.h"

#include "qor/core/file/outside_file.h"

namespace Zelcor {
namespace Simulation {

bool readSimulationFile(const QString& path, qint64 maxBytes, QByteArray* content, QString* error)
{
    QString reason;
    if (Qor::Core::File::readOutsideFile(path, maxBytes, content, &reason))
        return true;
    // The base library's reason starts with the path, which the caller's record names already.
    const QString named = path + QLatin1Char(' ');
    *error = QStringLiteral("the file ") + (reason.startsWith(named) ? reason.mid(named.size()) : reason);
    return false;
}

} // namespace Simulation
} // namespace Zelcor
