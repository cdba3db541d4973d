/*
 * Starts the program as a child process inside a temporary folder tree and gathers what it prints.
 * VelmoraFolders makes the tree and an environment pointing at it; VelmoraRun launches the process
 * with that environment on construction and ends it on destruction. Both wait methods read output
 * through log(), which accumulates it, so text read during one wait can still be found by a later
 * one. The folders must outlive the run, because the tree is deleted with them.
 */
#include "velmora_run.h"
#include "kelo_build_paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

VelmoraFolders::VelmoraFolders()
{
    for (const char* folder : { "home", "config", "data", "cache", "runtime" })
        QDir(m_Root.path()).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(
        m_Root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment VelmoraFolders::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_Root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_Root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_Root.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_Root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QOR_LOG_STDERR"), QStringLiteral("1"));
    environment.remove(QStringLiteral("ZELCOR_RUN_MODE"));
    return environment;
}

QString VelmoraFolders::dataFolder() const
{
    return m_Root.filePath(QStringLiteral("data/Velmora"));
}

VelmoraRun::VelmoraRun(const QProcessEnvironment& environment, const QStringList& arguments)
    : VelmoraRun(QStringLiteral(KELO_VELMORA_BINARY), environment, arguments)
{ }

VelmoraRun::VelmoraRun(const QString& program, const QProcessEnvironment& environment, const QStringList& arguments)
{
    m_Process.setProcessEnvironment(environment);
    m_Process.setProcessChannelMode(QProcess::MergedChannels);
    m_Process.start(program, arguments);
    m_Started = m_Process.waitForStarted(10000);
}

VelmoraRun::~VelmoraRun()
{
    if (m_Process.state() == QProcess::NotRunning)
        return;
    m_Process.terminate();
    // A child that ignores the polite request for five seconds is killed, so no process outlives
    // its test.
    if (!m_Process.waitForFinished(5000)) {
        m_Process.kill();
        m_Process.waitForFinished(5000);
    }
}

QString VelmoraRun::log()
{
    // readAll() empties the process's buffer, so the bytes are kept here. Decoding the whole array
    // each time keeps a UTF-8 character split between two reads intact.
    m_Output += m_Process.readAll();
    return QString::fromUtf8(m_Output);
}

bool VelmoraRun::waitForLog(const QString& text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!log().contains(text)) {
        // The last lines may arrive between the check above and the process's end, so the log is
        // read once more.
        if (m_Process.state() == QProcess::NotRunning || deadline.hasExpired())
            return log().contains(text);
        m_Process.waitForReadyRead(50);
    }
    return true;
}

bool VelmoraRun::waitForFinished(int timeoutMs)
{
    // QProcess::waitForFinished() returns false for a process that has already ended, hence the
    // state check first.
    const bool finished = m_Process.state() == QProcess::NotRunning || m_Process.waitForFinished(timeoutMs);
    log();
    return finished;
}
