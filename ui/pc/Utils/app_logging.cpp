#include "Utils/app_logging.h"

namespace Utils {
namespace Logging {

void logConnectFailure(
    const char* file, int line, const char* function, const char* callText, bool nullReceiver, const char* receiverText)
{
    Qor::Core::Logging::ApacheLogger record(
        file, line, functionName(function).constData(), Qor::Core::Logging::LevelError, "AppLogger");
    if (nullReceiver && receiverText)
        record.stream() << receiverText << " failed. \"Signal receiver must not be NULL because it causes a crash.\"";
    else if (nullReceiver)
        record.stream() << "Signal receiver must not be NULL because it causes a crash.";
    else
        record.stream() << callText << " failed";
}

void logUniqueConnectFailure(const char* file, int line, const char* function)
{
    Qor::Core::Logging::ApacheLogger(
        file, line, functionName(function).constData(), Qor::Core::Logging::LevelError, "AppLogger")
            .stream()
        << "___uniq_conn4_chk___"
        << " failed";
}

} // namespace Logging
} // namespace Utils
