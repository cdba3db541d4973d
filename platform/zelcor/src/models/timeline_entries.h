#pragma once
// How the server's history entries and voicemail messages read as timeline entries.

#include "zelcor/models/timeline_entry.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Models {

class TimelineEntryVoiceMail;

QString timelineId(const Simulation::HistoryEntry& entry);
QString timelineId(const Simulation::Voicemail& message);
// The server's id within its own list (the number after the colon); 0 when there is none.
int serverIdOf(const QString& timelineId);
bool isVoicemailId(const QString& timelineId);

TimelineEntry* makeEntry(const Simulation::HistoryEntry& entry, const Simulation::Server& server);
TimelineEntryVoiceMail* makeEntry(const Simulation::Voicemail& message, const Simulation::Server& server);
// Brings an entry made by makeEntry up to date.
void refreshEntry(TimelineEntry* entry, const Simulation::HistoryEntry& from, const Simulation::Server& server);
void refreshEntry(TimelineEntry* entry, const Simulation::Voicemail& from, const Simulation::Server& server);

} // namespace Models
} // namespace Zelcor
