/*
 * Keeps confirmation requests in first-come order, at most one per incoming call, and watches each
 * queued call's closed signal, so that a request leaves either by being taken from the front or by
 * its call ending.
 */
#include "Utils/CommsWindow/call_confirmation_queue.h"

#include "Utils/app_logging.h"

namespace Utils {

using Zelcor::MediaEngine::Call;
using Zelcor::MediaEngine::CallBasePtr;

CallConfirmationQueue::CallConfirmationQueue(QObject* parent)
    : QObject(parent)
{ }

void CallConfirmationQueue::enqueue(const Call& incoming, const Call& active)
{
    ASSERT_RETURN(incoming);
    if (contains(incoming.get()))
        return;
    m_Requests.append({ incoming, active });
    CallBasePtr* call = incoming.get();
    CHECKED_CONNECT(call, &CallBasePtr::closed, this, [this, call] { drop(call); });
}

bool CallConfirmationQueue::contains(const CallBasePtr* incoming) const
{
    for (const Request& request : m_Requests) {
        if (request.incoming.get() == incoming)
            return true;
    }
    return false;
}

CallConfirmationQueue::Request CallConfirmationQueue::takeNext()
{
    if (m_Requests.isEmpty())
        return {};
    Request next = m_Requests.takeFirst();
    // The watch ends with the wait: from here on the end of this call is the taker's concern.
    disconnect(next.incoming.get(), &CallBasePtr::closed, this, nullptr);
    return next;
}

void CallConfirmationQueue::drop(const CallBasePtr* incoming)
{
    // Runs from the back, so removeAt(i) only shifts entries that have been looked at already.
    for (int i = m_Requests.size() - 1; i >= 0; --i) {
        if (m_Requests.at(i).incoming.get() == incoming) {
            disconnect(m_Requests.at(i).incoming.get(), &CallBasePtr::closed, this, nullptr);
            m_Requests.removeAt(i);
        }
    }
}

} // namespace Utils
