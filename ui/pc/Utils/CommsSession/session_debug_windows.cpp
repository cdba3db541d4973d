// Utils::SessionDebugWindows: the debug windows of a session: of its call, and of the live meeting it belongs to.

#include "Utils/CommsSession/session_debug_windows.h"

#include "Utils/CommsWindow/tab_data.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "libqml/components/LiveMeeting/live_meeting_debug_window.h"
#include "libqml/components/call_debug_window.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/live_meeting_comms_session_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

SessionDebugWindows::SessionDebugWindows(TabData* tab, Zelcor::Controllers::CommunicationSession* session,
    Zelcor::Sessions::SessionManagerBase* sessionManager)
    : QObject(tab)
    , m_Tab(tab)
    , m_Session(session)
    , m_SessionManager(sessionManager)
{ }

void SessionDebugWindows::showCallDebugInfoWindow()
{
    // A window with several tabs: the shortcut is for the one the user looks at.
    if (!m_Tab->isActiveTab() || !m_Session)
        return;
    const Zelcor::MediaEngine::Call call = m_Session->getCallHandle();
    if (!call)
        return;
    const int kind = call->getCallKind();
    if (kind == Zelcor::MediaEngine::CallBasePtr::QviKind
        || kind == Zelcor::MediaEngine::CallBasePtr::QviConferenceKind)
        return;
    if (m_CallDebugInfoWindow) {
        m_CallDebugInfoWindow->showAndActivate();
        return;
    }
    m_CallDebugInfoWindow = QML::CallDebugWindow::showFor(call, this);
}

void SessionDebugWindows::showLMSessionDebugWindow()
{
    // Only a meeting guest's session (run mode 4) has a live-meeting controller.
    auto* lmCommsSessionCtrl = m_SessionManager ? qobject_cast<Zelcor::Controllers::LiveMeetingCommsSessionController*>(
                                   m_SessionManager->commsSessionController())
                                                : nullptr;
    ASSERT_RETURN(lmCommsSessionCtrl);
    if (!m_LMSessionDebugWindow) {
        m_LMSessionDebugWindow = new QML::LiveMeetingDebugWindow();
        m_LMSessionDebugWindow->setLiveMeetingSession(lmCommsSessionCtrl->getLiveMeetingSession());
        m_LMSessionDebugWindow->setCloseOnSessionDestroyed();
        // On the meeting's window where it opens from, else centred on the screen; never off it.
        QWindow* owner = Utils::WindowManager::dialogOwner(m_LMSessionDebugWindow);
        if (owner)
            m_LMSessionDebugWindow->setFramePosition(
                Utils::WindowManager::centredOver(owner, m_LMSessionDebugWindow->frameGeometry().size()));
        else
            Utils::WindowManager::centerWindow(m_LMSessionDebugWindow);
    }
    m_LMSessionDebugWindow->showAndActivate();
}

} // namespace Utils
