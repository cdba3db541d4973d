#include "simulation/outside_input.h"

#include "qor/core/file/outside_file.h"

#include <QDir>
#include <QtGlobal>

namespace {

QString& launchFolderStore()
{
    static QString folder;
    return folder;
}

// Before main, so before anything can change the working folder.
void captureLaunchFolder()
{
    launchFolderStore() = QDir::currentPath();
}
Q_CONSTRUCTOR_FUNCTION(captureLaunchFolder)

} // namespace

namespace Zelcor {
namespace Simulation {

QString launchFolder()
{
    return launchFolderStore();
}

QString pathFromEnvironment(const char* variable)
{
    const QString path = qEnvironmentVariable(variable);
    if (path.isEmpty())
        return path;
    return QDir(launchFolder()).absoluteFilePath(path);
}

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
