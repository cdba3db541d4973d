#pragma once
// The road of a call-service request to the simulated server, shared by the service objects and
// the location controllers: the request is recorded at once and answered after the clock's delay.

#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server_results.h"
#include "zelcor/simulation/service_data.h"

#include <QPointer>
#include <QString>

#include <functional>

class QObject;

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {

// The error kind of a request the server refused: its own text and code go with it.
inline constexpr int ServerRefusalErrorKind = 6;

class CallServiceRequest
{
public:
    CallServiceRequest(Simulation::Server* server, const QString& account);

    Simulation::Server* server() const { return m_Server; }
    QString account() const { return m_Account; }

    // The server's content of the service, or nothing when the account lacks it. `answer` is
    // dropped when `receiver` goes first.
    void fetch(QObject* receiver, Simulation::CallServiceType type,
        std::function<void(bool exists, const Simulation::CallService& content)> answer) const;
    // Asks the server to change the service by `edit`, applied to what the server keeps when the
    // request reaches it, so that requests sent one after the other each change their own part;
    // `answer` gets the result and the content the server keeps.
    using Edit = std::function<void(Simulation::CallService& service)>;
    void change(QObject* receiver, Simulation::CallServiceType type, const Edit& edit,
        std::function<void(const Simulation::ChangeResult& result, const Simulation::CallService& content)> answer)
        const;

private:
    // Runs `answer` after the clock's delay, or once the server answers again when it holds.
    void answerWhenServed(QObject* receiver, std::function<void()> answer) const;

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
};

// Whether the server can dial `number`: digits, '*' and '#', with an optional leading '+'; no
// blanks or letters. An empty number clears a service's number and is accepted.
bool isDiallableNumber(const QString& number);
// What a request with a number the server cannot dial is refused with.
QString notDiallableText();
inline constexpr int BadRequestCode = 400;

} // namespace Services
} // namespace Zelcor
