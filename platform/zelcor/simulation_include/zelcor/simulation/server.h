#pragma once
// The simulated server: one plain model of what the server holds and the rules it answers by.
//
// Every call answers at once; the client side puts the answer on the event loop with Clock so a
// request returns before its answer. Changes a user makes (contacts, groups, history, voicemail,
// rooms, call services) are kept in a state file in the data folder (see state_file.h), written
// atomically once per turn of the event loop, so the next server over the same folder finds them.
// The state file never holds a password.
//
// The server is made of one class per domain (src/simulation/server/): accounts, directory,
// contacts, records (history, voicemail), rooms, call services and the scripted behaviour, over
// one store that holds the data and keeps the state file. The calls below forward to them and the
// signals relay theirs. A new domain is one more such class: it takes the store (and the domains
// it asks), keeps per-account record lists in a RecordList, and is made, forwarded to and relayed
// here.

#include "zelcor/simulation/server_results.h"
#include "zelcor/simulation/service_data.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

namespace Zelcor {
namespace Simulation {

class Accounts;
class CallServices;
class ContactBook;
class Directory;
class Recorder;
class Records;
class Rooms;
class ScriptedBehaviour;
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
    const Branding& branding() const;
    // Whether an address the user typed (with or without scheme, any letter case, a trailing
    // slash) or a region's host reaches this server.
    bool isServerAddress(const QString& address) const;
    // Whether the access code is the organisation's; false when the server accepts none.
    bool isAccessCode(const QString& code) const;

    // ---- sign-in
    QStringList accountNames() const;
    bool hasAccount(const QString& userName) const;
    // The account with its password left out.
    Account account(const QString& userName) const;
    // Right user and password give the account's scripted error (none by default); anything else
    // is an authentication error. A one-shot error set by failNextSignIn() comes first.
    SignInResult authenticate(const QString& userName, const QString& password);
    void failNextSignIn(SignInError error);
    // Replaces an account's password after the current one is given (the password-change road).
    ChangeResult changePassword(const QString& userName, const QString& current, const QString& replacement);

    // ---- what the server offers
    QList<SubSessionKind> subSessions() const;
    bool offersSubSession(SubSessionKind kind) const;
    bool offers(Feature feature) const;

    // ---- configuration
    QVariant configValue(int id) const;
    bool hasConfigValue(int id) const;
    QMap<int, QVariant> configuration() const;
    void setConfigValue(int id, const QVariant& value);

    // ---- directory and presence
    QList<DirectoryUser> directory() const;
    int directorySize() const;
    bool hasDirectoryUser(const QString& id) const;
    DirectoryUser directoryUser(const QString& id) const;
    // The user whose id, chat address, SIP address or a number is `address`; empty id when none.
    DirectoryUser findDirectoryUser(const QString& address) const;
    // Users whose names, id, addresses or numbers contain `text` (case-insensitive), at most
    // `limit` of them (no limit when negative), in directory order.
    QList<DirectoryUser> searchDirectory(const QString& text, int limit = -1) const;
    Presence presence(const QString& id) const;
    bool setPresence(const QString& id, int state, const QString& statusText);
    int busyLampState(const QString& id) const; // 1 offline, 2 available, 3 ringing, 5 in call
    bool setBusyLampState(const QString& id, int state);

    // ---- per account: contacts and groups
    QList<Group> groups(const QString& account) const;
    QList<Contact> contacts(const QString& account) const;
    Contact contact(const QString& account, int id) const; // id 0 when there is none
    // The new contact's id; 0 when refused (unknown account, group or directory user, empty
    // name, or the directory user is a contact already).
    int addContact(const QString& account, const Contact& contact, QString* error = nullptr);
    bool updateContact(const QString& account, const Contact& contact, QString* error = nullptr);
    bool removeContact(const QString& account, int id);
    bool setFavourite(const QString& account, int contactId, bool favourite);
    int addGroup(const QString& account, const QString& name, QString* error = nullptr);
    bool renameGroup(const QString& account, int id, const QString& name, QString* error = nullptr);
    bool removeGroup(const QString& account, int id);
    bool addContactToGroup(const QString& account, int contactId, int groupId);
    bool removeContactFromGroup(const QString& account, int contactId, int groupId);

    // ---- per account: history and voicemail
    QList<HistoryEntry> history(const QString& account) const;
    int addHistoryEntry(const QString& account, const HistoryEntry& entry);
    bool setHistorySeen(const QString& account, int id, bool seen);
    bool removeHistoryEntry(const QString& account, int id);
    QList<Voicemail> voicemails(const QString& account) const;
    int unreadVoicemailCount(const QString& account) const;
    int addVoicemail(const QString& account, const Voicemail& message);
    bool setVoicemailRead(const QString& account, int id, bool read);
    bool deleteVoicemail(const QString& account, int id);
    // Requests to see the account's presence that wait for an answer; one answered leaves the
    // list (named by its directory id or, for someone outside the directory, its chat address).
    QList<PresenceRequest> presenceRequests(const QString& account) const;
    bool removePresenceRequest(const QString& account, const QString& fromIdOrJid);

    // ---- per account: chat rooms. Only the owner configures, deletes or changes members.
    QList<Room> rooms(const QString& account) const;
    Room room(const QString& account, const QString& roomId) const; // empty id when there is none
    // The new room's id (made from the name and the domain when `room.id` is empty); empty when
    // refused. `password` protects the room when not empty; only its digest is kept.
    QString createRoom(
        const QString& account, Room room, const QString& password = QString(), QString* error = nullptr);
    ChangeResult configureRoom(const QString& account, const Room& room);
    ChangeResult setRoomPassword(const QString& account, const QString& roomId, const QString& password);
    bool checkRoomPassword(const QString& account, const QString& roomId, const QString& password) const;
    ChangeResult deleteRoom(const QString& account, const QString& roomId);
    ChangeResult addRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds);
    ChangeResult removeRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds);

    // ---- per account: call services and the other server-side settings
    QList<CallService> callServices(const QString& account) const;
    bool hasCallService(const QString& account, CallServiceType type) const;
    CallService callService(const QString& account, CallServiceType type) const;
    // Accepted unless the account lacks the service or the data (or refuseNextChange) refuses it.
    ChangeResult changeCallService(const QString& account, const CallService& service);
    bool hasCallCentre(const QString& account) const;
    CallCentre callCentre(const QString& account) const;
    ChangeResult changeCallCentre(const QString& account, const CallCentre& centre);
    QVariantMap voicemailSettings(const QString& account) const;
    ChangeResult changeVoicemailSettings(const QString& account, const QVariantMap& settings);
    // The next change of `service` (a call-service type number, "callCentre" or
    // "voicemailSettings") is refused with this code and text, once.
    void refuseNextChange(const QString& service, int code, const QString& text);
    QStringList busyLampIds(const QString& account) const;
    QStringList executiveIds(const QString& account) const;
    QStringList assistantIds(const QString& account) const;
    bool hasMyRoom(const QString& account) const;
    MyRoom myRoom(const QString& account) const;
    // The account whose personal room `roomId` is (any letter case); empty when it is nobody's.
    // Personal rooms are moderated: their owner lets guests in.
    QString personalRoomOwner(const QString& roomId) const;

    // ---- what the client asked, in order (see recorder.h)
    Recorder* recorder() const { return m_Recorder; }

    // ---- scripted behaviour
    int answerDelayMs(const QString& address) const;
    bool isBusy(const QString& address) const;
    bool isUnanswered(const QString& address) const;
    QString echoContactId() const;
    bool isEchoContact(const QString& address) const;
    int echoReplyDelayMs() const;
    QString echoReply(const QString& text) const;
    // Dialled before a watched line's number to pick up the call ringing there; empty when none.
    QString callPickupCode() const;

    // ---- conference bridges: whether a number dials one of the server's own bridges or one of the
    // external meeting service's
    bool isDirectDialBridge(const QString& number) const;
    bool isVindelBridge(const QString& number) const;

    // ---- search and history
    // The next search of the directory of `type` (a search source type) is answered with this
    // error, once.
    void failNextDirectorySearch(int type, int code, const QString& text);
    // Takes the error armed for `type`; false when none is.
    bool takeDirectorySearchFailure(int type, int* code, QString* text);

signals:
    // A sign-in was accepted (a script may start its clock there).
    void signedIn(const QString& userName);
    void configurationChanged(int id, const QVariant& value);
    void presenceChanged(const QString& directoryId);
    void busyLampStateChanged(const QString& directoryId, int state);
    void contactAdded(const QString& account, int id);
    void contactChanged(const QString& account, int id);
    void contactRemoved(const QString& account, int id);
    void groupAdded(const QString& account, int id);
    void groupChanged(const QString& account, int id);
    void groupRemoved(const QString& account, int id);
    void historyEntryAdded(const QString& account, int id);
    void historyEntryChanged(const QString& account, int id);
    void historyEntryRemoved(const QString& account, int id);
    void voicemailAdded(const QString& account, int id);
    void voicemailChanged(const QString& account, int id);
    void voicemailRemoved(const QString& account, int id);
    void roomAdded(const QString& account, const QString& roomId);
    void roomChanged(const QString& account, const QString& roomId);
    void roomRemoved(const QString& account, const QString& roomId);
    void callServiceChanged(const QString& account, int type);
    void callCentreChanged(const QString& account);
    void voicemailSettingsChanged(const QString& account);
    // The state file was written.
    void stateSaved();

private:
    void relaySignals();

    // The store first: the domains work on it, and it outlives them to write what they changed.
    std::unique_ptr<ServerStore> m_Store;
    std::unique_ptr<Accounts> m_Accounts;
    std::unique_ptr<Directory> m_Directory;
    std::unique_ptr<ContactBook> m_Contacts;
    std::unique_ptr<Records> m_Records;
    std::unique_ptr<Rooms> m_Rooms;
    std::unique_ptr<CallServices> m_CallServices;
    std::unique_ptr<ScriptedBehaviour> m_Behaviour;
    Recorder* m_Recorder = nullptr;
    // ---- search and history
    QHash<int, QPair<int, QString>> m_DirectorySearchFailures;
};

} // namespace Simulation
} // namespace Zelcor
