#pragma once
// Crash reporting: names the crash-reporting program and installs the exception handler.

#include <QObject>
#include <QStringList>

namespace Zelcor {
namespace Utils {
namespace CrashHandling {

class CrashReporter : public QObject
{
    Q_OBJECT
public:
    explicit CrashReporter(QObject* parent = nullptr);

    void setCrashReporterExe(const QString& path) { m_ReporterExe = path; }
    void setRestartOptions(const QString& program, const QStringList& arguments);
    void setBuildVersion(const QString& version) { m_BuildVersion = version; }
    // False when no exception handler could be installed.
    bool installExceptionHandler(const QString& crashService, const QString& pipeName);

    QString crashReporterExe() const { return m_ReporterExe; }
    QString buildVersion() const { return m_BuildVersion; }
    QString restartProgram() const { return m_RestartProgram; }
    QStringList restartArguments() const { return m_RestartArguments; }

private:
    QString m_ReporterExe;
    QString m_BuildVersion;
    QString m_RestartProgram;
    QStringList m_RestartArguments;
};

} // namespace CrashHandling
} // namespace Utils
} // namespace Zelcor
