#pragma once
// The simulated server: one plain model of what the server holds and the rules it answers by.
//
// Every call answers at once; the client side puts the answer on the event loop with Clock so a
// request returns before its answer. Changes a user makes (contacts, groups, history, voicemail,
// rooms, call services) are kept in a state file in the data folder (see state_file.h), written
// atomically once per turn of the event loop, so the next server over the same folder finds them.
// The state file never holds a password.
//
// The server is a door to its domains (zelcor/simulation/server/): accounts, configuration,
// directory, contacts, records (history, voicemail), rooms, call services and the scripted
// behaviour, over one store that holds the data and keeps the state file. Callers ask a domain
// directly (`server->directory().find(address)`) and connect to its signals, which are the
// server's pushes; a const server hands out its domains for reading only. The server itself
// answers only what belongs to no one domain: what it is and offers, and who a party is.
//
// A new domain is one more class in zelcor/simulation/server/: it takes the store (and the
// domains it asks), keeps per-account record lists in a RecordList, and signals its changes. The
// server makes it after the domains it asks and hands it out through a const and a non-const
// accessor, as below.

#include "zelcor/simulation/server/accounts.h"
#include "zelcor/simulation/server/call_services.h"
#include "zelcor/simulation/server/contact_book.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor/simulation/server/records.h"
#include "zelcor/simulation/server/rooms.h"
#include "zelcor/simulation/server/scripted_behaviour.h"
#include "zelcor/simulation/server/server_configuration.h"
#include "zelcor/simulation/server_results.h"
#include "zelcor/simulation/service_data.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace Zelcor {
namespace Simulation {

class Recorder;
class ServerStore;

class Server : public QObject
{
    Q_OBJECT
public:
    // `dataFolder` holds the state file; with an empty folder nothing is kept across restarts.
    Server(const ServiceData& data, const QString& dataFolder, QObject* parent = nullptr);
    // Writes a change still waiting.
    ~Server() override;

    // "<data folder>/simulated_service_state-<digest of the data>.json": each data file has its
    // own state, so switching files loses nothing. Empty without a data folder.
    QString stateFilePath() const;
    QString source() const;
    QString serverName() const;
    QString domain() const;
    const SignInSetup& signInSetup() const;
    // The outside XMPP server chat signs in to; not set: the embedded one.
    const XmppServerSetup& xmppServerSetup() const;
    const Branding& branding() const;
    const LiveMeetings& liveMeetings() const;
    // The meetings in the account's calendar, by start.
    QList<CalendarMeeting> calendarOf(const QString& account) const;

    // ---- what the server offers
    QList<SubSessionKind> subSessions() const;
    bool offersSubSession(SubSessionKind kind) const;
    bool offers(Feature feature) const;

    // ---- the domains
    Accounts& accounts() { return *m_Accounts; }
    const Accounts& accounts() const { return *m_Accounts; }
    ServerConfiguration& configuration() { return *m_Configuration; }
    const ServerConfiguration& configuration() const { return *m_Configuration; }
    Directory& directory() { return *m_Directory; }
    const Directory& directory() const { return *m_Directory; }
    ContactBook& contacts() { return *m_Contacts; }
    const ContactBook& contacts() const { return *m_Contacts; }
    Records& records() { return *m_Records; }
    const Records& records() const { return *m_Records; }
    Rooms& rooms() { return *m_Rooms; }
    const Rooms& rooms() const { return *m_Rooms; }
    CallServices& callServices() { return *m_CallServices; }
    const CallServices& callServices() const { return *m_CallServices; }
    // Read from the data only.
    const ScriptedBehaviour& behaviour() const { return *m_Behaviour; }
    // What the client asked, in order (see recorder.h).
    Recorder* recorder() const { return m_Recorder; }

    // ---- who a party is
    // The party an id or an address (chat or SIP address, a number) names, for the client side to
    // turn a push into its own objects with: looked up once per push. Outside the directory, a
    // party known by that address only.
    Party resolveParty(const QString& address) const;

    // ---- the account's calls on its other devices (a desk phone), which it can pull over
    // The directory user the account talks with on another device; empty when none.
    QString callOnOtherDevice(const QString& account) const { return m_CallsOnOtherDevices.value(account); }
    // `partyId` empty: the call there ended.
    void setCallOnOtherDevice(const QString& account, const QString& partyId);

signals:
    // The state file was written.
    void stateSaved();

private:
    // An account's own presence outlives its sign-in, as on a real presence server.
    void restoreAccountPresences();
    void keepAccountPresence(const QString& directoryId);

    // The store first: the domains work on it, and it outlives them to write what they changed.
    std::unique_ptr<ServerStore> m_Store;
    std::unique_ptr<Accounts> m_Accounts;
    std::unique_ptr<ServerConfiguration> m_Configuration;
    std::unique_ptr<Directory> m_Directory;
    std::unique_ptr<ContactBook> m_Contacts;
    std::unique_ptr<Records> m_Records;
    std::unique_ptr<Rooms> m_Rooms;
    std::unique_ptr<CallServices> m_CallServices;
    std::unique_ptr<ScriptedBehaviour> m_Behaviour;
    Recorder* m_Recorder = nullptr;
    QHash<QString, QString> m_CallsOnOtherDevices; // by account
};

} // namespace Simulation
} // namespace Zelcor
