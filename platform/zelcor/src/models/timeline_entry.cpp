#include "zelcor/models/timeline_entry.h"

namespace Zelcor {
namespace Models {

TimelineEntry::TimelineEntry(int type, int subType, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_SubType(subType)
{ }

TimelineEntryCall::TimelineEntryCall(int direction, bool missed, bool redirectedToHuntGroup, QObject* parent)
    : TimelineEntry(Call, Audio, parent)
    , m_Direction(direction)
    , m_Missed(missed)
    , m_RedirectedToHuntGroup(redirectedToHuntGroup)
{ }

} // namespace Models
} // namespace Zelcor
