#include "zelcor/communications/im_sync_handler.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QDateTime>

namespace Zelcor {
namespace Communications {

ImSyncHandler::ImSyncHandler(Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_Server(server)
{ }

void ImSyncHandler::fetchChatHistory()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("chat history requested"));
    Simulation::Clock::later(this, [this] {
        // Two fetches within one millisecond still move the stamp, so every answer is told.
        m_FetchTimestamp = qMax(QDateTime::currentMSecsSinceEpoch(), m_FetchTimestamp + 1);
        emit fetchTimestampChanged(m_FetchTimestamp);
    });
}

} // namespace Communications
} // namespace Zelcor
