#pragma once
// One log record of the base library: built at the start of a statement, filled with <<,
// written whole when it is destroyed at the end of the statement.
//
// Records go to "<data folder>/logs/qor.log", rotated by size into qor.log.1 ... qor.log.N.
// The data folder is the writable application data folder until setDataFolder() or
// CopyLogConfiguration() names another one. Which records are kept is decided per logger name
// by the logging configuration "<data folder>/qor_logging.ini":
//
//   [levels]
//   default = DEBUG          ; loggers not listed below
//   QmlLogger = INFO         ; ALL, TRACE, DEBUG, INFO, WARN, ERROR, FATAL, OFF or a number
//   [rotation]
//   maxFileSize = 5242880    ; bytes of one file before it is rotated
//   maxFiles = 5             ; rotated files kept beside the current one
//
// Records are mirrored to stderr when setMirrorToStderr(true) was called or, until then, when
// the environment variable QOR_LOG_STDERR is "1".

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <climits>

class QStringList;
class QUrl;

namespace Qor {

class Bytes;

namespace Core {
namespace Logging {

using Level = quint16;
enum : Level { LevelOther = 0, LevelDebug = 1, LevelInfo = 2, LevelWarning = 3, LevelError = 4, LevelFatal = 5 };

// Configured thresholds, as getLevel() returns them. A record of level L is kept when the
// threshold of its level (LevelOther 5000, LevelDebug 10000, ... LevelFatal 50000) is at least
// the threshold configured for its logger name.
enum Threshold : int {
    ThresholdAll = INT_MIN,
    ThresholdTrace = 5000,
    ThresholdDebug = 10000,
    ThresholdInfo = 20000,
    ThresholdWarning = 30000,
    ThresholdError = 40000,
    ThresholdFatal = 50000,
    ThresholdOff = INT_MAX
};

// The threshold value of a record level (levels above 5 count as LevelOther).
int thresholdOfLevel(Level level);

// "bool QML::Window::loadQML(const QUrl&, bool)" -> "Window::loadQML": class and method.
QByteArray functionName(const char* prettyFunction);

// The text of one record, appended in the order written.
class Logger
{
public:
    Logger& operator<<(const char* text);
    Logger& operator<<(const QString& text);
    Logger& operator<<(const QByteArray& bytes);
    Logger& operator<<(const Qor::Bytes& bytes);
    Logger& operator<<(const QStringList& list);
    Logger& operator<<(const QUrl& url);
    Logger& operator<<(QChar c);
    Logger& operator<<(char c);
    Logger& operator<<(bool value);
    Logger& operator<<(short value);
    Logger& operator<<(unsigned short value);
    Logger& operator<<(int value);
    Logger& operator<<(unsigned int value);
    Logger& operator<<(long value);
    Logger& operator<<(unsigned long value);
    Logger& operator<<(long long value);
    Logger& operator<<(unsigned long long value);
    Logger& operator<<(double value);
    Logger& operator<<(const void* pointer);

    const QString& text() const { return m_Text; }

private:
    QString m_Text;
};

class ApacheLogger
{
public:
    ApacheLogger(const char* file, int line, const char* function, Level level, const char* loggerName);
    ~ApacheLogger();
    ApacheLogger(const ApacheLogger&) = delete;
    ApacheLogger& operator=(const ApacheLogger&) = delete;

    Logger& stream() { return m_Stream; }

    // The threshold configured for a logger name (the "default" entry for names not listed);
    // ThresholdOff while basic logging is stopped.
    static int getLevel(const QString& loggerName);
    // Whether a record of this level and logger name would be written now.
    static bool isEnabled(const QString& loggerName, Level level);

    // Ends basic logging: later records are dropped and the log file is closed. True once
    // logging is off.
    static bool Stop();
    // Resumes basic logging, reading the logging configuration again.
    static void ReStart();
    static bool isStarted();

    // Deletes the log file and its rotated files. With restart true logging goes on into a fresh
    // file; with false it stays stopped. False when a file could not be removed.
    static bool clearLogs(bool restart);

    // Copies the logging configuration file from one folder to another unless the destination
    // has one already (a configuration edited there is kept). The destination becomes the data
    // folder of the log. True when the destination holds a configuration afterwards.
    static bool CopyLogConfiguration(const QString& fromFolder, const QString& toFolder);

    // The folder below which "logs" and the configuration file lie. An empty path goes back to
    // the writable application data folder.
    static void setDataFolder(const QString& folder);
    static QString dataFolder();
    static QString logFolder();
    static QString logFilePath();
    static QString configurationFilePath();
    static QString configurationFileName();

    static void setMirrorToStderr(bool mirror);
    static bool mirrorsToStderr();

private:
    QString m_File;
    int m_Line;
    QString m_Function;
    Level m_Level;
    QString m_LoggerName;
    Logger m_Stream;
};

} // namespace Logging
} // namespace Core
} // namespace Qor

// QOR_LOG(level, loggerName) << "text";  one record of the calling function ("Class::method"),
// written at the end of the statement. Every library names its logger in a one-line wrapper.
#define QOR_LOG(level, loggerName)                                                                                     \
    ::Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__,                                                             \
        ::Qor::Core::Logging::functionName(__PRETTY_FUNCTION__).constData(), (level), (loggerName))                    \
        .stream()
