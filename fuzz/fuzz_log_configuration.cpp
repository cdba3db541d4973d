// The log configuration file of the log folder.

#include "fuzz_support.h"
#include "log_configuration.h"

using Qor::Core::Logging::LogConfiguration;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogConfiguration configuration = LogConfiguration::parse(Fuzz::bytes(data, size), QStringLiteral("fuzz"));
    // There is no refusal to check: whatever the bytes, the result must hold a positive size and 0
    // to 100 files, so 101 traps.
    Fuzz::expect(configuration.maxFileSize > 0 && configuration.maxFiles >= 0 && configuration.maxFiles <= 100);
    return 0;
}
