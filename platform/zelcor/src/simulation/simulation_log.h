#pragma once
// One log record of the simulated service: SIMULATION_LOG(Warning, "Class::method") << "text";

#include "qor/core/logging/apache_logger.h"

#define SIMULATION_LOG(level, function)                                                                                \
    Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, function, Qor::Core::Logging::Level##level, "ZelcorLogger")   \
        .stream()
