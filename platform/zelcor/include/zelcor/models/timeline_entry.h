#pragma once
// One entry of the history timeline: a call, a chat or a voicemail.

#include <QObject>

namespace Zelcor {
namespace Models {

class TimelineEntry : public QObject
{
    Q_OBJECT
public:
    // What the entry is; a voicemail is type 2.
    enum Type { Call = 0, Chat = 1, Voicemail = 2 };
    Q_ENUM(Type)
    // The medium of the entry: a voicemail is audio, video or fax.
    enum SubType { Audio = 0, Video = 1, Fax = 2 };
    Q_ENUM(SubType)

    TimelineEntry(int type, int subType, QObject* parent = nullptr);

    int type() const { return m_Type; }
    int subType() const { return m_SubType; }
    // Whether the entry holds communications the user has not seen yet (a missed call, an unread chat).
    bool hasNewComms() const { return m_HasNewComms; }
    void setHasNewComms(bool hasNew) { m_HasNewComms = hasNew; }

private:
    int m_Type;
    int m_SubType;
    bool m_HasNewComms = false;
};

// A call of the timeline. direction: 0 outgoing, 1 incoming.
class TimelineEntryCall : public TimelineEntry
{
    Q_OBJECT
public:
    TimelineEntryCall(int direction, bool missed, bool redirectedToHuntGroup, QObject* parent = nullptr);

    int direction() const { return m_Direction; }
    bool isMissed() const { return m_Missed; }
    bool isRedirectedToHuntGroup() const { return m_RedirectedToHuntGroup; }

private:
    int m_Direction;
    bool m_Missed;
    bool m_RedirectedToHuntGroup;
};

} // namespace Models
} // namespace Zelcor
