#include "winapi/instance_mutex.h"

#include "qor/core/file/file_lock.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <memory>

namespace WinApi {
namespace {

struct NamedMutex
{
    std::unique_ptr<Qor::Core::File::FileLock> lock;
    bool owned = false;
};

// Open handles, so that a stale or foreign pointer is answered with ERROR_INVALID_HANDLE
// instead of being dereferenced.
QMutex handlesLock;
QSet<NamedMutex*>& openHandles()
{
    static QSet<NamedMutex*> handles;
    return handles;
}

bool isOpen(NamedMutex* mutex)
{
    QMutexLocker locker(&handlesLock);
    return mutex && openHandles().contains(mutex);
}

// One file per name: characters that are not safe in a file name are written as %XX of their
// UTF-8 bytes, so two different names never share a file.
QString lockPath(const char* name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString safe;
    for (const char c : QByteArray(name)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '.'
            || u == '-' || u == '{' || u == '}')
            safe += QLatin1Char(c);
        else
            safe += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    return QDir(folder).filePath(QStringLiteral("mutex-") + safe + QStringLiteral(".lock"));
}

} // namespace

HANDLE CreateMutexA(void*, bool initialOwner, const char* name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    auto mutex = std::make_unique<NamedMutex>();
    // Only a live process holds the name: the lock of one that died is free.
    mutex->lock = std::make_unique<Qor::Core::File::FileLock>(lockPath(name));

    DWORD result = ERROR_SUCCESS;
    if (mutex->lock->tryLock(0)) {
        if (initialOwner)
            mutex->owned = true;
        else
            mutex->lock->unlock();
    } else if (mutex->lock->error() == Qor::Core::File::FileLock::Error::Held) {
        result = ERROR_ALREADY_EXISTS;
    } else {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }

    QMutexLocker locker(&handlesLock);
    openHandles().insert(mutex.get());
    SetLastError(result);
    return mutex.release();
}

bool ReleaseMutex(HANDLE handle)
{
    auto* mutex = static_cast<NamedMutex*>(handle);
    if (!isOpen(mutex)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (!mutex->owned) {
        SetLastError(ERROR_NOT_OWNER);
        return false;
    }
    mutex->lock->unlock();
    mutex->owned = false;
    SetLastError(ERROR_SUCCESS);
    return true;
}

bool CloseHandle(HANDLE handle)
{
    auto* mutex = static_cast<NamedMutex*>(handle);
    {
        QMutexLocker locker(&handlesLock);
        if (!mutex || !openHandles().remove(mutex)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
    }
    delete mutex;
    SetLastError(ERROR_SUCCESS);
    return true;
}

} // namespace WinApi
