#pragma once
// FUNCTION_TRACE(): entry and exit records of the enclosing function at debug level.

#include "Utils/app_logging.h"
#include "qor/core/logging/trace_scope.h"

#define FUNCTION_TRACE()                                                                                               \
    const Qor::Core::Logging::CTraceScope functionTrace(Utils::Logging::functionName(__PRETTY_FUNCTION__).constData(), \
        __FILE__, __LINE__, false, "AppLogger", Qor::Core::Logging::LevelDebug, 0)
