#pragma once
// One instance per user: a QApplication that finds an already running instance with the same
// identifier, hands it a message and lets the caller exit.
//
// The instances meet on a local socket in the user's runtime folder, open to the user only; a
// connection from another user is dropped. A socket left by an instance that died is taken over.

#include <QApplication>

class QLocalServer;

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

    // Hands message to the running instance; false when none took it within timeout ms in all.
    bool sendMessage(const QString& message, int timeout = 5000);

signals:
    void messageReceived(const QString& message);

private:
    void onNewConnection();

    QString m_Id;
    QLocalServer* m_Server = nullptr;
};
