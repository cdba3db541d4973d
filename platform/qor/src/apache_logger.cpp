/*
 * Builds log records and passes them on to one shared sink. Each `<<` appends its value as text to
 * a Logger; the ApacheLogger that owns this Logger hands the text to LogSink::instance() when it
 * is destroyed, so a record made as a temporary goes out at the end of its statement. The static
 * functions reach the same sink for thresholds, the data folder and stopping or restarting, so a
 * change made through one of them concerns the whole process, not one logger object.
 */
#include "qor/core/logging/apache_logger.h"

#include "log_sink.h"
#include "qor/bytes.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QUrl>

namespace Qor {
namespace Core {
namespace Logging {

// The bytes are read as UTF-8; a null pointer adds nothing, because QString::fromUtf8 turns it
// into a null string.
Logger& Logger::operator<<(const char* text)
{
    m_Text += QString::fromUtf8(text);
    return *this;
}
Logger& Logger::operator<<(const QString& text)
{
    m_Text += text;
    return *this;
}
Logger& Logger::operator<<(const QByteArray& bytes)
{
    m_Text += QString::fromUtf8(bytes);
    return *this;
}
Logger& Logger::operator<<(const Qor::Bytes& bytes)
{
    m_Text += bytes.toQString();
    return *this;
}
Logger& Logger::operator<<(const QStringList& list)
{
    m_Text += list.join(QStringLiteral(", "));
    return *this;
}
Logger& Logger::operator<<(const QUrl& url)
{
    m_Text += url.toString();
    return *this;
}
Logger& Logger::operator<<(QChar c)
{
    m_Text += c;
    return *this;
}
// A single char is taken as Latin-1, so the bytes of a multi-byte UTF-8 character must be streamed
// as one string: 0xC3 sent alone becomes a character of its own.
Logger& Logger::operator<<(char c)
{
    m_Text += QLatin1Char(c);
    return *this;
}
Logger& Logger::operator<<(bool value)
{
    m_Text += value ? QStringLiteral("true") : QStringLiteral("false");
    return *this;
}
Logger& Logger::operator<<(short value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned short value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(int value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned int value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(long long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned long long value)
{
    m_Text += QString::number(value);
    return *this;
}
// QString::number uses six significant digits by default: 1234567.0 is logged as "1.23457e+06".
Logger& Logger::operator<<(double value)
{
    m_Text += QString::number(value);
    return *this;
}
// Without this overload an object pointer would convert to bool and be logged as "true".
Logger& Logger::operator<<(const void* pointer)
{
    m_Text += QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(pointer), 16);
    return *this;
}

// The C strings are copied into QStrings, so the caller's buffers need to last only until the
// constructor returns.
ApacheLogger::ApacheLogger(const char* file, int line, const char* function, Level level, const char* loggerName)
    : m_File(QString::fromUtf8(file))
    , m_Line(line)
    , m_Function(QString::fromUtf8(function))
    , m_Level(level)
    , m_LoggerName(QString::fromUtf8(loggerName))
{ }

// No threshold is tested here or while streaming: the text is already built when the level and
// logger name reach the sink. Callers with costly text can ask isEnabled() first.
ApacheLogger::~ApacheLogger()
{
    LogSink::instance().write(m_File, m_Line, m_Function, m_Level, m_LoggerName, m_Stream.text());
}

int thresholdOfLevel(Level level)
{
    switch (level) {
    case LevelDebug:
        return ThresholdDebug;
    case LevelInfo:
        return ThresholdInfo;
    case LevelWarning:
        return ThresholdWarning;
    case LevelError:
        return ThresholdError;
    case LevelFatal:
        return ThresholdFatal;
    // LevelOther ranks below debug: its 5000 meets a threshold of TRACE or ALL but not DEBUG
    // (10000).
    default:
        return ThresholdTrace;
    }
}

int ApacheLogger::getLevel(const QString& loggerName)
{
    return LogSink::instance().threshold(loggerName);
}

// With a logger set to INFO (20000), a warning (30000) passes and a debug record (10000) does not.
// OFF is INT_MAX, which no level reaches, so the answer is also false while logging is stopped.
bool ApacheLogger::isEnabled(const QString& loggerName, Level level)
{
    return thresholdOfLevel(level) >= getLevel(loggerName);
}

bool ApacheLogger::Stop()
{
    return LogSink::instance().stop();
}
void ApacheLogger::ReStart()
{
    LogSink::instance().restart();
}
bool ApacheLogger::isStarted()
{
    return LogSink::instance().isStarted();
}
bool ApacheLogger::clearLogs(bool restart)
{
    return LogSink::instance().clearLogs(restart);
}

bool ApacheLogger::CopyLogConfiguration(const QString& fromFolder, const QString& toFolder)
{
    return LogSink::instance().copyConfiguration(fromFolder, toFolder);
}

void ApacheLogger::setDataFolder(const QString& folder)
{
    LogSink::instance().setDataFolder(folder);
}
QString ApacheLogger::dataFolder()
{
    return LogSink::instance().dataFolder();
}
// Worked out from the data folder on each call, so the result follows setDataFolder(); a path kept
// by a caller does not.
QString ApacheLogger::logFolder()
{
    return QDir(dataFolder()).filePath(QStringLiteral("logs"));
}
QString ApacheLogger::logFilePath()
{
    return QDir(logFolder()).filePath(LogSink::logFileName());
}

QString ApacheLogger::configurationFilePath()
{
    return QDir(dataFolder()).filePath(LogSink::configurationFileName());
}

QString ApacheLogger::configurationFileName()
{
    return LogSink::configurationFileName();
}
void ApacheLogger::setMirrorToStderr(bool mirror)
{
    LogSink::instance().setMirror(mirror);
}
bool ApacheLogger::mirrorsToStderr()
{
    return LogSink::instance().mirror();
}

} // namespace Logging
} // namespace Core
} // namespace Qor
