/*
 * Records the sessions a controller announces, with their direction, in a list that a signal
 * connection fills and the accessors read by index. The list holds QPointers, so an entry keeps
 * its place after its session is deleted and then reads as null.
 */
#include "created_sessions.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

#include <QTest>

namespace TestSupport {

using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;

CreatedSessions::CreatedSessions(CommsSessionController* controller)
{
    if (controller)
        m_Connection = QObject::connect(
            controller, &CommsSessionController::sessionCreated, [this](CommunicationSession* session, bool incoming) {
                m_Sessions.append({ session, incoming });
            });
}

CreatedSessions::~CreatedSessions()
{
    // The lambda captures this and the connection has no receiver object to end it, so it is cut
    // here; a later announcement would otherwise write into a destroyed list.
    QObject::disconnect(m_Connection);
}

CommunicationSession* CreatedSessions::first() const
{
    return at(0);
}

CommunicationSession* CreatedSessions::at(int index) const
{
    return index >= 0 && index < m_Sessions.size() ? m_Sessions.at(index).session.data() : nullptr;
}

bool CreatedSessions::incoming(int index) const
{
    return index >= 0 && index < m_Sessions.size() && m_Sessions.at(index).incoming;
}

bool CreatedSessions::wait(int timeoutMs)
{
    // Counts from the moment of the call: with two sessions recorded, a third must arrive.
    const int before = m_Sessions.size();
    return QTest::qWaitFor([&] { return m_Sessions.size() > before; }, timeoutMs);
}

} // namespace TestSupport
