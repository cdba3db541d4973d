#pragma once
// Runs the log-upload script in a process of its own and reports how it ended. The dialog hands
// over the program, its arguments and the values meant for the script's environment (secrets
// never go onto a command line, where other local processes could read them), and hears back the
// exit code and the output, or that the process could not run.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace QML {

struct LogsUploadCommand
{
    QString program;
    QStringList arguments;
    // Added to the process's environment; the upload password travels this way.
    QHash<QString, QString> environment;
};

class LogsUploadRunner : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const LogsUploadCommand& command) = 0;
    virtual bool isRunning() const = 0;

signals:
    void runningChanged();
    // The process could not be started or broke off; no exit code follows.
    void failed(const QString& reason);
    void finished(int exitCode, const QString& output);
};

// The upload script needs the Windows shell on the meeting room's PC; elsewhere every start is
// answered, on the next turn of the event loop, with a failure saying so.
class UnavailableLogsUploadRunner : public LogsUploadRunner
{
    Q_OBJECT
public:
    using LogsUploadRunner::LogsUploadRunner;

    void start(const LogsUploadCommand& command) override;
    bool isRunning() const override { return false; }
};

} // namespace QML
