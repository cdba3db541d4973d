/*
 * Gives tests a client that is already signed in to a simulated contacts service. The constructor
 * passes the service data to a ClientFixture, signs in as "demo" and waits for the roster, and
 * m_Ready keeps the outcome. The accessors store nothing: each call asks the client or the
 * simulation driver again, so a test sees the current session. Check ready() before using them,
 * because a failed start can leave no session behind.
 */
#include "contacts_fixture.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

namespace Fixture {

// Contacts 1 and 2 point to directory users through "directoryId", while contact 3 has no such
// link and so carries its own name and number. Tests rely on these ids and names, so change them
// together with the description in the header.
QByteArray contactsServiceData()
{
    return R"({
        "version": 1,
        "server": { "name": "Contacts service", "domain": "contacts.test" },
        "directory": [
            { "id": "demo", "displayName": "Demo User", "firstName": "Demo", "lastName": "User",
              "jid": "demo@contacts.test", "workPhone": "+15551000" },
            { "id": "alice", "displayName": "Alice Archer", "firstName": "Alice", "lastName": "Archer",
              "jid": "alice@contacts.test", "workPhone": "+15551001", "presence": 7, "statusText": "At lunch" },
            { "id": "bob", "displayName": "Bob Baker", "firstName": "Bob", "lastName": "Baker",
              "jid": "bob@contacts.test", "workPhone": "+15551002", "extension": "1002", "presence": 12,
              "picture": ":/zelcor/avatars/bruno.keller.svg" },
            { "id": "carol", "displayName": "Carol Cook", "jid": "carol@contacts.test", "presence": 19 },
            { "id": "dave", "displayName": "Dave Dale", "jid": "dave@contacts.test", "presence": 2 }
        ],
        "accounts": [ { "userName": "demo", "password": "demo", "displayName": "Demo User", "directoryId": "demo" } ],
        "accountData": { "demo": {
            "groups": [ { "id": 1, "name": "Team" }, { "id": 2, "name": "Family" } ],
            "contacts": [
                { "id": 1, "directoryId": "alice", "groups": [1], "favourite": true },
                { "id": 2, "directoryId": "bob", "groups": [1] },
                { "id": 3, "displayName": "Pizza Place", "workPhone": "+15550001", "groups": [2] }
            ],
            "executives": [ "carol" ],
            "busyLamps": [ "bob" ]
        } },
        "configuration": { "0": false },
        "subSessions": [ "SIP", "XMPP" ],
        "features": { "presenceOnDemand": true, "busyLamps": true, "executive": true }
    })";
}

SignedInContacts::SignedInContacts(const QByteArray& data)
    : m_Client(new ClientFixture(data.isEmpty() ? contactsServiceData() : data))
{
    // The steps are chained with &&, so the first failure leaves m_Ready false and skips the wait
    // of up to 10 seconds. The roster check must come last, as it calls through contacts(), which
    // is null while there is no session.
    m_Ready = m_Client->initialize() && m_Client->reachSignedOut() && m_Client->signIn("demo", "demo")
        && QTest::qWaitFor([this] { return contacts()->isRosterReceived(); }, 10000);
}

SignedInContacts::~SignedInContacts() = default;

Zelcor::Sessions::SessionManagerBase* SignedInContacts::session() const
{
    return m_Client->client()->currentSession();
}

Zelcor::Contacts::Contacts* SignedInContacts::contacts() const
{
    // Null without a session, unlike server() and recorder(), which follow their pointers
    // unchecked.
    return session() ? session()->contactsManager().data() : nullptr;
}

Zelcor::Simulation::Driver* SignedInContacts::driver() const
{
    return Zelcor::Simulation::Driver::instance();
}

Zelcor::Simulation::Server* SignedInContacts::server() const
{
    return driver()->server();
}

Zelcor::Simulation::Recorder* SignedInContacts::recorder() const
{
    return server()->recorder();
}

} // namespace Fixture
