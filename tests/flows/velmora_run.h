#pragma once
// Runs the built program headless in folders of its own and collects its log (stderr).

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class VelmoraFolders
{
public:
    VelmoraFolders();

    // HOME, XDG folders, offscreen platform and the log mirrored to stderr.
    QProcessEnvironment environment() const;
    QString dataFolder() const;
    QString path() const { return m_Root.path(); }

private:
    QTemporaryDir m_Root;
};

class VelmoraRun
{
public:
    VelmoraRun(const QProcessEnvironment& environment, const QStringList& arguments);
    // Another copy of the program, an installed one say.
    VelmoraRun(const QString& program, const QProcessEnvironment& environment, const QStringList& arguments);
    ~VelmoraRun();

    bool started() const { return m_Started; }
    // Waits until the log holds text (or the process ended).
    bool waitForLog(const QString& text, int timeoutMs = 30000);
    // Waits for the end; false when it still runs after timeoutMs.
    bool waitForFinished(int timeoutMs = 30000);
    bool isRunning() const { return m_Process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_Process.processId(); }
    int exitCode() const { return m_Process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return m_Process.exitStatus(); }
    QString log();

private:
    QProcess m_Process;
    QByteArray m_Output;
    bool m_Started = false;
};
