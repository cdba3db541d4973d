// PresenceHelper: the display texts of presence states.

#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"

namespace Utils {
namespace {

using Zelcor::Presence::PresenceState;

// The four groups the availability menu offers; they have a manual form.
bool isBasicGroup(int state)
{
    switch (state) {
    case PresenceState::Offline:
    case PresenceState::ManualOffline:
    case PresenceState::Away:
    case PresenceState::ManualAway:
    case PresenceState::Idle:
    case PresenceState::Online:
    case PresenceState::Available:
    case PresenceState::Busy:
    case PresenceState::DoNotDisturb:
    case PresenceState::ManualBusy:
    case PresenceState::Presenting:
        return true;
    default:
        return false;
    }
}

} // namespace

// Maps several states to one lower-case text, for example OnThePhone, InCall and InConference all
// to "call". With allStates false the basic groups give an empty string, so Busy yields nothing
// while Lunch still yields "lunch". The text is translated at the time of the call, so a caller
// that keeps it must ask again after a language change.
QString PresenceHelper::availabilityText(int state, bool indicateIfManual, bool isManual, bool allStates) const
{
    // An invalid value is only logged; it runs on through the switch, where the default turns it
    // into an empty string.
    if (!PresenceState::isValid(state))
        LOG_WARNING << "Presence state out of range: " << state;
    if (isBasicGroup(state) && !allStates)
        return QString();
    // The manual wording needs both flags and does not follow from the state itself: ManualAway
    // with isManual false reads "away", while Away with both flags true reads "manual away".
    const bool manual = indicateIfManual && isManual;
    switch (state) {
    case PresenceState::Pending:
        return tr("pending");
    case PresenceState::Offline:
    case PresenceState::ManualOffline:
        return manual ? tr("manual offline") : tr("offline");
    case PresenceState::Away:
    case PresenceState::ManualAway:
    case PresenceState::Idle:
        return manual ? tr("manual away") : tr("away");
    case PresenceState::Mobile:
    case PresenceState::MobileAvailable:
        return tr("mobile");
    case PresenceState::OnThePhone:
    case PresenceState::InCall:
    case PresenceState::InConference:
        return tr("call");
    case PresenceState::Online:
    case PresenceState::Available:
        return manual ? tr("manual available") : tr("available");
    case PresenceState::DeskPhone:
        return tr("deskphone");
    case PresenceState::Busy:
    case PresenceState::DoNotDisturb:
    case PresenceState::ManualBusy:
    case PresenceState::Presenting:
        return manual ? tr("manual busy") : tr("busy");
    case PresenceState::InMeeting:
    case PresenceState::CalendarMeeting:
    case PresenceState::Meeting:
        return tr("meeting");
    case PresenceState::Unavailable:
        return tr("unavailable");
    case PresenceState::BusinessTrip:
        return tr("business trip");
    case PresenceState::GoneForDay:
        return tr("gone for the day");
    case PresenceState::Lunch:
        return tr("lunch");
    case PresenceState::OutOfOffice:
        return tr("out of office");
    case PresenceState::TemporarilyOut:
        return tr("temporarily out");
    case PresenceState::Training:
        return tr("training");
    case PresenceState::Vacation:
        return tr("vacation");
    default:
        return QString();
    }
}

// Covers nine states with capitalised texts, which are separate translation sources from the
// lower-case ones in availabilityText, so a new state needs an entry in each. InMeeting and
// CalendarMeeting share "meeting" there but are not listed here. A state without an entry gives an
// empty string, which callers have to expect.
QString PresenceHelper::customStateToText(Zelcor::Presence::PresenceState::IMPState state) const
{
    switch (state) {
    case PresenceState::PAUnavailable:
        return tr("Unavailable");
    case PresenceState::BusinessTrip:
        return tr("Business Trip");
    case PresenceState::GoneForDay:
        return tr("Gone for The Day");
    case PresenceState::Lunch:
        return tr("Lunch");
    case PresenceState::Meeting:
        return tr("Meeting");
    case PresenceState::OutOfOffice:
        return tr("Out of Office");
    case PresenceState::TemporarilyOut:
        return tr("Temporarily Out");
    case PresenceState::Training:
        return tr("Training");
    case PresenceState::Vacation:
        return tr("Vacation");
    default:
        return QString();
    }
}

} // namespace Utils
