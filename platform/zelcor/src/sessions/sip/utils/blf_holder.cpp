/*
 * Hands out the busy-lamp controller only while the holder is enabled and its SIP sub-session is
 * connected. The sub-session's state signal drives this, and listeners hear of actual changes
 * only.
 */
#include "zelcor/sessions/sip/utils/blf_holder.h"

#include "zelcor/contacts/blf_controller.h"
#include "zelcor/sessions/sub_session.h"

namespace Zelcor {
namespace Sessions {
namespace Sip {
namespace Utils {

BlfHolder::BlfHolder(bool enabled, SubSession* sip, QObject* parent)
    : QObject(parent)
    , m_Enabled(enabled)
    , m_Sip(sip)
{
    // The present state is not read here; a sub-session already connected counts from its next
    // change.
    if (sip)
        connect(sip, &SubSession::stateChanged, this, &BlfHolder::followSip);
}

Contacts::BlfController* BlfHolder::blfController() const
{
    return m_Available ? m_Controller.data() : nullptr;
}

Contacts::BlfController* BlfHolder::controllerEvenIfUnavailable() const
{
    return m_Controller.data();
}

void BlfHolder::setController(Contacts::BlfController* controller)
{
    // Emits nothing: availability follows SIP alone.
    m_Controller = controller;
}

void BlfHolder::followSip()
{
    const bool available = m_Enabled && m_Sip && m_Sip->getState() == SubSession::Connected;
    if (available == m_Available)
        return;
    m_Available = available;
    emit blfControllerAvailable(available);
}

} // namespace Utils
} // namespace Sip
} // namespace Sessions
} // namespace Zelcor
