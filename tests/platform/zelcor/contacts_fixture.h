#pragma once
// A signed-in demo account with a small roster, for the contacts, presence and contact-model
// tests: everything is read back through the session's client-side objects.

#include "client_fixture.h"

#include <QByteArray>
#include <QScopedPointer>

namespace Zelcor {
namespace Contacts {
class Contacts;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {
class Driver;
class Recorder;
class Server;
} // namespace Simulation
} // namespace Zelcor

namespace Fixture {

// Account "demo" (password "demo", directory user "demo"); directory users alice (away, "At
// lunch"), bob (available, with a picture), carol (busy), dave (offline); groups Team (1) and Family (2);
// contacts 1 alice (Team, favourite), 2 bob (Team), 3 the personal "Pizza Place" (Family,
// +15550001); carol is the demo user's executive, bob's line is watched; presence on demand.
QByteArray contactsServiceData();

class SignedInContacts
{
public:
    // Signs in with `data` (contactsServiceData() when empty) and waits for the roster.
    explicit SignedInContacts(const QByteArray& data = QByteArray());
    ~SignedInContacts();

    bool ready() const { return m_Ready; }
    ClientFixture& client() { return *m_Client; }
    Zelcor::Sessions::SessionManagerBase* session() const;
    Zelcor::Contacts::Contacts* contacts() const;
    Zelcor::Simulation::Driver* driver() const;
    Zelcor::Simulation::Server* server() const;
    Zelcor::Simulation::Recorder* recorder() const;

private:
    QScopedPointer<ClientFixture> m_Client;
    bool m_Ready = false;
};

} // namespace Fixture
