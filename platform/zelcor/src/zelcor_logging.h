#pragma once
// Log records of the core library: written through the base library's logger under "ZelcorLogger".

#include "qor/core/logging/apache_logger.h"

#define ZELCOR_LOG_DEBUG QOR_LOG(Qor::Core::Logging::LevelDebug, "ZelcorLogger")
#define ZELCOR_LOG_INFO QOR_LOG(Qor::Core::Logging::LevelInfo, "ZelcorLogger")
#define ZELCOR_LOG_WARNING QOR_LOG(Qor::Core::Logging::LevelWarning, "ZelcorLogger")
#define ZELCOR_LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "ZelcorLogger")
