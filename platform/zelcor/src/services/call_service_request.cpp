/*
 * Sends fetches and edits of an account's call services to the simulated server and hands the
 * outcome to a callback. Both record the request at once and pass their work to answerWhenServed,
 * which waits out the clock's delay and gives the work to the server if that is holding its
 * answers. The callbacks copy what they need, so the request object itself may be a temporary.
 */
#include "services/call_service_request.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QRegularExpression>

namespace Zelcor {
namespace Services {

CallServiceRequest::CallServiceRequest(Simulation::Server* server, const QString& account)
    : m_Server(server)
    , m_Account(account)
{ }

void CallServiceRequest::answerWhenServed(QObject* receiver, std::function<void()> answer) const
{
    // Guarded pointers are captured instead of this, since the request may be gone before the
    // delay ends; they turn null when their object is deleted.
    QPointer<Simulation::Server> server = m_Server;
    QPointer<QObject> asking = receiver;
    Simulation::Clock::later(receiver, [server, asking, answer] {
        if (server && server->callServices().answersHeld())
            server->callServices().holdAnswer(asking, answer);
        else
            answer();
    });
}

void CallServiceRequest::fetch(QObject* receiver, Simulation::CallServiceType type,
    std::function<void(bool exists, const Simulation::CallService& content)> answer) const
{
    // Without a server the callback never runs, so a caller that tracks running requests has to
    // test the server before it starts one.
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("call service fetched"), { { QStringLiteral("type"), int(type) } });
    QPointer<Simulation::Server> server = m_Server;
    const QString account = m_Account;
    answerWhenServed(receiver, [server, account, type, answer] {
        if (!server)
            return;
        const Simulation::CallServices& services = server->callServices();
        answer(services.hasCallService(account, type), services.callService(account, type));
    });
}

void CallServiceRequest::change(QObject* receiver, Simulation::CallServiceType type, const Edit& edit,
    std::function<void(const Simulation::ChangeResult& result, const Simulation::CallService& content)> answer) const
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("call service changed"), { { QStringLiteral("type"), int(type) } });
    QPointer<Simulation::Server> server = m_Server;
    const QString account = m_Account;
    answerWhenServed(receiver, [server, account, type, edit, answer] {
        if (!server)
            return;
        Simulation::CallService wanted = server->callServices().callService(account, type);
        wanted.type = type;
        edit(wanted);
        const Simulation::ChangeResult result = server->callServices().changeCallService(account, wanted);
        // The content is read again after the attempt, so a refused edit is answered with what the
        // server kept and not with `wanted`.
        answer(result, server->callServices().callService(account, type));
    });
}

bool isDiallableNumber(const QString& number)
{
    // Accepts "+4930", "*21#" and "12+"-free forms only: "+" alone, "12 34" and "1+2" are refused.
    static const QRegularExpression diallable(QStringLiteral("^\\+?[0-9*#]+$"));
    return number.isEmpty() || diallable.match(number).hasMatch();
}

QString notDiallableText()
{
    return QStringLiteral("The number may hold digits, * and # only, with an optional leading +.");
}

} // namespace Services
} // namespace Zelcor
