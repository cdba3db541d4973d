#pragma once
// One log record of the simulated service: SIMULATION_LOG(Warning) << "text";

#include "qor/core/logging/apache_logger.h"

#define SIMULATION_LOG(level) QOR_LOG(::Qor::Core::Logging::Level##level, "ZelcorLogger")
