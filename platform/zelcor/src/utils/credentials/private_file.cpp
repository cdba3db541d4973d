#include "utils/credentials/private_file.h"

#include "zelcor_logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Zelcor {
namespace Utils {
namespace PrivateFile {

namespace {
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

bool write(const QString& path, const QByteArray& content, QString* error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The temporary file is owner-only before anything is written into it.
    if (!file.setPermissions(OwnerOnly)) {
        *error = QStringLiteral("cannot make the file owner-only");
        file.cancelWriting();
        return false;
    }
    if (file.write(content) != content.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    QFile::setPermissions(path, OwnerOnly);
    return true;
}

bool read(const QString& path, QByteArray* content)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (file.permissions() & Others) {
        ZELCOR_LOG_WARNING << "File " << path << " was readable by others; made owner-only";
        file.setPermissions(OwnerOnly);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ZELCOR_LOG_ERROR << "Cannot read " << path << ": " << file.errorString();
        return false;
    }
    *content = file.readAll();
    return true;
}

bool makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, OwnerOnly | QFileDevice::ExeOwner);
}

} // namespace PrivateFile
} // namespace Utils
} // namespace Zelcor
