#include "winapi/instance_mutex.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace WinApi {
namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_NAME = 123;

struct NamedMutex
{
    std::unique_ptr<QLockFile> lock;
    bool owned = false;
};

QString lockPath(const char* name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString safe = QString::fromUtf8(name);
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.{}-]")), QStringLiteral("_"));
    return QDir(folder).filePath(QStringLiteral("mutex-") + safe + QStringLiteral(".lock"));
}

} // namespace

HANDLE CreateMutexA(void*, bool initialOwner, const char* name)
{
    if (!name || !*name) {
        lastError = ERROR_INVALID_NAME;
        return nullptr;
    }
    auto* mutex = new NamedMutex;
    mutex->lock = std::make_unique<QLockFile>(lockPath(name));
    mutex->lock->setStaleLockTime(0);
    if (mutex->lock->tryLock(0)) {
        lastError = ERROR_SUCCESS;
        if (initialOwner)
            mutex->owned = true;
        else
            mutex->lock->unlock();
        return mutex;
    }
    if (mutex->lock->error() == QLockFile::LockFailedError) {
        lastError = ERROR_ALREADY_EXISTS;
        return mutex;
    }
    lastError = ERROR_ACCESS_DENIED;
    delete mutex;
    return nullptr;
}

bool ReleaseMutex(HANDLE handle)
{
    auto* mutex = static_cast<NamedMutex*>(handle);
    if (!mutex || !mutex->owned) {
        lastError = ERROR_INVALID_HANDLE;
        return false;
    }
    mutex->lock->unlock();
    mutex->owned = false;
    lastError = ERROR_SUCCESS;
    return true;
}

bool CloseHandle(HANDLE handle)
{
    auto* mutex = static_cast<NamedMutex*>(handle);
    if (!mutex) {
        lastError = ERROR_INVALID_HANDLE;
        return false;
    }
    delete mutex;
    lastError = ERROR_SUCCESS;
    return true;
}

DWORD GetLastError()
{
    return lastError;
}

} // namespace WinApi
