#pragma once
// Presence states and the durations an advanced (personal-assistant) state can be set for.

#include <QObject>

namespace Zelcor {
namespace Presence {

class PresenceState
{
    Q_GADGET
public:
    enum IMPState {
        Unknown = 0,
        Pending = 1,
        Offline = 2,
        ManualOffline = 3,
        Away = 4,
        Mobile = 5,
        OnThePhone = 6,
        ManualAway = 7,
        Idle = 8,
        Online = 9,
        DeskPhone = 10,
        MobileAvailable = 11,
        Available = 12,
        Busy = 13,
        InMeeting = 14,
        CalendarMeeting = 15,
        InCall = 16,
        InConference = 17,
        DoNotDisturb = 18,
        ManualBusy = 19,
        Unavailable = 20,
        Presenting = 21,
        PAUnavailable = 22,
        BusinessTrip = 23,
        GoneForDay = 24,
        Lunch = 25,
        Meeting = 26,
        OutOfOffice = 27,
        TemporarilyOut = 28,
        Training = 29,
        Vacation = 30
    };
    Q_ENUM(IMPState)

    static bool isValid(int state) { return state >= Unknown && state <= Vacation; }
    // Seen as reachable: everything but unknown, pending and the offline states.
    static bool isOnline(int state) { return state > ManualOffline && isValid(state); }
    // The states the personal assistant sets for a time (with expiry, transfer number, alert).
    static bool isAdvanced(int state) { return state == Unavailable || (state >= PAUnavailable && state <= Vacation); }
};

class PresenceDuration
{
    Q_GADGET
public:
    enum Value { DForever, D30Minutes, D45Minutes, D1Hour, D2Hours, D3Hours, D4Hours, D24Hours, DEndOfToday, DCustom };
    Q_ENUM(Value)
};

} // namespace Presence
} // namespace Zelcor
