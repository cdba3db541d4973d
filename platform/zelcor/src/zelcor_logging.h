#pragma once
// Log records of the core library: written through the base library's logger under "ZelcorLogger".

#include "qor/core/logging/apache_logger.h"

#define ZELCOR_LOG(level, function)                                                                                    \
    Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, (function), (level), "ZelcorLogger").stream()

#define ZELCOR_LOG_DEBUG(function) ZELCOR_LOG(Qor::Core::Logging::LevelDebug, function)
#define ZELCOR_LOG_INFO(function) ZELCOR_LOG(Qor::Core::Logging::LevelInfo, function)
#define ZELCOR_LOG_WARNING(function) ZELCOR_LOG(Qor::Core::Logging::LevelWarning, function)
#define ZELCOR_LOG_ERROR(function) ZELCOR_LOG(Qor::Core::Logging::LevelError, function)
