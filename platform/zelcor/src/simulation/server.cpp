#include "zelcor/simulation/server.h"

#include <algorithm>

#include "zelcor/simulation/recorder.h"

#include "simulation/server/accounts.h"
#include "simulation/server/call_services.h"
#include "simulation/server/contact_book.h"
#include "simulation/server/directory.h"
#include "simulation/server/records.h"
#include "simulation/server/rooms.h"
#include "simulation/server/scripted_behaviour.h"
#include "simulation/server/server_store.h"

namespace Zelcor {
namespace Simulation {

Server::Server(const ServiceData& data, const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_Store(new ServerStore(data, dataFolder))
    , m_Accounts(new Accounts(*m_Store))
    , m_Directory(new Directory(*m_Store))
    , m_Contacts(new ContactBook(*m_Store, *m_Directory))
    , m_Records(new Records(*m_Store))
    , m_Rooms(new Rooms(*m_Store, *m_Accounts, *m_Directory))
    , m_CallServices(new CallServices(*m_Store))
    , m_Behaviour(new ScriptedBehaviour(*m_Store, *m_Directory))
    , m_Recorder(new Recorder(this))
{
    relaySignals();
}

Server::~Server()
{
    // The store writes a change still waiting as it goes, after this server: no one to tell then.
    m_Store->disconnect(this);
}

void Server::relaySignals()
{
    connect(m_Store.get(), &ServerStore::saved, this, &Server::stateSaved);
    connect(m_Directory.get(), &Directory::presenceChanged, this, &Server::presenceChanged);
    connect(m_Directory.get(), &Directory::busyLampStateChanged, this, &Server::busyLampStateChanged);
    connect(m_Contacts.get(), &ContactBook::contactAdded, this, &Server::contactAdded);
    connect(m_Contacts.get(), &ContactBook::contactChanged, this, &Server::contactChanged);
    connect(m_Contacts.get(), &ContactBook::contactRemoved, this, &Server::contactRemoved);
    connect(m_Contacts.get(), &ContactBook::groupAdded, this, &Server::groupAdded);
    connect(m_Contacts.get(), &ContactBook::groupChanged, this, &Server::groupChanged);
    connect(m_Contacts.get(), &ContactBook::groupRemoved, this, &Server::groupRemoved);
    connect(m_Records.get(), &Records::historyEntryAdded, this, &Server::historyEntryAdded);
    connect(m_Records.get(), &Records::historyEntryChanged, this, &Server::historyEntryChanged);
    connect(m_Records.get(), &Records::historyEntryRemoved, this, &Server::historyEntryRemoved);
    connect(m_Records.get(), &Records::voicemailAdded, this, &Server::voicemailAdded);
    connect(m_Records.get(), &Records::voicemailChanged, this, &Server::voicemailChanged);
    connect(m_Records.get(), &Records::voicemailRemoved, this, &Server::voicemailRemoved);
    connect(m_Rooms.get(), &Rooms::roomAdded, this, &Server::roomAdded);
    connect(m_Rooms.get(), &Rooms::roomChanged, this, &Server::roomChanged);
    connect(m_Rooms.get(), &Rooms::roomRemoved, this, &Server::roomRemoved);
    connect(m_CallServices.get(), &CallServices::callServiceChanged, this, &Server::callServiceChanged);
    connect(m_CallServices.get(), &CallServices::callCentreChanged, this, &Server::callCentreChanged);
    connect(m_CallServices.get(), &CallServices::voicemailSettingsChanged, this, &Server::voicemailSettingsChanged);
}

// ---- the server and what it offers

QString Server::stateFilePath() const
{
    return m_Store->filePath();
}
QString Server::source() const
{
    return m_Store->data().source;
}
QString Server::serverName() const
{
    return m_Store->data().serverName;
}
QString Server::domain() const
{
    return m_Store->data().domain;
}
const SignInSetup& Server::signInSetup() const
{
    return m_Store->data().signIn;
}
const Branding& Server::branding() const
{
    return m_Store->data().branding;
}
QList<SubSessionKind> Server::subSessions() const
{
    return m_Store->data().subSessions;
}
bool Server::offersSubSession(SubSessionKind kind) const
{
    return m_Store->data().subSessions.contains(kind);
}
bool Server::offers(Feature feature) const
{
    return m_Store->data().features.contains(feature);
}

// ---- configuration

QVariant Server::configValue(int id) const
{
    return m_Store->data().configuration.value(id);
}
bool Server::hasConfigValue(int id) const
{
    return m_Store->data().configuration.contains(id);
}
QMap<int, QVariant> Server::configuration() const
{
    return m_Store->data().configuration;
}

void Server::setConfigValue(int id, const QVariant& value)
{
    QMap<int, QVariant>& configuration = m_Store->data().configuration;
    if (configuration.contains(id) && configuration.value(id) == value)
        return;
    configuration.insert(id, value);
    emit configurationChanged(id, value);
}

// ---- accounts

bool Server::isServerAddress(const QString& address) const
{
    return m_Accounts->isServerAddress(address);
}
bool Server::isAccessCode(const QString& code) const
{
    return m_Accounts->isAccessCode(code);
}
QStringList Server::accountNames() const
{
    return m_Accounts->names();
}
bool Server::hasAccount(const QString& userName) const
{
    return m_Accounts->contains(userName);
}
Account Server::account(const QString& userName) const
{
    return m_Accounts->account(userName);
}

SignInResult Server::authenticate(const QString& userName, const QString& password)
{
    const SignInResult result = m_Accounts->authenticate(userName, password);
    if (result.error == SignInError::None)
        emit signedIn(userName);
    return result;
}

void Server::failNextSignIn(SignInError error)
{
    m_Accounts->failNextSignIn(error);
}

ChangeResult Server::changePassword(const QString& userName, const QString& current, const QString& replacement)
{
    return m_Accounts->changePassword(userName, current, replacement);
}

// ---- directory

QList<DirectoryUser> Server::directory() const
{
    return m_Directory->users();
}
int Server::directorySize() const
{
    return m_Directory->size();
}
bool Server::hasDirectoryUser(const QString& id) const
{
    return m_Directory->contains(id);
}
DirectoryUser Server::directoryUser(const QString& id) const
{
    return m_Directory->user(id);
}
DirectoryUser Server::findDirectoryUser(const QString& address) const
{
    return m_Directory->find(address);
}

QList<DirectoryUser> Server::searchDirectory(const QString& text, int limit) const
{
    return m_Directory->search(text, limit);
}

Presence Server::presence(const QString& id) const
{
    return m_Directory->presence(id);
}

bool Server::setPresence(const QString& id, int state, const QString& statusText)
{
    return m_Directory->setPresence(id, state, statusText);
}

int Server::busyLampState(const QString& id) const
{
    return m_Directory->busyLampState(id);
}
bool Server::setBusyLampState(const QString& id, int state)
{
    return m_Directory->setBusyLampState(id, state);
}

// ---- contacts

QList<Group> Server::groups(const QString& account) const
{
    return m_Contacts->groups(account);
}
QList<Contact> Server::contacts(const QString& account) const
{
    return m_Contacts->contacts(account);
}
Contact Server::contact(const QString& account, int id) const
{
    return m_Contacts->contact(account, id);
}

int Server::addContact(const QString& account, const Contact& contact, QString* error)
{
    return m_Contacts->addContact(account, contact, error);
}

bool Server::updateContact(const QString& account, const Contact& contact, QString* error)
{
    return m_Contacts->updateContact(account, contact, error);
}

bool Server::removeContact(const QString& account, int id)
{
    return m_Contacts->removeContact(account, id);
}

bool Server::setFavourite(const QString& account, int contactId, bool favourite)
{
    return m_Contacts->setFavourite(account, contactId, favourite);
}

int Server::addGroup(const QString& account, const QString& name, QString* error)
{
    return m_Contacts->addGroup(account, name, error);
}

bool Server::renameGroup(const QString& account, int id, const QString& name, QString* error)
{
    return m_Contacts->renameGroup(account, id, name, error);
}

bool Server::removeGroup(const QString& account, int id)
{
    return m_Contacts->removeGroup(account, id);
}

bool Server::addContactToGroup(const QString& account, int contactId, int groupId)
{
    return m_Contacts->addContactToGroup(account, contactId, groupId);
}

bool Server::removeContactFromGroup(const QString& account, int contactId, int groupId)
{
    return m_Contacts->removeContactFromGroup(account, contactId, groupId);
}

// ---- records

QList<HistoryEntry> Server::history(const QString& account) const
{
    return m_Records->history(account);
}

int Server::addHistoryEntry(const QString& account, const HistoryEntry& entry)
{
    return m_Records->addHistoryEntry(account, entry);
}

bool Server::setHistorySeen(const QString& account, int id, bool seen)
{
    return m_Records->setHistorySeen(account, id, seen);
}

bool Server::removeHistoryEntry(const QString& account, int id)
{
    return m_Records->removeHistoryEntry(account, id);
}
QList<PresenceRequest> Server::presenceRequests(const QString& account) const
{
    const AccountData* data = m_Store->account(account);
    return data ? data->presenceRequests : QList<PresenceRequest>();
}

bool Server::removePresenceRequest(const QString& account, const QString& fromIdOrJid)
{
    AccountData* data = m_Store->account(account);
    if (!data || fromIdOrJid.isEmpty())
        return false;
    const int before = data->presenceRequests.size();
    data->presenceRequests.erase(std::remove_if(data->presenceRequests.begin(), data->presenceRequests.end(),
                                     [&fromIdOrJid](const PresenceRequest& request) {
                                         return request.fromId == fromIdOrJid || request.jid == fromIdOrJid;
                                     }),
        data->presenceRequests.end());
    return data->presenceRequests.size() != before;
}

QList<Voicemail> Server::voicemails(const QString& account) const
{
    return m_Records->voicemails(account);
}
int Server::unreadVoicemailCount(const QString& account) const
{
    return m_Records->unreadVoicemailCount(account);
}

int Server::addVoicemail(const QString& account, const Voicemail& message)
{
    return m_Records->addVoicemail(account, message);
}

bool Server::setVoicemailRead(const QString& account, int id, bool read)
{
    return m_Records->setVoicemailRead(account, id, read);
}

bool Server::deleteVoicemail(const QString& account, int id)
{
    return m_Records->deleteVoicemail(account, id);
}

// ---- rooms

QList<Room> Server::rooms(const QString& account) const
{
    return m_Rooms->rooms(account);
}
Room Server::room(const QString& account, const QString& roomId) const
{
    return m_Rooms->room(account, roomId);
}

QString Server::createRoom(const QString& account, Room room, const QString& password, QString* error)
{
    return m_Rooms->createRoom(account, room, password, error);
}

ChangeResult Server::configureRoom(const QString& account, const Room& room)
{
    return m_Rooms->configureRoom(account, room);
}

ChangeResult Server::setRoomPassword(const QString& account, const QString& roomId, const QString& password)
{
    return m_Rooms->setRoomPassword(account, roomId, password);
}

bool Server::checkRoomPassword(const QString& account, const QString& roomId, const QString& password) const
{
    return m_Rooms->checkRoomPassword(account, roomId, password);
}

ChangeResult Server::deleteRoom(const QString& account, const QString& roomId)
{
    return m_Rooms->deleteRoom(account, roomId);
}

ChangeResult Server::addRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds)
{
    return m_Rooms->addRoomMembers(account, roomId, memberIds);
}

ChangeResult Server::removeRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds)
{
    return m_Rooms->removeRoomMembers(account, roomId, memberIds);
}

// ---- call services

QList<CallService> Server::callServices(const QString& account) const
{
    return m_CallServices->callServices(account);
}

bool Server::hasCallService(const QString& account, CallServiceType type) const
{
    return m_CallServices->hasCallService(account, type);
}

CallService Server::callService(const QString& account, CallServiceType type) const
{
    return m_CallServices->callService(account, type);
}

ChangeResult Server::changeCallService(const QString& account, const CallService& service)
{
    return m_CallServices->changeCallService(account, service);
}

bool Server::hasCallCentre(const QString& account) const
{
    return m_CallServices->hasCallCentre(account);
}
CallCentre Server::callCentre(const QString& account) const
{
    return m_CallServices->callCentre(account);
}

ChangeResult Server::changeCallCentre(const QString& account, const CallCentre& centre)
{
    return m_CallServices->changeCallCentre(account, centre);
}

QVariantMap Server::voicemailSettings(const QString& account) const
{
    return m_CallServices->voicemailSettings(account);
}

ChangeResult Server::changeVoicemailSettings(const QString& account, const QVariantMap& settings)
{
    return m_CallServices->changeVoicemailSettings(account, settings);
}

void Server::refuseNextChange(const QString& service, int code, const QString& text)
{
    m_CallServices->refuseNextChange(service, code, text);
}

QStringList Server::busyLampIds(const QString& account) const
{
    return m_CallServices->busyLampIds(account);
}
QStringList Server::executiveIds(const QString& account) const
{
    return m_CallServices->executiveIds(account);
}
QStringList Server::assistantIds(const QString& account) const
{
    return m_CallServices->assistantIds(account);
}
bool Server::hasMyRoom(const QString& account) const
{
    return m_CallServices->hasMyRoom(account);
}
MyRoom Server::myRoom(const QString& account) const
{
    return m_CallServices->myRoom(account);
}

QString Server::personalRoomOwner(const QString& roomId) const
{
    for (const QString& account : accountNames()) {
        if (hasMyRoom(account) && myRoom(account).roomId.compare(roomId, Qt::CaseInsensitive) == 0)
            return account;
    }
    return QString();
}

// ---- scripted behaviour

int Server::answerDelayMs(const QString& address) const
{
    return m_Behaviour->answerDelayMs(address);
}
bool Server::isBusy(const QString& address) const
{
    return m_Behaviour->isBusy(address);
}
bool Server::isUnanswered(const QString& address) const
{
    return m_Behaviour->isUnanswered(address);
}
QString Server::echoContactId() const
{
    return m_Behaviour->echoContactId();
}
bool Server::isEchoContact(const QString& address) const
{
    return m_Behaviour->isEchoContact(address);
}
int Server::echoReplyDelayMs() const
{
    return m_Behaviour->echoReplyDelayMs();
}
QString Server::echoReply(const QString& text) const
{
    return m_Behaviour->echoReply(text);
}
QString Server::callPickupCode() const
{
    return m_Store->data().behaviour.callPickupCode;
}

// ---- conference bridges

bool Server::isDirectDialBridge(const QString& number) const
{
    return !number.trimmed().isEmpty() && m_Store->data().bridges.directDial.contains(number.trimmed());
}

bool Server::isVindelBridge(const QString& number) const
{
    return !number.trimmed().isEmpty() && m_Store->data().bridges.vindel.contains(number.trimmed());
}

} // namespace Simulation
} // namespace Zelcor
