#pragma once
// Captures the log records of the simulated service while it lives: the base library's records
// are mirrored to stderr (QOR_LOG_STDERR), and stderr goes to a file until the capture ends.

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

class LogCapture
{
public:
    // Call before the first log record of the process.
    static void mirrorLogToStderr();

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line written to stderr so far.
    QString text();
    // The records of the "ZelcorLogger" logger so far.
    QStringList records();

private:
    QTemporaryFile m_File;
    int m_Saved = -1;
};
