#pragma once
// One instance per user: a QApplication that finds an already running instance with the same
// identifier, hands it a message and lets the caller exit.
//
// The instances meet on a local socket in the user's runtime folder, open to the user only; a
// connection from another user is dropped. A socket left by an instance that died is taken over.
//
// With an instance lock file (in the data folder the instances share), the running instance also
// holds that lock and writes its socket's path beside it ("<lock>.socket"): a start with another
// runtime folder but the same data folder finds it there and hands over; when nobody answers
// there, sendMessage fails and the caller refuses to start. A lock left by a process that died
// is taken over.

#include <QApplication>

#include <memory>

class QLocalServer;
namespace Qor {
namespace Core {
namespace File {
class FileLock;
}
} // namespace Core
} // namespace Qor

class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another process of this user runs with the same identifier. Otherwise this
    // process becomes the running instance and receives the messages of later starts.
    bool isRunning();
    QString id() const;
    // The data folder's lock; set before isRunning.
    void setInstanceLockFile(const QString& path);

    // Hands message to the running instance; false when none took it within timeout ms in all.
    bool sendMessage(const QString& message, int timeout = 5000);

signals:
    void messageReceived(const QString& message);

private:
    void onNewConnection();

    // Takes the instance lock; false when another live process holds it (m_Target is then its socket).
    bool lockInstance();

    QString m_Id;
    QLocalServer* m_Server = nullptr;
    QString m_LockPath;
    std::unique_ptr<Qor::Core::File::FileLock> m_InstanceLock;
    QString m_Target; // the running instance's socket, when found through the lock
};
