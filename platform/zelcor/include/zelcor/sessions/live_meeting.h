#pragma once
// Why a live meeting ended for the guest. QML compares the codes by name (LiveMeeting.Closed).

#include <QObject>

namespace Zelcor {
namespace Sessions {
namespace LiveMeeting {
Q_NAMESPACE

enum CloseCode {
    NoCloseCode = 0,
    Dismissed = 1,
    Closed = 2,
    TimeLimitReached = 3,
    NotFound = 4,
    NotStarted = 5,
    NetworkLost = 6,
    // Not a code of the meeting service: the program's own "the computer slept".
    ClosedWhileSleeping = -1
};
Q_ENUM_NS(CloseCode)

} // namespace LiveMeeting
} // namespace Sessions
} // namespace Zelcor
