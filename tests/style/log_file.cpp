/*
 * Writes a logging configuration into a temporary folder, points the process-wide logger at it and
 * restarts it, then reads records back from a remembered byte offset. The folder has to be set
 * before the restart, and the destructor resets it because the logger's setting outlives this
 * object.
 */
#include "log_file.h"

#include "qor/core/logging/apache_logger.h"

#include <QDir>
#include <QFile>

using Qor::Core::Logging::ApacheLogger;

LogFile::LogFile(const QByteArray& levels)
{
    configure(levels);
}

LogFile::~LogFile()
{
    ApacheLogger::setDataFolder(QString());
}

void LogFile::configure(const QByteArray& levels)
{
    QFile file(QDir(m_Folder.path()).filePath(ApacheLogger::configurationFileName()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("[levels]\n" + levels);
    file.close();
    ApacheLogger::setDataFolder(m_Folder.path());
    ApacheLogger::ReStart();
    mark();
}

QByteArray LogFile::content() const
{
    QFile file(ApacheLogger::logFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void LogFile::mark()
{
    m_Mark = content().size();
}

QStringList LogFile::records(const QString& loggerName) const
{
    QStringList result;
    // The mark counts bytes, so the cut comes before decoding; an offset into the decoded text
    // would drift after non-ASCII characters.
    const QString text = QString::fromUtf8(content().mid(static_cast<int>(m_Mark)));
    const QString tag = QStringLiteral("[%1]").arg(loggerName);
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (loggerName.isEmpty() || line.contains(tag))
            result << line;
    }
    return result;
}

bool LogFile::contains(const QString& text, const QString& loggerName) const
{
    for (const QString& record : records(loggerName)) {
        if (record.contains(text))
            return true;
    }
    return false;
}
