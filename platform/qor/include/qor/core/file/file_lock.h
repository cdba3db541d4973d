#pragma once
// An exclusive lock on a file, held through an open descriptor: the system lets it go when the
// process ends, however it ends, so a lock left by a process that died never blocks. Unlike
// QLockFile it writes nothing and never syncs the file to disk, which on a busy disk held the
// program's start for tens of milliseconds.

#include <QString>

namespace Qor {
namespace Core {
namespace File {

class FileLock
{
public:
    enum class Error { None, Held, Failed };

    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Makes the file when missing and takes the lock, trying for up to timeoutMs (0: once). False
    // when another holder keeps it (Held) or the file cannot be made or locked (Failed).
    bool tryLock(int timeoutMs = 0);
    bool isLocked() const { return m_Descriptor >= 0; }
    // Removes the file and lets go of the lock.
    void unlock();

    Error error() const { return m_Error; }
    QString errorString() const { return m_ErrorString; }

private:
    // One attempt: 1 locked, 0 held elsewhere or the file replaced meanwhile, -1 failed.
    int attempt();

    QString m_Path;
    int m_Descriptor = -1;
    Error m_Error = Error::None;
    QString m_ErrorString;
};

} // namespace File
} // namespace Core
} // namespace Qor
