#include "qor/core/logging/apache_logger.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

#include <cstdio>

namespace Qor {
namespace Core {
namespace Logging {

Logger& Logger::operator<<(const char* text) { m_Text += QString::fromUtf8(text); return *this; }
Logger& Logger::operator<<(const QString& text) { m_Text += text; return *this; }
Logger& Logger::operator<<(const QByteArray& bytes) { m_Text += QString::fromUtf8(bytes); return *this; }
Logger& Logger::operator<<(const QStringList& list) { m_Text += list.join(QStringLiteral(", ")); return *this; }
Logger& Logger::operator<<(const QUrl& url) { m_Text += url.toString(); return *this; }
Logger& Logger::operator<<(QChar c) { m_Text += c; return *this; }
Logger& Logger::operator<<(char c) { m_Text += QLatin1Char(c); return *this; }
Logger& Logger::operator<<(bool value) { m_Text += value ? QStringLiteral("true") : QStringLiteral("false"); return *this; }
Logger& Logger::operator<<(short value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(unsigned short value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(int value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(unsigned int value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(long value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(unsigned long value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(long long value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(unsigned long long value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(double value) { m_Text += QString::number(value); return *this; }
Logger& Logger::operator<<(const void* pointer)
{
    m_Text += QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(pointer), 16);
    return *this;
}

ApacheLogger::ApacheLogger(const char* file, int line, const char* function, Level level, const char* loggerName)
    : m_File(QString::fromUtf8(file)), m_Line(line), m_Function(QString::fromUtf8(function)), m_Level(level),
      m_LoggerName(QString::fromUtf8(loggerName))
{
}

ApacheLogger::~ApacheLogger()
{
    // Placeholder sink until the rotating file sink exists.
    const QByteArray line = QStringLiteral("%1 [%2] %3:%4 %5 - %6\n")
                                .arg(m_Level).arg(m_LoggerName, m_File).arg(m_Line).arg(m_Function, m_Stream.text())
                                .toUtf8();
    std::fputs(line.constData(), stderr);
}

} // namespace Logging
} // namespace Core
} // namespace Qor
