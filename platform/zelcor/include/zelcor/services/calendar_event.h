#pragma once
// One meeting of the room's calendar as the console shows it: its times, title and organizer,
// whether it runs now or may be joined (from five minutes before its start to its end), and the
// join itself, a call to the meeting's number.

#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommsSessionController;
}
namespace Services {

class CalendarEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool onGoingMeeting READ onGoingMeeting NOTIFY timingChanged)
    Q_PROPERTY(bool readyToJoin READ readyToJoin NOTIFY timingChanged)
    Q_PROPERTY(bool defaultGeneratedContact READ defaultGeneratedContact CONSTANT)
    Q_PROPERTY(bool callOnlyContact READ callOnlyContact CONSTANT)
    Q_PROPERTY(QObject* organizerContact READ organizerContact CONSTANT)
    Q_PROPERTY(bool useOrganizerDetails READ useOrganizerDetails CONSTANT)
    Q_PROPERTY(QString organizerEmailId READ organizerEmailId CONSTANT)
    Q_PROPERTY(QString creatorEmailId READ creatorEmailId CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QDateTime startDateTime READ startDateTime CONSTANT)
    Q_PROPERTY(QDateTime endDateTime READ endDateTime CONSTANT)
    Q_PROPERTY(QDate startDate READ startDate CONSTANT)
    Q_PROPERTY(QDate endDate READ endDate CONSTANT)
public:
    // Joining opens this long before the start.
    static constexpr int JoinEarlySeconds = 5 * 60;

    struct Details
    {
        QString summary;
        QDateTime start;
        QDateTime end;
        QString organizerName;
        QString organizerJid;
        QString organizerEmail;
        QString number; // what a join calls; empty: the meeting names no way in
        bool callOnly = false;
    };

    CalendarEvent(const Details& details, Controllers::CommsSessionController* calls, QObject* parent = nullptr);

    bool onGoingMeeting() const;
    bool readyToJoin() const;
    bool hasEnded() const;
    bool defaultGeneratedContact() const { return m_Details.number.isEmpty(); }
    bool callOnlyContact() const { return m_Details.callOnly; }
    QObject* organizerContact() const;
    bool useOrganizerDetails() const { return !m_Details.organizerEmail.isEmpty(); }
    QString organizerEmailId() const { return m_Details.organizerEmail; }
    QString creatorEmailId() const { return m_Details.organizerEmail; }
    QString summary() const { return m_Details.summary; }
    QDateTime startDateTime() const { return m_Details.start.toLocalTime(); }
    QDateTime endDateTime() const { return m_Details.end.toLocalTime(); }
    QDate startDate() const { return startDateTime().date(); }
    QDate endDate() const { return endDateTime().date(); }

    // Calls the meeting's number while it may be joined; false when nothing was called.
    Q_INVOKABLE bool joinIfReadyToJoin();
    // The clock moved: the meeting may have begun or become joinable.
    void updateTiming();

signals:
    void timingChanged();

private:
    Details m_Details;
    QPointer<Controllers::CommsSessionController> m_Calls;
    Contacts::IContact* m_Organizer = nullptr;
    bool m_OnGoing = false;
    bool m_Ready = false;
};

} // namespace Services
} // namespace Zelcor
