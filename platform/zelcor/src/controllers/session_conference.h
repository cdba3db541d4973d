#pragma once
// The server conference of one communication session: while the session's call is a conference,
// its participants get the conference's controls (a CallActionsHandler), which the user moderates
// when the user made the call a conference. The user's own row follows the call's microphone, so
// the conference and the participant list agree on who is muted. The controls go with the
// conference: when the call ends, the participants have none.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Communications {
class CallActionsHandler;
}
namespace MediaEngine {
class CallBasePtr;
}
namespace Simulation {
class Server;
}
namespace Controllers {

class CommunicationSession;

class SessionConference : public QObject
{
    Q_OBJECT
public:
    // Follows `session` (its parent) over `server`, which hosts the conference (may be null).
    SessionConference(CommunicationSession* session, Simulation::Server* server);

private:
    void followCall();
    void update();
    void followOwnMute();

    CommunicationSession* m_Session;
    QPointer<Simulation::Server> m_Server;
    QPointer<MediaEngine::CallBasePtr> m_Call;
    QPointer<Communications::CallActionsHandler> m_Handler;
};

} // namespace Controllers
} // namespace Zelcor
