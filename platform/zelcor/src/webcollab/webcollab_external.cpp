/*
 * Checks an invitation's web address and keeps it, then hands it on by signal when the user joins.
 * receiveInvitation has to accept an address before join does anything, and one join uses the
 * invitation up, so joining again needs a new invitation.
 */
#include "zelcor/webcollab/webcollab_external.h"

#include "utils/web_address.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Webcollab {

WebcollabExternal::WebcollabExternal(const QString& inviterJid, QObject* parent)
    : QObject(parent)
    , m_Inviter(inviterJid)
{ }

WebcollabExternal::~WebcollabExternal() = default;

void WebcollabExternal::setRecorder(Simulation::Recorder* recorder)
{
    m_Recorder = recorder;
}

bool WebcollabExternal::receiveInvitation(const QString& joinUrl)
{
    if (!Utils::isWebAddress(joinUrl)) {
        ZELCOR_LOG_WARNING << "Share invitation from " << m_Inviter << " refused: not a web address";
        return false;
    }
    m_JoinUrl = joinUrl;
    m_Ready = true;
    emit invitationReceived();
    return true;
}

void WebcollabExternal::join()
{
    if (!m_Ready) {
        ZELCOR_LOG_WARNING << "No share invitation from " << m_Inviter << " to join";
        return;
    }
    // Cleared before the signal goes out, so a slot that calls join again gets the warning and not
    // a second joined.
    m_Ready = false;
    if (m_Recorder)
        m_Recorder->record(QStringLiteral("external share joined"), { { QStringLiteral("inviter"), m_Inviter } });
    emit joined(m_Inviter, m_JoinUrl);
}

} // namespace Webcollab
} // namespace Zelcor
