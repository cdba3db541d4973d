#pragma once
// One log record of the simulated service: SIMULATION_LOG_WARNING << "text";

#include "qor/core/logging/apache_logger.h"

#define SIMULATION_LOG_INFO QOR_LOG(Qor::Core::Logging::LevelInfo, "ZelcorLogger")
#define SIMULATION_LOG_WARNING QOR_LOG(Qor::Core::Logging::LevelWarning, "ZelcorLogger")
#define SIMULATION_LOG_ERROR QOR_LOG(Qor::Core::Logging::LevelError, "ZelcorLogger")
