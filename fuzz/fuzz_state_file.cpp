// The simulated server's state file, read against the built-in service data.

#include "fuzz_support.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/state_file.h"

using namespace Zelcor::Simulation;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first input only; being const, it is the same reference for later inputs.
    static const ServiceData serviceData = DataLoader::builtIn();
    QMap<QString, AccountData> accounts;
    QString error;
    const bool accepted = StateFile::parse(Fuzz::bytes(data, size), serviceData, &accounts, &error);
    Fuzz::expect(accepted == error.isEmpty());
    // Runs after a refusal too, so entries left in the map by a failed parse must also name known
    // accounts.
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it)
        Fuzz::expect(serviceData.accountData.contains(it.key()));
    return 0;
}
