// The client's meeting-guest road: a meeting link checked, its session made and opened once the
// guest is in, and closed when the meeting ends or the guest leaves.

#include "zelcor/client.h"

#include "zelcor/login_handler.h"
#include "zelcor/sessions/live_meeting_session_manager.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {

using Sessions::LiveMeetingSessionManager;

bool Client::isAllowedMeetingUrl(const QUrl& url) const
{
    return m_Server && LiveMeetingSessionManager::isAllowedUrl(url, m_Server->liveMeetings().hosts);
}

bool Client::signin(const QUrl& url)
{
    if (!isInitialized()) {
        ZELCOR_LOG_ERROR << "Client is not initialized";
        return false;
    }
    if (!m_Server) {
        m_PendingMeetingUrl = url;
        return true;
    }
    if (!isAllowedMeetingUrl(url)) {
        // The host is the link's choice: it is not logged or contacted.
        ZELCOR_LOG_WARNING << "Meeting link refused: not a meeting link of an allowed host";
        emit meetingLinkRefused(url);
        return false;
    }
    if (m_Session || m_Closing) {
        ZELCOR_LOG_WARNING << "A session is open; meeting link refused";
        return false;
    }
    auto* manager = new LiveMeetingSessionManager(m_Server, url, this);
    m_Session = manager;
    connect(manager, &LiveMeetingSessionManager::meetingOpened, this, [this, manager] {
        if (m_Session != manager)
            return;
        ZELCOR_LOG_INFO << "Meeting session opened";
        emit sessionOpened(*manager);
        if (m_Session == manager)
            manager->startCall();
    });
    connect(manager, &LiveMeetingSessionManager::meetingEnded, this,
        [this, manager](Sessions::SessionManagerBase::Error error) {
            if (m_Session == manager)
                closeSession(error);
        });
    manager->join();
    return true;
}

} // namespace Zelcor
