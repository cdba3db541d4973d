// The simulation script of timed server events (checked on load, before anything runs).

#include "fuzz_support.h"
#include "zelcor/simulation/script_runner.h"

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zelcor::Simulation::ScriptRunner runner(nullptr);
    const bool accepted = runner.load(Fuzz::bytes(data, size), QStringLiteral("fuzz"));
    Fuzz::expect(accepted == runner.error().isEmpty());
    Fuzz::expect(accepted || runner.eventCount() == 0);
    return 0;
}
