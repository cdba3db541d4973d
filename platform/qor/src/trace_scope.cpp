/*
 * Logs one record when a scope is entered and another when it is left, the second with the elapsed
 * milliseconds if timing was asked for.
 */
#include "qor/core/logging/trace_scope.h"

namespace Qor {
namespace Core {
namespace Logging {

// The level is clamped before the cast: -1 becomes 0, and a number above LevelFatal becomes
// LevelFatal.
CTraceScope::CTraceScope(
    const char* function, const char* file, int line, bool timed, const char* loggerName, int level, int reserved)
    : m_Function(function)
    , m_File(file)
    , m_Line(line)
    , m_Timed(timed)
    , m_LoggerName(loggerName)
    , m_Level(static_cast<Level>(qBound(0, level, int(LevelFatal))))
{
    Q_UNUSED(reserved)
    if (m_Timed)
        m_Timer.start();
    ApacheLogger(m_File.constData(), m_Line, m_Function.constData(), m_Level, m_LoggerName.constData()).stream()
        << "Entering " << m_Function;
}

CTraceScope::CTraceScope(const char* function, const char* loggerName)
    : CTraceScope(function, "", 0, false, loggerName, LevelInfo, 0)
{ }

CTraceScope::~CTraceScope()
{
    // A named record, so the optional time joins the same line.
    ApacheLogger record(m_File.constData(), m_Line, m_Function.constData(), m_Level, m_LoggerName.constData());
    record.stream() << "Leaving " << m_Function;
    if (m_Timed)
        record.stream() << " after " << m_Timer.elapsed() << " ms";
}

} // namespace Logging
} // namespace Core
} // namespace Qor
