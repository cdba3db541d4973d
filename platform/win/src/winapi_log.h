#pragma once
// Log records of the Windows layer go to the base library's logger like the program's own.

#include "qor/core/logging/apache_logger.h"

#define WINAPI_LOG_INFO QOR_LOG(Qor::Core::Logging::LevelInfo, "AppLogger")
#define WINAPI_LOG_WARNING QOR_LOG(Qor::Core::Logging::LevelWarning, "AppLogger")
#define WINAPI_LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "AppLogger")
