#pragma once
// One entry of the history timeline: a call, a chat or a voicemail. The timeline fills it from
// the server's history and keeps it current; views and actions read it. An entry is an action
// source offering what its party's contact (or, without one, its address) offers.

#include "zelcor/actions/source.h"
#include "zelcor/utils/shared_pointer.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Zelcor {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Models {

// What the timeline knows of an entry besides its kind.
struct TimelineEntryDetails
{
    QString id; // unique in the timeline: "call:<n>", "chat:<n>" or "voicemail:<n>"
    QString address; // the number or chat address of the other party
    QString displayName; // the other party's name; the address when the directory has none
    QString peerId; // the other party's directory id; empty for an outside party
    QString peerJid; // the other party's chat address, when known
    QDateTime time; // UTC
    int durationSeconds = 0;
    QString text; // the last message of a chat
    QStringList memberIds; // the directory ids of the other members of a chat with several people
};

class TimelineEntry : public Actions::Source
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
    void setHasNewComms(bool hasNew);

    QString id() const { return m_Details.id; }
    QString address() const { return m_Details.address; }
    QString displayName() const { return m_Details.displayName; }
    QString peerId() const { return m_Details.peerId; }
    QDateTime time() const { return m_Details.time; }
    int durationSeconds() const { return m_Details.durationSeconds; }
    QString text() const { return m_Details.text; }
    const TimelineEntryDetails& details() const { return m_Details; }
    void setDetails(const TimelineEntryDetails& details);

    // The stored contact of the other party (by chat address, directory id, then number); empty
    // when the user has none.
    Utils::SharedPointer<Contacts::IContact> getContact() const;
    void setContacts(const Utils::SharedPointer<Contacts::Contacts>& contacts) { m_Contacts = contacts; }

    // ---- as an action source (its offer changes with `changed`)
    QList<Actions::ActionData> getActions() override;
    int getSourceType() override { return TimelineEntrySource; }
    QString getAddress() const override { return m_Details.address; }

public slots:
    // The user saw the missed call, or read the chat: the timeline tells the server.
    void resetMissedCalls() { emit seenRequested(); }
    void dismissUnreadMessages() { emit seenRequested(); }

signals:
    void changed();
    void seenRequested();

protected:
    const Utils::SharedPointer<Contacts::Contacts>& contacts() const { return m_Contacts; }

private:
    int m_Type;
    int m_SubType;
    bool m_HasNewComms = false;
    TimelineEntryDetails m_Details;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
};

// A call of the timeline. direction: 0 outgoing, 1 incoming.
class TimelineEntryCall : public TimelineEntry
{
    Q_OBJECT
public:
    TimelineEntryCall(int direction, bool missed, bool redirectedToHuntGroup, QObject* parent = nullptr);
    // A video call is sub-type Video.
    TimelineEntryCall(int direction, bool missed, bool redirectedToHuntGroup, bool video, QObject* parent = nullptr);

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
