#pragma once
// A function trace: one record when the scope is entered and one when it is left, by any exit.

#include "qor/core/logging/apache_logger.h"

#include <QByteArray>
#include <QElapsedTimer>

namespace Qor {
namespace Core {
namespace Logging {

class CTraceScope
{
public:
    // function: "Class::method"; level: the level of both records (1 debug, 2 info);
    // timed: the leaving record carries the milliseconds spent; reserved: pass 0.
    CTraceScope(
        const char* function, const char* file, int line, bool timed, const char* loggerName, int level, int reserved);
    // The short form: info level, no source position.
    explicit CTraceScope(const char* function, const char* loggerName = "AppLogger");
    ~CTraceScope();
    CTraceScope(const CTraceScope&) = delete;
    CTraceScope& operator=(const CTraceScope&) = delete;

private:
    QByteArray m_Function;
    QByteArray m_File;
    int m_Line;
    bool m_Timed;
    QByteArray m_LoggerName;
    Level m_Level;
    QElapsedTimer m_Timer;
};

} // namespace Logging
} // namespace Core

// Some callers name the trace Qor::Logging::CTraceScope.
namespace Logging = Core::Logging;

} // namespace Qor
