#pragma once
// Points the base library's log at a fresh folder for one test program and reads its records.

#include "log_tail.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace TestSupport {

class LogFile : public LogTail
{
public:
    // levels: the [levels] section of the logging configuration.
    explicit LogFile(const QByteArray& levels = "default = ALL\n");
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Writes a new logging configuration, makes the log read it again and marks.
    void configure(const QByteArray& levels);

private:
    QTemporaryDir m_Folder;
};

} // namespace TestSupport
