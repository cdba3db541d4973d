/*
 * Sends the stderr descriptor into a temporary file while an object lives and restores the saved
 * descriptor at the end, so output that bypasses the C stream is caught too.
 */
#include "log_capture.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

void LogCapture::mirrorLogToStderr()
{
    qputenv("QOR_LOG_STDERR", "1");
}

LogCapture::LogCapture()
{
    if (!m_File.open())
        return;
    // Text buffered before the switch belongs to the old target.
    std::fflush(stderr);
    m_Saved = ::dup(STDERR_FILENO);
    ::dup2(m_File.handle(), STDERR_FILENO);
}

LogCapture::~LogCapture()
{
    if (m_Saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_Saved, STDERR_FILENO);
    ::close(m_Saved);
}

QString LogCapture::text()
{
    std::fflush(stderr);
    QFile file(m_File.fileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList LogCapture::records()
{
    QStringList result;
    for (const QString& line : text().split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("[ZelcorLogger]")))
            result << line;
    }
    return result;
}
