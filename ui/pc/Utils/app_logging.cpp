#include "Utils/app_logging.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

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

bool& uniqueConnectSiteSucceeded(const char* file, int line)
{
    // Keyed by the file's text: a header's site has one flag whichever file included it. A map's
    // elements stay where they are while it grows, so the reference outlives the lock.
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, bool> sites;
    const std::lock_guard<std::mutex> lock(mutex);
    return sites[std::make_pair(std::string(file), line)];
}

} // namespace Logging
} // namespace Utils
