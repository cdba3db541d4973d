/*
 * Writes, reads and sets aside files that belong to their owner alone. write() replaces a file
 * through a temporary one, read() tightens loose permissions before reading, and setAside() moves
 * a damaged file out of the way so that a later write() can start afresh.
 */
#include "utils/credentials/private_file.h"

#include "zelcor_logging.h"

#include "qor/core/file/outside_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Zelcor {
namespace Utils {
namespace PrivateFile {

namespace {
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Tested as a mask in read(): mode 0644 leaves the two read bits and is corrected, while 0600
// leaves nothing.
const QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

bool write(const QString& path, const QByteArray& content, QString* error)
{
    // Something else in the file's place is left alone: a save would replace a pipe and write
    // through a link to whatever it points at, a device included.
    const QFileInfo existing(path);
    // exists() follows links and is false for a dangling one, hence the separate isSymLink() test.
    if ((existing.exists() || existing.isSymLink()) && !existing.isFile()) {
        *error = QStringLiteral("not a regular file");
        return false;
    }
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
    // Until commit() renames the temporary file, the old content stays in place; a short write or
    // failed commit leaves it there.
    if (file.write(content) != content.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    QFile::setPermissions(path, OwnerOnly);
    return true;
}

ReadResult read(const QString& path, qint64 maxBytes, QByteArray* content)
{
    const QFileInfo info(path);
    if (!info.exists())
        return ReadResult::Missing;
    // Limited to regular files, so the permissions of a folder or device at this path are not
    // changed.
    if (info.isFile() && (info.permissions() & Others)) {
        ZELCOR_LOG_WARNING << "File " << path << " was readable by others; made owner-only";
        QFile::setPermissions(path, OwnerOnly);
    }
    QString error;
    if (!Qor::Core::File::readOutsideFile(path, maxBytes, content, &error)) {
        ZELCOR_LOG_ERROR << "File refused: " << error;
        return ReadResult::Refused;
    }
    return ReadResult::Read;
}

bool setAside(const QString& path, const char* reason)
{
    // True here means there is nothing to preserve; a missing path ends here too.
    if (!QFileInfo(path).isFile()) {
        ZELCOR_LOG_WARNING << path << " " << reason << "; it is not a regular file and is left alone";
        return true;
    }
    const QString copy = Qor::Core::File::keepCorruptCopy(path);
    if (copy.isEmpty()) {
        ZELCOR_LOG_ERROR << path << " " << reason << " and cannot be copied aside; it is left untouched";
        return false;
    }
    // Removed only after the copy exists, so a failed copy cannot cost the content.
    QFile::remove(path);
    ZELCOR_LOG_WARNING << path << " " << reason << "; kept as " << copy;
    return true;
}

} // namespace PrivateFile
} // namespace Utils
} // namespace Zelcor
