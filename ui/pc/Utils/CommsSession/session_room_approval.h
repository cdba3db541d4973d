#pragma once
// A guest's way into a moderated room. The room's chat reports the approval state; the session's
// content shows only once the guest is let in (Connected), and a closed room closes the session's UI.

#include "zelcor/controllers/chat_types.h"

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;

class SessionRoomApproval : public QObject
{
    Q_OBJECT
public:
    // `uiData` shows the session and is this object's parent.
    SessionRoomApproval(CommunicationSessionUiData* uiData, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager);

    // Follows the room's chat when the room is moderated and the user no moderator.
    void setUp();
    Zelcor::Controllers::RoomApprovalState::State state() const { return m_State; }
    void setState(Zelcor::Controllers::RoomApprovalState::State state);

signals:
    void stateChanged(Zelcor::Controllers::RoomApprovalState::State state);

private:
    CommunicationSessionUiData* m_UiData;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    Zelcor::Controllers::RoomApprovalState::State m_State = Zelcor::Controllers::RoomApprovalState::Connected;
};

} // namespace Utils
