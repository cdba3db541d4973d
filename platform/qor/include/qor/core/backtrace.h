#pragma once
// The call stack of the calling thread, written as one log record.

#include "qor/core/logging/apache_logger.h"

#include <QString>

namespace Qor {

// Writes the current call stack (one frame a line) as one record of the given logger name and
// level, and returns the same text.
QString do_backtrace(const char* loggerName = "AppLogger", Core::Logging::Level level = Core::Logging::LevelWarning);

} // namespace Qor
