#pragma once
// FUNCTION_TRACE(): entry and exit records of the enclosing function at debug level;
// FUNCTION_TRACE(Qor::Core::Logging::LevelInfo) writes them at info level, for the steps a
// support log must show. The one way to trace a function's entry.

#include "Utils/app_logging.h"
#include "qor/core/logging/trace_scope.h"

namespace Utils {
namespace Logging {

constexpr int traceLevel(Qor::Core::Logging::Level level = Qor::Core::Logging::LevelDebug)
{
    return level;
}

} // namespace Logging
} // namespace Utils

#define FUNCTION_TRACE(...)                                                                                            \
    const Qor::Core::Logging::CTraceScope functionTrace(Utils::Logging::functionName(__PRETTY_FUNCTION__).constData(), \
        __FILE__, __LINE__, false, "AppLogger", Utils::Logging::traceLevel(__VA_ARGS__), 0)
