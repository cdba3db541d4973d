#pragma once
// Collects what the process writes to stderr (where the log is mirrored) while it lives.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

namespace TestSupport {

class StderrCapture
{
public:
    // Mirrors the base library's records to stderr (QOR_LOG_STDERR); a capture does it as well,
    // but the log reads the setting once, so call it before the first record of the process.
    static void mirrorLogToStderr();

    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written since the capture began.
    QByteArray text();
    // The lines written so far by the logger of that name.
    QStringList records(const QString& loggerName);

private:
    QTemporaryFile m_File;
    int m_SavedStderr = -1;
};

} // namespace TestSupport
