#pragma once
// Log records of the Windows layer go to the base library's logger like the program's own.

#include "qor/core/logging/apache_logger.h"

#define WINAPI_LOG(level) QOR_LOG(::Qor::Core::Logging::level, "AppLogger")
