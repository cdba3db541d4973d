#pragma once
// One log record of the library, under its own logger name: ORSK_LOG_WARNING << "text";

#include "qor/core/logging/apache_logger.h"

#define ORSK_LOG_INFO QOR_LOG(Qor::Core::Logging::LevelInfo, "OrskLogger")
#define ORSK_LOG_WARNING QOR_LOG(Qor::Core::Logging::LevelWarning, "OrskLogger")
#define ORSK_LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "OrskLogger")
