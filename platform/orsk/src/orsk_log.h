#pragma once
// One log record of the library, under its own logger name: ORSK_LOG(LevelWarning) << "text";

#include "qor/core/logging/apache_logger.h"

#define ORSK_LOG(level) QOR_LOG(::Qor::Core::Logging::level, "OrskLogger")
