#pragma once
// One meeting a guest joined from a meeting link. The simulated service offers no meetings; a
// meeting object only exists where its controller was given one.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Sessions {

class LiveMeetingSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sessionName READ sessionName CONSTANT)
    Q_PROPERTY(QString participantId READ participantId CONSTANT)
public:
    explicit LiveMeetingSession(
        const QString& sessionName, const QString& participantId = QString(), QObject* parent = nullptr);

    QString sessionName() const { return m_SessionName; }
    // The guest's own id in the meeting.
    QString participantId() const { return m_ParticipantId; }

private:
    QString m_SessionName;
    QString m_ParticipantId;
};

} // namespace Sessions
} // namespace Zelcor
