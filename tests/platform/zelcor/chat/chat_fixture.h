#pragma once
// A signed-in session of the built-in service data ("demo") whose chat sub-session talks real
// XMPP over loopback to the simulated server, with the driver of that server.

#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QScopedPointer>
#include <QString>

namespace Zelcor {
namespace Controllers {
class XmppChat;
class XmppChatController;
} // namespace Controllers
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Fixture {

class ChatFixture
{
public:
    // Loads the built-in data, or `data`; `connect` signs the chat sub-session in.
    ChatFixture();
    explicit ChatFixture(const Zelcor::Simulation::ServiceData& data);
    ~ChatFixture();

    // Starts the session and waits (bounded) until chat is connected and the roster is in.
    bool connect();
    Zelcor::Simulation::Server* server() const { return m_Server.data(); }
    Zelcor::Simulation::Driver* driver() const { return m_Driver.data(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Server->recorder(); }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session.data(); }
    Zelcor::Controllers::XmppChatController* chats() const;
    // The entries of one kind the recorder holds, each as its details.
    QList<QVariantMap> recorded(const QString& kind) const;

private:
    QScopedPointer<Zelcor::Simulation::Server> m_Server;
    QScopedPointer<Zelcor::Simulation::Driver> m_Driver;
    QScopedPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

// Addresses of the built-in data.
extern const QString Alice; // alice.martin@velmora.test
extern const QString Echo; // echo.service@velmora.test
extern const QString TeamRoom; // owned by the demo user
extern const QString SalesRoom; // owned by Alice; the demo user is a member

} // namespace Fixture
