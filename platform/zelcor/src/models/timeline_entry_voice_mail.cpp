/*
 * Represents a voicemail or fax, keeping the play state itself and sending the rest out as
 * signals. Timeline answers those: it passes read requests to the server, records media requests
 * and pauses other messages when one starts.
 */
#include "zelcor/models/timeline_entry_voice_mail.h"

namespace Zelcor {
namespace Models {

TimelineEntryVoiceMail::TimelineEntryVoiceMail(QObject* parent)
    : TimelineEntryVoiceMail(Audio, parent)
{ }

TimelineEntryVoiceMail::TimelineEntryVoiceMail(int subType, QObject* parent)
    : TimelineEntry(Voicemail, subType, parent)
{ }

void TimelineEntryVoiceMail::voiceMailRead()
{
    emit readStateRequested(true);
}

void TimelineEntryVoiceMail::voiceMailUnRead()
{
    emit readStateRequested(false);
}

void TimelineEntryVoiceMail::playMedia()
{
    // A fax has nothing to play.
    if (subType() != Fax)
        setMediaState(MediaPlaying);
}

void TimelineEntryVoiceMail::pauseMedia()
{
    // A message that is not playing keeps its state, so pausing it emits nothing.
    if (m_MediaState == MediaPlaying)
        setMediaState(MediaPaused);
}

void TimelineEntryVoiceMail::openFaxMessage()
{
    if (subType() == Fax)
        emit mediaRequested(QStringLiteral("open fax"));
}

void TimelineEntryVoiceMail::saveMedia()
{
    emit mediaRequested(QStringLiteral("save"));
}

void TimelineEntryVoiceMail::setMediaState(int state)
{
    if (state == m_MediaState)
        return;
    // Stored before the signal, so slots that ask for the state already see the new one.
    m_MediaState = state;
    emit mediaStateChanged(state);
}

} // namespace Models
} // namespace Zelcor
