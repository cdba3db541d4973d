#include "qor/core/file/file_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor {
namespace Core {
namespace File {

namespace {

const int RetryPauseMs = 10;

bool sameFile(int descriptor, const QByteArray& path)
{
    struct stat held = {};
    struct stat present = {};
    return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &present) == 0 && held.st_dev == present.st_dev
        && held.st_ino == present.st_ino;
}

} // namespace

FileLock::FileLock(QString path)
    : m_Path(std::move(path))
{ }

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::tryLock(int timeoutMs)
{
    if (isLocked())
        return true;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int result = attempt();
        if (result != 0)
            return result > 0;
        if (clock.elapsed() >= timeoutMs) {
            m_Error = Error::Held;
            m_ErrorString = QStringLiteral("held by another process");
            return false;
        }
        QThread::msleep(RetryPauseMs);
    }
}

int FileLock::attempt()
{
    const QByteArray path = QFile::encodeName(m_Path);
    const int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        m_Error = Error::Failed;
        m_ErrorString = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        if (reason == EWOULDBLOCK)
            return 0;
        m_Error = Error::Failed;
        m_ErrorString = QString::fromLocal8Bit(std::strerror(reason));
        return -1;
    }
    // The holder before may have removed the file between this open and this lock: a lock on a
    // removed file guards nothing, so the file now at the path is tried again.
    if (!sameFile(descriptor, path)) {
        ::close(descriptor);
        return 0;
    }
    m_Descriptor = descriptor;
    m_Error = Error::None;
    m_ErrorString.clear();
    return 1;
}

void FileLock::unlock()
{
    if (!isLocked())
        return;
    // Removed while still held, so no other start locks the file this one is about to let go.
    QFile::remove(m_Path);
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

} // namespace File
} // namespace Core
} // namespace Qor
