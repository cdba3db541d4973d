#pragma once
// Facts about the machine, for the log and for the update prompts.

namespace Zelcor {
namespace Utils {

class SystemInfo
{
public:
    // Writes the operating system, processor, Qt version and screens to the log.
    static void logSystemData();
    // Whether the user runs with administrator rights (the superuser here, unless the environment
    // variable ZELCOR_SIMULATED_ADMIN says "0" or "1").
    static bool isUserAdmin();
    // Whether the user may replace the installed program: its folder is writable.
    static bool canInstallationBeTriggered();
    static bool isMacOs();
};

} // namespace Utils
} // namespace Zelcor
