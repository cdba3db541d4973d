#pragma once
// The participant controls of a server conference: mute or unmute participants, lock the
// conference against new callers, and dismiss participants from it. The conference decides:
// a request from a user who does not moderate it is refused with requestRefused, and nothing
// changes. Over the simulated server a request is recorded there and answered later, as the
// server answers; without one (views, tests) it is answered at once.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace Zelcor {
namespace Data {
class CommsSessionParticipant;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Simulation {
class Server;
}
namespace Communications {

class CallActionsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
public:
    enum Error { NotModerator = 1 };
    Q_ENUM(Error)

    // The conference of `participants`; `moderator`: the user moderates it.
    CallActionsHandler(Models::CommsSessionParticipants* participants, bool moderator, QObject* parent = nullptr);

    bool isModerator() const { return m_Moderator; }
    void setModerator(bool moderator) { m_Moderator = moderator; }
    bool isLocked() const { return m_Locked; }
    // The server that hosts the conference (not owned).
    void setServer(Simulation::Server* server);

    // `unmute` true unmutes. Participants that are not in the conference's call are left alone.
    void muteParticipants(const QList<Data::CommsSessionParticipant*>& participants, bool unmute);
    void lockConference(bool lock);
    void dismissParticipants(const QList<Data::CommsSessionParticipant*>& participants);

signals:
    void lockedChanged(bool locked);
    void requestRefused(int error);

private:
    // Sends the request named `kind` to the conference and runs `apply` with its acceptance.
    void send(const QString& kind, const QList<Data::CommsSessionParticipant*>& participants,
        const std::function<void(const QList<Data::CommsSessionParticipant*>&)>& apply);
    bool belongs(const Data::CommsSessionParticipant* participant) const;

    QPointer<Models::CommsSessionParticipants> m_Participants;
    QPointer<Simulation::Server> m_Server;
    bool m_Moderator;
    bool m_Locked = false;
};

} // namespace Communications
} // namespace Zelcor
