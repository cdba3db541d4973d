#pragma once
// A request to add participants to a session, held until the user presses the prompt's button
// and dropped when the prompt goes. The session may end while the prompt is open: the adder
// then adds nobody.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Utils {

class DelayedAddParticipant : public QObject
{
    Q_OBJECT
public:
    explicit DelayedAddParticipant(QObject* parent = nullptr);

    void setSession(Zelcor::Controllers::CommunicationSession* session);
    void setParticipantIds(const QString& ids) { m_ParticipantIds = ids; }
    Zelcor::Controllers::CommunicationSession* session() const { return m_Session.data(); }
    QString participantIds() const { return m_ParticipantIds; }

signals:
    void participantsAdded();
    void aborted();

public slots:
    void addParticipants();
    void abort();

private:
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QString m_ParticipantIds;
};

} // namespace Utils
