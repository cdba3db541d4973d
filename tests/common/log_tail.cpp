/*
 * Keeps the size of the log file as a mark and, for each query, reads the file again and splits
 * what lies beyond the mark into lines. A file that cannot be opened counts as empty, so a mark
 * taken before the log exists is 0.
 */
#include "log_tail.h"

#include "qor/core/logging/apache_logger.h"

#include <QFile>

namespace TestSupport {

namespace {

QByteArray logContent()
{
    QFile file(Qor::Core::Logging::ApacheLogger::logFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void LogTail::mark()
{
    m_Mark = logContent().size();
}

QStringList LogTail::records(const QString& loggerName) const
{
    // The mark counts bytes, so the cut comes before decoding: with a mark of 100, a file of 130
    // bytes gives its last 30, and one of 40 bytes gives all 40.
    const QByteArray content = logContent();
    // A rotated log starts again from the beginning.
    const QByteArray fresh = content.size() >= m_Mark ? content.mid(static_cast<int>(m_Mark)) : content;
    // With the brackets, a logger named "net" does not match a record tagged "[network]".
    const QString tag = QStringLiteral("[%1]").arg(loggerName);
    QStringList result;
    for (const QString& line : QString::fromUtf8(fresh).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (loggerName.isEmpty() || line.contains(tag))
            result << line;
    }
    return result;
}

bool LogTail::contains(const QString& text, const QString& loggerName) const
{
    for (const QString& record : records(loggerName)) {
        if (record.contains(text))
            return true;
    }
    return false;
}

bool LogTail::hasRecordEndingWith(const QString& text) const
{
    for (const QString& record : records()) {
        if (record.endsWith(text))
            return true;
    }
    return false;
}

} // namespace TestSupport
