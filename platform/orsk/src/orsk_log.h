#pragma once
// One log record of the library, under its own logger name.

#include "qor/core/logging/apache_logger.h"

#define ORSK_LOG(level, function)                                                                                    \
    ::Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, function, ::Qor::Core::Logging::level, "OrskLogger")   \
        .stream()
