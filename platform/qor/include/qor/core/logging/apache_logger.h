#pragma once
// One log record of the base library: built at the start of a statement, filled with <<,
// written whole when it is destroyed at the end of the statement.

#include <QtGlobal>
#include <QString>

class QByteArray;
class QStringList;
class QUrl;

namespace Qor {
namespace Core {
namespace Logging {

using Level = quint16;
enum : Level { LevelOther = 0, LevelDebug = 1, LevelInfo = 2, LevelWarning = 3, LevelError = 4, LevelFatal = 5 };

// The text of one record, appended in the order written.
class Logger
{
public:
    Logger& operator<<(const char* text);
    Logger& operator<<(const QString& text);
    Logger& operator<<(const QByteArray& bytes);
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
