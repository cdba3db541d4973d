#pragma once
// Facts about the machine, for the log.

namespace Zelcor {
namespace Utils {

class SystemInfo
{
public:
    // Writes the operating system, processor, Qt version and screens to the log.
    static void logSystemData();
};

} // namespace Utils
} // namespace Zelcor
