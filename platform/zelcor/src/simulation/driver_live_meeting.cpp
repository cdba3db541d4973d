// The driver's moves of the meeting a guest is in: its session manager follows these signals.

#include "zelcor/simulation/driver.h"

namespace Zelcor {
namespace Simulation {

void Driver::endLiveMeeting(int closeCode)
{
    emit liveMeetingEnded(closeCode);
}

void Driver::setLiveMeetingError(bool error)
{
    emit liveMeetingErrorChanged(error);
}

void Driver::startLiveMeeting()
{
    emit liveMeetingStarted();
}

} // namespace Simulation
} // namespace Zelcor
