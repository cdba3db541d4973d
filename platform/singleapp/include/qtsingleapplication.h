#pragma once
// One instance per user: a QApplication that finds an already running instance with the same
// identifier, hands it a message and lets the caller exit.

#include <QApplication>

class QLocalServer;

class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another process of this user runs with the same identifier.
    bool isRunning();
    QString id() const;

    // Hands message to the running instance; false when none answered within timeout ms.
    bool sendMessage(const QString& message, int timeout = 5000);

signals:
    void messageReceived(const QString& message);

private:
    QString m_Id;
    QLocalServer* m_Server = nullptr;
};
