/*
 * Sets the immutable flag on a folder and its files through the Linux file-flag ioctls when the
 * object is made, and clears it again in the destructor.
 */
#include "refusing_folder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool setImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first, so that only the immutable bit changes and the others are
    // kept.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

RefusingFolder::RefusingFolder(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        paths << dir.filePath(name);
    paths << dir.absolutePath();
    m_Refusing = true;
    for (const QString& path : qAsConst(paths)) {
        if (!setImmutable(path, true)) {
            // Stops at the first failure; the paths marked so far are in m_Marked, and the
            // destructor clears them.
            m_Refusing = false;
            break;
        }
        m_Marked << path;
    }
}

RefusingFolder::~RefusingFolder()
{
    for (const QString& path : qAsConst(m_Marked))
        setImmutable(path, false);
}
