/*
 * Stores one queue's identity and its availability and log-off flags, exactly as given.
 */
#include "zelcor/services/call_center_agent_queue.h"

namespace Zelcor {
namespace Services {

// With a null `parent`, the caller must delete the object.
CallCenterAgentQueue::CallCenterAgentQueue(
    const QString& serviceUserId, const QString& phoneNumber, bool available, bool logOffAllowed, QObject* parent)
    : QObject(parent)
    , m_ServiceUserId(serviceUserId)
    , m_PhoneNumber(phoneNumber)
    , m_Available(available)
    , m_LogOffAllowed(logOffAllowed)
{ }

} // namespace Services
} // namespace Zelcor
