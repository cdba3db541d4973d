/*
 * Holds one participant of a live meeting and signals real changes of its name and muted state.
 */
#include "zelcor/sessions/live_meeting_participant.h"

namespace Zelcor {
namespace Sessions {

LiveMeetingParticipant::LiveMeetingParticipant(
    const QString& id, Type type, const QString& name, bool owner, QObject* parent)
    : QObject(parent)
    , m_Id(id)
    , m_Type(type)
    , m_Name(name)
    , m_Owner(owner)
{ }

LiveMeetingParticipant::~LiveMeetingParticipant()
{
    // Lets holders of the bare pointer, such as the participants list, drop it before it dangles.
    emit aboutToBeDestroyed();
}

void LiveMeetingParticipant::setName(const QString& name)
{
    // Trimmed before it is cut, so leading spaces don't use up the length; "  Ann " over "Ann"
    // counts as no change.
    const QString kept = name.trimmed().left(MaxNameLength);
    if (kept == m_Name)
        return;
    m_Name = kept;
    emit nameChanged(m_Name);
}

void LiveMeetingParticipant::setMuted(bool muted)
{
    if (muted == m_Muted)
        return;
    m_Muted = muted;
    emit mutedChanged(muted);
}

} // namespace Sessions
} // namespace Zelcor
