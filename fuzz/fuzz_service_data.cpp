// The simulated service's data file.

#include "fuzz_support.h"
#include "zelcor/simulation/data_loader.h"

using Zelcor::Simulation::DataLoader;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zelcor::Simulation::ServiceData serviceData;
    QString error;
    const bool accepted = DataLoader::parse(Fuzz::bytes(data, size), &serviceData, &error);
    Fuzz::expect(accepted == error.isEmpty());
    // A file that loads, flawed or not, lets someone sign in.
    Fuzz::expect(!accepted || !serviceData.accounts.isEmpty());
    return 0;
}
