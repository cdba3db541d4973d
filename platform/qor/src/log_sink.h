#pragma once
// The one writer of log records: level filtering, the rotating log file and the stderr mirror.
// Every member takes the one mutex, so a record reaches the file whole from any thread.

#include "log_configuration.h"

#include "qor/core/logging/apache_logger.h"

#include <QFile>
#include <QMutex>
#include <QString>

namespace Qor {
namespace Core {
namespace Logging {

class LogSink
{
public:
    static LogSink& instance();

    void write(const QString& file, int line, const QString& function, Level level, const QString& loggerName,
        const QString& text);

    int threshold(const QString& loggerName);
    bool stop();
    void restart();
    bool isStarted();
    bool clearLogs(bool restart);
    bool copyConfiguration(const QString& fromFolder, const QString& toFolder);

    void setDataFolder(const QString& folder);
    QString dataFolder();
    void setMirror(bool mirror);
    bool mirror();

    static const QString& logFileName();
    static const QString& configurationFileName();

private:
    LogSink() = default;

    QString dataFolderLocked();
    void ensureConfigurationLocked();
    bool ensureFileLocked();
    void rotateLocked();
    void closeFileLocked();
    void emitLocked(const QByteArray& line);
    bool mirrorLocked();
    static QByteArray formatLine(const QString& file, int line, const QString& function, Level level,
        const QString& loggerName, const QString& text);

    QMutex m_Mutex;
    QString m_DataFolder; // as set; empty for the default
    QString m_ResolvedFolder; // the folder in use, resolved on first need
    bool m_Started = true;
    bool m_ConfigurationLoaded = false;
    LogConfiguration m_Configuration;
    QFile m_File;
    bool m_FileFailed = false;
    int m_Mirror = -1; // -1: not decided yet
};

} // namespace Logging
} // namespace Core
} // namespace Qor
