#include "qor/core/file/owner_only_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor {
namespace Core {
namespace File {

namespace {

const mode_t OwnerReadWrite = S_IRUSR | S_IWUSR;

bool refuse(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool prepareOwnerOnlyFile(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    // Created with its final mode in one step: a file made first and restricted later could be
    // opened by someone else in between and read through that handle forever.
    const int created = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OwnerReadWrite);
    if (created >= 0) {
        ::close(created);
        return true;
    }
    if (errno != EEXIST)
        return refuse(
            error, QStringLiteral("%1 cannot be created: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status;
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return refuse(error, QStringLiteral("%1 is not a regular file").arg(path));
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return true;
    if (::chmod(name.constData(), OwnerReadWrite) != 0)
        return refuse(error,
            QStringLiteral("%1 cannot be made owner-only: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

bool makeOwnerOnlyFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path)
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace File
} // namespace Core
} // namespace Qor
