#pragma once
// Directory searches log under a logger of their own, so their records can be turned up alone.

#include "qor/core/logging/apache_logger.h"

#define SEARCH_LOG_INFO QOR_LOG(Qor::Core::Logging::LevelInfo, "ContactSearchLogger")
#define SEARCH_LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "ContactSearchLogger")
