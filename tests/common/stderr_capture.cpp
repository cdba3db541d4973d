/*
 * Sends the process's standard error to a temporary file while the object lives, by swapping the
 * file descriptor itself.
 */
#include "stderr_capture.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace TestSupport {

void StderrCapture::mirrorLogToStderr()
{
    qputenv("QOR_LOG_STDERR", "1");
}

StderrCapture::StderrCapture()
{
    mirrorLogToStderr();
    if (!m_File.open())
        return;
    // Text buffered earlier must leave for the old target first, or it would land in the capture.
    std::fflush(stderr);
    m_SavedStderr = ::dup(STDERR_FILENO);
    ::dup2(m_File.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    if (m_SavedStderr < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_SavedStderr, STDERR_FILENO);
    ::close(m_SavedStderr);
}

QByteArray StderrCapture::text()
{
    std::fflush(stderr);
    // A second handle, because reading through m_File would move the file position that standard
    // error writes at.
    QFile reader(m_File.fileName());
    return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
}

QStringList StderrCapture::records(const QString& loggerName)
{
    QStringList result;
    // The brackets make the match exact: "net" finds "[net]" but not "[net.http]".
    const QString tag = QStringLiteral("[%1]").arg(loggerName);
    for (const QString& line : QString::fromUtf8(text()).split(QLatin1Char('\n'))) {
        if (line.contains(tag))
            result << line;
    }
    return result;
}

} // namespace TestSupport
