/*
 * Counts an account's unread voice and video messages and announces the counts when they change.
 * Changes of the SIP state and of the voicemail records both lead to the same full recount.
 */
#include "zelcor/sessions/sip/utils/mwi_holder.h"

#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Sessions {
namespace Sip {
namespace Utils {

MwiHolder::MwiHolder(Simulation::Server* server, const QString& account, SubSession* sip, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Sip(sip)
{
    if (sip)
        connect(sip, &SubSession::stateChanged, this, &MwiHolder::update);
    if (server) {
        // The records cover other accounts too.
        auto changed = [this](const QString& account) {
            if (account == m_Account)
                update();
        };
        connect(&server->records(), &Simulation::Records::voicemailAdded, this, changed);
        connect(&server->records(), &Simulation::Records::voicemailChanged, this, changed);
        connect(&server->records(), &Simulation::Records::voicemailRemoved, this, changed);
    }
}

void MwiHolder::update()
{
    // The old counts stay while SIP is not connected; connecting triggers a recount that catches
    // up.
    if (!m_Server || !m_Sip || m_Sip->getState() != SubSession::Connected)
        return;
    int voice = 0;
    int video = 0;
    for (const Simulation::Voicemail& message : m_Server->records().voicemails(m_Account)) {
        if (message.read || message.fax)
            continue;
        // Two unread voice messages, one unread video, one read and one fax give voice 2 and video
        // 1.
        ++(message.video ? video : voice);
    }
    if (voice == m_Voice && video == m_Video)
        return;
    m_Voice = voice;
    m_Video = video;
    emit messages(voice, video);
}

} // namespace Utils
} // namespace Sip
} // namespace Sessions
} // namespace Zelcor
