#pragma once
// The field table of every record type of the service data file (see data_loader.h for the
// format) and the names of its enumerated values.

#include "simulation/data/field_table.h"
#include "zelcor/simulation/service_data.h"

namespace Zelcor {
namespace Simulation {

inline const Name<SignInError> signInErrorNames[] = {
    { SignInError::None, "none" },
    { SignInError::Connect, "connect" },
    { SignInError::Authentication, "authentication" },
    { SignInError::ConnectionFailed, "connectionFailed" },
    { SignInError::ServerUnreachable, "serverUnreachable" },
    { SignInError::ExpiredUser, "expiredUser" },
    { SignInError::DeviceNotRegistered, "deviceNotRegistered" },
    { SignInError::Configuration, "configuration" },
};

inline const Name<SubSessionKind> subSessionNames[] = {
    { SubSessionKind::Sip, "SIP" },
    { SubSessionKind::Xmpp, "XMPP" },
    { SubSessionKind::Qvi, "QVI" },
};

inline const Name<Feature> featureNames[] = {
    { Feature::Lync, "lync" },
    { Feature::Outlook, "outlook" },
    { Feature::BusyLamps, "busyLamps" },
    { Feature::Executive, "executive" },
    { Feature::CallCentreAgent, "callCentreAgent" },
    { Feature::MyRoom, "myRoom" },
    { Feature::WebCollaboration, "webCollaboration" },
    { Feature::PresenceOnDemand, "presenceOnDemand" },
    { Feature::CallSettings, "callSettings" },
    { Feature::VoicemailSettings, "voicemailSettings" },
    { Feature::QviCallHistory, "qviCallHistory" },
    { Feature::PersonalAssistant, "personalAssistant" },
    { Feature::VersionUpdate, "versionUpdate" },
    { Feature::GuestLinks, "guestLinks" },
};

inline const Name<HistoryKind> historyKindNames[] = { { HistoryKind::Call, "call" }, { HistoryKind::Chat, "chat" } };
inline const Name<Direction> directionNames[]
    = { { Direction::Incoming, "incoming" }, { Direction::Outgoing, "outgoing" } };

namespace FieldTable {

const Table<DirectoryUser>& directoryUserTable();
const Table<Account>& accountTable();
// One account's sections, in the data file and in the state file.
const Table<AccountData>& accountDataTable();
// Without the default address, which comes from the server's domain.
const Table<SignInSetup>& signInTable();
const Table<XmppServerSetup>& xmppServerTable();
const Table<Branding>& brandingTable();
const Table<Behaviour>& behaviourTable();
const Table<ConferenceBridges>& conferenceBridgesTable();
const Table<LiveMeetings>& liveMeetingsTable();
const Table<CalendarMeeting>& calendarMeetingTable();

} // namespace FieldTable
} // namespace Simulation
} // namespace Zelcor
