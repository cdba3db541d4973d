#include "zelcor/simulation/server.h"

#include "simulation/password_digest.h"
#include "simulation/simulation_log.h"

#include <QRegularExpression>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

const int ErrorForbidden = 403;
const int ErrorNotFound = 404;
const int ErrorBadRequest = 400;

ChangeResult accepted()
{
    ChangeResult result;
    result.accepted = true;
    return result;
}

ChangeResult refused(int code, const QString& text)
{
    ChangeResult result;
    result.code = code;
    result.text = text;
    return result;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

template <typename T> int indexOfId(const QList<T>& list, int id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

int busyLampOfPresence(int presence)
{
    return presence == 2 ? 1 : 2;
}

bool isForwarding(CallServiceType type)
{
    return type == CallServiceType::ForwardAlways || type == CallServiceType::ForwardBusy
        || type == CallServiceType::ForwardNotReachable || type == CallServiceType::ForwardNoAnswer;
}

} // namespace

Server::Server(const ServiceData& data, const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_Data(data)
    , m_DataFolder(dataFolder)
{
    for (Account& account : m_Data.accounts) {
        m_Passwords.insert(account.userName, account.password);
        account.password.clear();
    }
    for (int i = 0; i < m_Data.directory.size(); ++i) {
        const DirectoryUser& user = m_Data.directory.at(i);
        m_DirectoryIndex.insert(user.id, i);
        m_Presence.insert(user.id, Presence { user.presence, user.statusText });
        m_BusyLamps.insert(user.id, busyLampOfPresence(user.presence));
    }
    loadState();
}

Server::~Server() = default;

// ---- sign-in

QStringList Server::accountNames() const
{
    QStringList names;
    for (const Account& account : m_Data.accounts)
        names << account.userName;
    return names;
}

bool Server::hasAccount(const QString& userName) const
{
    return m_Passwords.contains(userName);
}

Account Server::account(const QString& userName) const
{
    for (const Account& account : m_Data.accounts) {
        if (account.userName == userName)
            return account;
    }
    return Account();
}

SignInResult Server::authenticate(const QString& userName, const QString& password)
{
    SignInResult result;
    if (m_NextSignInError != SignInError::None) {
        result.error = m_NextSignInError;
        m_NextSignInError = SignInError::None;
        return result;
    }
    const auto stored = m_Passwords.constFind(userName);
    if (stored == m_Passwords.constEnd() || stored.value() != password) {
        result.error = SignInError::Authentication;
        return result;
    }
    const Account known = account(userName);
    result.error = known.signInError;
    if (result.succeeded()) {
        result.userName = known.userName;
        result.displayName = known.displayName;
        result.directoryId = known.directoryId;
        result.passwordExpiryDays = known.passwordExpiryDays;
    }
    return result;
}

void Server::failNextSignIn(SignInError error)
{
    m_NextSignInError = error;
}

ChangeResult Server::changePassword(const QString& userName, const QString& current, const QString& replacement)
{
    const auto stored = m_Passwords.find(userName);
    if (stored == m_Passwords.end() || stored.value() != current)
        return refused(ErrorForbidden, QStringLiteral("The current password is not correct."));
    if (replacement.isEmpty() || replacement == current)
        return refused(ErrorBadRequest, QStringLiteral("The new password must differ from the current one."));
    // Kept for this server's life only: the state file never holds a password.
    stored.value() = replacement;
    for (Account& account : m_Data.accounts) {
        if (account.userName == userName)
            account.passwordExpiryDays = -1;
    }
    return accepted();
}

// ---- before sign-in

namespace {
QString bareAddress(const QString& address)
{
    QString text = address.trimmed().toLower();
    const int scheme = text.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        text = text.mid(scheme + 3);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}
} // namespace

bool Server::isServerAddress(const QString& address) const
{
    const QString typed = bareAddress(address);
    if (typed.isEmpty())
        return false;
    if (typed == bareAddress(m_Data.signIn.address))
        return true;
    for (const Region& region : m_Data.signIn.regions) {
        if (typed == bareAddress(region.host))
            return true;
    }
    return false;
}

bool Server::isAccessCode(const QString& code) const
{
    const QString expected = m_Data.signIn.accessCode;
    return !expected.isEmpty() && code.trimmed().compare(expected, Qt::CaseInsensitive) == 0;
}

// ---- configuration

void Server::setConfigValue(int id, const QVariant& value)
{
    if (m_Data.configuration.contains(id) && m_Data.configuration.value(id) == value)
        return;
    m_Data.configuration.insert(id, value);
    emit configurationChanged(id, value);
}

// ---- directory and presence

DirectoryUser Server::directoryUser(const QString& id) const
{
    const auto index = m_DirectoryIndex.constFind(id);
    return index == m_DirectoryIndex.constEnd() ? DirectoryUser() : m_Data.directory.at(index.value());
}

DirectoryUser Server::findDirectoryUser(const QString& address) const
{
    if (address.isEmpty())
        return DirectoryUser();
    if (m_DirectoryIndex.contains(address))
        return directoryUser(address);
    QString bare = address;
    if (bare.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
        bare = bare.mid(4);
    for (const DirectoryUser& user : m_Data.directory) {
        QString sip = user.sipUri;
        if (sip.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
            sip = sip.mid(4);
        if ((!user.jid.isEmpty() && user.jid.compare(bare, Qt::CaseInsensitive) == 0)
            || (!sip.isEmpty() && sip.compare(bare, Qt::CaseInsensitive) == 0) || bare == user.workPhone
            || bare == user.mobilePhone || bare == user.homePhone || bare == user.extension)
            return user;
    }
    return DirectoryUser();
}

QList<DirectoryUser> Server::searchDirectory(const QString& text, int limit) const
{
    QList<DirectoryUser> result;
    const QString needle = text.trimmed();
    if (needle.isEmpty())
        return result;
    for (const DirectoryUser& user : m_Data.directory) {
        if (limit >= 0 && result.size() >= limit)
            break;
        for (const QString* field : { &user.displayName, &user.firstName, &user.lastName, &user.id, &user.jid,
                 &user.sipUri, &user.workPhone, &user.mobilePhone, &user.extension, &user.email }) {
            if (field->contains(needle, Qt::CaseInsensitive)) {
                result.append(user);
                break;
            }
        }
    }
    return result;
}

Presence Server::presence(const QString& id) const
{
    return m_Presence.value(id, Presence());
}

bool Server::setPresence(const QString& id, int state, const QString& statusText)
{
    if (!m_Presence.contains(id) || state < 0 || state > 30)
        return false;
    Presence& current = m_Presence[id];
    if (current.state == state && current.statusText == statusText)
        return true;
    current.state = state;
    current.statusText = statusText;
    emit presenceChanged(id);
    return true;
}

int Server::busyLampState(const QString& id) const
{
    return m_BusyLamps.value(id, 0);
}

bool Server::setBusyLampState(const QString& id, int state)
{
    if (!m_BusyLamps.contains(id) || state < 1 || state > 5)
        return false;
    if (m_BusyLamps.value(id) != state) {
        m_BusyLamps.insert(id, state);
        emit busyLampStateChanged(id, state);
    }
    return true;
}

// ---- contacts and groups

AccountData* Server::accountData(const QString& account)
{
    const auto it = m_Data.accountData.find(account);
    return it == m_Data.accountData.end() ? nullptr : &it.value();
}

const AccountData* Server::accountData(const QString& account) const
{
    const auto it = m_Data.accountData.constFind(account);
    return it == m_Data.accountData.constEnd() ? nullptr : &it.value();
}

int Server::nextId(const QString& account, const char* kind)
{
    const QString key = account + QLatin1Char('/') + QLatin1String(kind);
    auto it = m_NextIds.find(key);
    if (it == m_NextIds.end()) {
        const AccountData* data = accountData(account);
        int highest = 0;
        const QLatin1String name(kind);
        if (name == QLatin1String("contact")) {
            for (const Contact& item : data->contacts)
                highest = std::max(highest, item.id);
        } else if (name == QLatin1String("group")) {
            for (const Group& item : data->groups)
                highest = std::max(highest, item.id);
        } else if (name == QLatin1String("history")) {
            for (const HistoryEntry& item : data->history)
                highest = std::max(highest, item.id);
        } else {
            for (const Voicemail& item : data->voicemail)
                highest = std::max(highest, item.id);
        }
        it = m_NextIds.insert(key, highest + 1);
    }
    return it.value()++;
}

QList<Group> Server::groups(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->groups : QList<Group>();
}

QList<Contact> Server::contacts(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->contacts : QList<Contact>();
}

Contact Server::contact(const QString& account, int id) const
{
    const AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->contacts, id) : -1;
    return index < 0 ? Contact() : data->contacts.at(index);
}

int Server::addContact(const QString& account, const Contact& contact, QString* error)
{
    AccountData* data = accountData(account);
    if (!data) {
        setError(error, QStringLiteral("no such account"));
        return 0;
    }
    Contact added = contact;
    if (!added.directoryId.isEmpty()) {
        if (!hasDirectoryUser(added.directoryId)) {
            setError(error, QStringLiteral("no such directory user"));
            return 0;
        }
        for (const Contact& existing : qAsConst(data->contacts)) {
            if (existing.directoryId == added.directoryId) {
                setError(error, QStringLiteral("already a contact"));
                return 0;
            }
        }
        if (added.displayName.isEmpty())
            added.displayName = directoryUser(added.directoryId).displayName;
    }
    if (added.displayName.trimmed().isEmpty()) {
        setError(error, QStringLiteral("a contact needs a name"));
        return 0;
    }
    for (int groupId : qAsConst(added.groupIds)) {
        if (indexOfId(data->groups, groupId) < 0) {
            setError(error, QStringLiteral("no such group"));
            return 0;
        }
    }
    added.id = nextId(account, "contact");
    data->contacts.append(added);
    saveState();
    emit contactAdded(account, added.id);
    return added.id;
}

bool Server::updateContact(const QString& account, const Contact& contact, QString* error)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->contacts, contact.id) : -1;
    if (index < 0) {
        setError(error, QStringLiteral("no such contact"));
        return false;
    }
    if (contact.displayName.trimmed().isEmpty()) {
        setError(error, QStringLiteral("a contact needs a name"));
        return false;
    }
    for (int groupId : contact.groupIds) {
        if (indexOfId(data->groups, groupId) < 0) {
            setError(error, QStringLiteral("no such group"));
            return false;
        }
    }
    Contact& stored = data->contacts[index];
    const QString directoryId = stored.directoryId; // a contact stays bound to its directory user
    stored = contact;
    stored.directoryId = directoryId;
    saveState();
    emit contactChanged(account, contact.id);
    return true;
}

bool Server::removeContact(const QString& account, int id)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->contacts, id) : -1;
    if (index < 0)
        return false;
    data->contacts.removeAt(index);
    saveState();
    emit contactRemoved(account, id);
    return true;
}

bool Server::setFavourite(const QString& account, int contactId, bool favourite)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->contacts, contactId) : -1;
    if (index < 0)
        return false;
    if (data->contacts.at(index).favourite != favourite) {
        data->contacts[index].favourite = favourite;
        saveState();
        emit contactChanged(account, contactId);
    }
    return true;
}

int Server::addGroup(const QString& account, const QString& name, QString* error)
{
    AccountData* data = accountData(account);
    if (!data) {
        setError(error, QStringLiteral("no such account"));
        return 0;
    }
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        setError(error, QStringLiteral("a group needs a name"));
        return 0;
    }
    for (const Group& group : qAsConst(data->groups)) {
        if (group.name == trimmed) {
            setError(error, QStringLiteral("a group of that name exists"));
            return 0;
        }
    }
    const int id = nextId(account, "group");
    data->groups.append(Group { id, trimmed });
    saveState();
    emit groupAdded(account, id);
    return id;
}

bool Server::renameGroup(const QString& account, int id, const QString& name, QString* error)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->groups, id) : -1;
    const QString trimmed = name.trimmed();
    if (index < 0) {
        setError(error, QStringLiteral("no such group"));
        return false;
    }
    if (trimmed.isEmpty()) {
        setError(error, QStringLiteral("a group needs a name"));
        return false;
    }
    for (const Group& group : qAsConst(data->groups)) {
        if (group.name == trimmed && group.id != id) {
            setError(error, QStringLiteral("a group of that name exists"));
            return false;
        }
    }
    data->groups[index].name = trimmed;
    saveState();
    emit groupChanged(account, id);
    return true;
}

bool Server::removeGroup(const QString& account, int id)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->groups, id) : -1;
    if (index < 0)
        return false;
    data->groups.removeAt(index);
    QList<int> changed;
    for (Contact& contact : data->contacts) {
        if (contact.groupIds.removeAll(id) > 0)
            changed << contact.id;
    }
    saveState();
    for (int contactId : qAsConst(changed))
        emit contactChanged(account, contactId);
    emit groupRemoved(account, id);
    return true;
}

bool Server::addContactToGroup(const QString& account, int contactId, int groupId)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->contacts, contactId) : -1;
    if (index < 0 || indexOfId(data->groups, groupId) < 0)
        return false;
    if (!data->contacts.at(index).groupIds.contains(groupId)) {
        data->contacts[index].groupIds.append(groupId);
        saveState();
        emit contactChanged(account, contactId);
    }
    return true;
}

bool Server::removeContactFromGroup(const QString& account, int contactId, int groupId)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->contacts, contactId) : -1;
    if (index < 0 || !data->contacts.at(index).groupIds.contains(groupId))
        return false;
    data->contacts[index].groupIds.removeAll(groupId);
    saveState();
    emit contactChanged(account, contactId);
    return true;
}

// ---- history and voicemail

QList<HistoryEntry> Server::history(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->history : QList<HistoryEntry>();
}

int Server::addHistoryEntry(const QString& account, const HistoryEntry& entry)
{
    AccountData* data = accountData(account);
    if (!data || (entry.peerId.isEmpty() && entry.address.isEmpty()))
        return 0;
    HistoryEntry added = entry;
    added.id = nextId(account, "history");
    if (!added.time.isValid())
        added.time = QDateTime::currentDateTimeUtc();
    data->history.append(added);
    saveState();
    emit historyEntryAdded(account, added.id);
    return added.id;
}

bool Server::setHistorySeen(const QString& account, int id, bool seen)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->history, id) : -1;
    if (index < 0)
        return false;
    if (data->history.at(index).seen != seen) {
        data->history[index].seen = seen;
        saveState();
        emit historyEntryChanged(account, id);
    }
    return true;
}

bool Server::removeHistoryEntry(const QString& account, int id)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->history, id) : -1;
    if (index < 0)
        return false;
    data->history.removeAt(index);
    saveState();
    emit historyEntryRemoved(account, id);
    return true;
}

QList<Voicemail> Server::voicemails(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->voicemail : QList<Voicemail>();
}

int Server::unreadVoicemailCount(const QString& account) const
{
    const AccountData* data = accountData(account);
    if (!data)
        return 0;
    return static_cast<int>(
        std::count_if(data->voicemail.begin(), data->voicemail.end(), [](const Voicemail& v) { return !v.read; }));
}

int Server::addVoicemail(const QString& account, const Voicemail& message)
{
    AccountData* data = accountData(account);
    if (!data)
        return 0;
    Voicemail added = message;
    added.id = nextId(account, "voicemail");
    if (!added.time.isValid())
        added.time = QDateTime::currentDateTimeUtc();
    data->voicemail.append(added);
    saveState();
    emit voicemailAdded(account, added.id);
    return added.id;
}

bool Server::setVoicemailRead(const QString& account, int id, bool read)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->voicemail, id) : -1;
    if (index < 0)
        return false;
    if (data->voicemail.at(index).read != read) {
        data->voicemail[index].read = read;
        saveState();
        emit voicemailChanged(account, id);
    }
    return true;
}

bool Server::deleteVoicemail(const QString& account, int id)
{
    AccountData* data = accountData(account);
    const int index = data ? indexOfId(data->voicemail, id) : -1;
    if (index < 0)
        return false;
    data->voicemail.removeAt(index);
    saveState();
    emit voicemailRemoved(account, id);
    return true;
}

// ---- rooms

Room* Server::findRoom(AccountData* data, const QString& roomId)
{
    if (!data)
        return nullptr;
    for (Room& room : data->rooms) {
        if (room.id == roomId)
            return &room;
    }
    return nullptr;
}

ChangeResult Server::ownerCheck(const QString& account, const Room* room) const
{
    if (!room)
        return refused(ErrorNotFound, QStringLiteral("No such room."));
    if (room->ownerId != Server::account(account).directoryId)
        return refused(ErrorForbidden, QStringLiteral("Only the room's owner may change it."));
    return accepted();
}

QList<Room> Server::rooms(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->rooms : QList<Room>();
}

Room Server::room(const QString& account, const QString& roomId) const
{
    const AccountData* data = accountData(account);
    if (data) {
        for (const Room& room : data->rooms) {
            if (room.id == roomId)
                return room;
        }
    }
    return Room();
}

QString Server::createRoom(const QString& account, Room room, const QString& password, QString* error)
{
    AccountData* data = accountData(account);
    if (!data) {
        setError(error, QStringLiteral("no such account"));
        return QString();
    }
    room.name = room.name.trimmed();
    if (room.name.isEmpty()) {
        setError(error, QStringLiteral("a room needs a name"));
        return QString();
    }
    if (room.id.isEmpty()) {
        QString local = room.name.toLower();
        local.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
        local = local.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
        if (local.isEmpty())
            local = QStringLiteral("room");
        room.id = local + QStringLiteral("@conference.") + m_Data.domain;
    }
    if (findRoom(data, room.id)) {
        setError(error, QStringLiteral("a room with that address exists"));
        return QString();
    }
    for (const QString& member : qAsConst(room.memberIds)) {
        if (!hasDirectoryUser(member)) {
            setError(error, QStringLiteral("no such directory user"));
            return QString();
        }
    }
    room.ownerId = Server::account(account).directoryId;
    room.passwordSalt.clear();
    room.passwordDigest.clear();
    if (!password.isEmpty()) {
        room.passwordSalt = PasswordDigest::newSalt();
        room.passwordDigest = PasswordDigest::digest(password, room.passwordSalt);
    }
    data->rooms.append(room);
    saveState();
    emit roomAdded(account, room.id);
    return room.id;
}

ChangeResult Server::configureRoom(const QString& account, const Room& room)
{
    Room* stored = findRoom(accountData(account), room.id);
    ChangeResult result = ownerCheck(account, stored);
    if (!result.accepted)
        return result;
    if (room.name.trimmed().isEmpty())
        return refused(ErrorBadRequest, QStringLiteral("A room needs a name."));
    stored->name = room.name.trimmed();
    stored->subject = room.subject;
    stored->persistent = room.persistent;
    stored->membersOnly = room.membersOnly;
    stored->publicRoom = room.publicRoom;
    stored->maxHistoryFetch = std::max(0, room.maxHistoryFetch);
    saveState();
    emit roomChanged(account, room.id);
    return result;
}

ChangeResult Server::setRoomPassword(const QString& account, const QString& roomId, const QString& password)
{
    Room* stored = findRoom(accountData(account), roomId);
    ChangeResult result = ownerCheck(account, stored);
    if (!result.accepted)
        return result;
    stored->passwordSalt = password.isEmpty() ? QString() : PasswordDigest::newSalt();
    stored->passwordDigest = password.isEmpty() ? QString() : PasswordDigest::digest(password, stored->passwordSalt);
    saveState();
    emit roomChanged(account, roomId);
    return result;
}

bool Server::checkRoomPassword(const QString& account, const QString& roomId, const QString& password) const
{
    const Room found = room(account, roomId);
    if (found.id.isEmpty())
        return false;
    if (!found.isPasswordProtected())
        return true;
    return PasswordDigest::matches(password, found.passwordSalt, found.passwordDigest);
}

ChangeResult Server::deleteRoom(const QString& account, const QString& roomId)
{
    AccountData* data = accountData(account);
    ChangeResult result = ownerCheck(account, findRoom(data, roomId));
    if (!result.accepted)
        return result;
    for (int i = 0; i < data->rooms.size(); ++i) {
        if (data->rooms.at(i).id == roomId) {
            data->rooms.removeAt(i);
            break;
        }
    }
    saveState();
    emit roomRemoved(account, roomId);
    return result;
}

ChangeResult Server::addRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds)
{
    Room* stored = findRoom(accountData(account), roomId);
    ChangeResult result = ownerCheck(account, stored);
    if (!result.accepted)
        return result;
    for (const QString& member : memberIds) {
        if (!hasDirectoryUser(member))
            return refused(ErrorNotFound, QStringLiteral("No such user: %1").arg(member));
    }
    for (const QString& member : memberIds) {
        if (!stored->memberIds.contains(member))
            stored->memberIds.append(member);
    }
    saveState();
    emit roomChanged(account, roomId);
    return result;
}

ChangeResult Server::removeRoomMembers(const QString& account, const QString& roomId, const QStringList& memberIds)
{
    Room* stored = findRoom(accountData(account), roomId);
    ChangeResult result = ownerCheck(account, stored);
    if (!result.accepted)
        return result;
    for (const QString& member : memberIds)
        stored->memberIds.removeAll(member);
    saveState();
    emit roomChanged(account, roomId);
    return result;
}

// ---- call services

QList<CallService> Server::callServices(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->callServices : QList<CallService>();
}

bool Server::hasCallService(const QString& account, CallServiceType type) const
{
    const AccountData* data = accountData(account);
    if (!data)
        return false;
    return std::any_of(data->callServices.begin(), data->callServices.end(),
        [type](const CallService& service) { return service.type == type; });
}

CallService Server::callService(const QString& account, CallServiceType type) const
{
    for (const CallService& service : callServices(account)) {
        if (service.type == type)
            return service;
    }
    return CallService();
}

ChangeResult Server::refusal(const QString& service)
{
    const auto next = m_NextRefusals.find(service);
    if (next != m_NextRefusals.end()) {
        const ChangeResult result = next.value();
        m_NextRefusals.erase(next);
        return result;
    }
    for (const RefusedChange& change : qAsConst(m_Data.behaviour.refusedChanges)) {
        if (change.service == service)
            return refused(change.code, change.text);
    }
    return accepted();
}

void Server::refuseNextChange(const QString& service, int code, const QString& text)
{
    m_NextRefusals.insert(service, refused(code, text));
}

ChangeResult Server::changeCallService(const QString& account, const CallService& service)
{
    AccountData* data = accountData(account);
    int index = -1;
    for (int i = 0; data && i < data->callServices.size(); ++i) {
        if (data->callServices.at(i).type == service.type)
            index = i;
    }
    if (index < 0)
        return refused(ErrorNotFound, QStringLiteral("The service is not assigned to this user."));
    const ChangeResult result = refusal(QString::number(static_cast<int>(service.type)));
    if (!result.accepted)
        return result;
    if (service.active && isForwarding(service.type) && service.forwardTo.trimmed().isEmpty())
        return refused(ErrorBadRequest, QStringLiteral("A number to forward to is needed."));
    if (service.active && service.type == CallServiceType::RemoteOffice
        && service.remoteOfficeNumber.trimmed().isEmpty())
        return refused(ErrorBadRequest, QStringLiteral("A remote office number is needed."));
    data->callServices[index] = service;
    saveState();
    emit callServiceChanged(account, static_cast<int>(service.type));
    return result;
}

bool Server::hasCallCentre(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data && data->hasCallCentre;
}

CallCentre Server::callCentre(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->callCentre : CallCentre();
}

ChangeResult Server::changeCallCentre(const QString& account, const CallCentre& centre)
{
    AccountData* data = accountData(account);
    if (!data || !data->hasCallCentre)
        return refused(ErrorNotFound, QStringLiteral("The service is not assigned to this user."));
    const ChangeResult result = refusal(QStringLiteral("callCentre"));
    if (!result.accepted)
        return result;
    if (centre.status == QLatin1String("Unavailable") && data->callCentre.codesRequired
        && !data->callCentre.unavailableCodes.contains(centre.unavailableCode))
        return refused(ErrorBadRequest, QStringLiteral("An unavailable code is needed."));
    // The queues' names and numbers are the server's; the agent changes availability only.
    CallCentre updated = data->callCentre;
    updated.status = centre.status;
    updated.unavailableCode = centre.unavailableCode;
    for (CallCentreQueue& queue : updated.queues) {
        for (const CallCentreQueue& wanted : centre.queues) {
            if (wanted.serviceUserId == queue.serviceUserId)
                queue.available = wanted.available;
        }
    }
    data->callCentre = updated;
    saveState();
    emit callCentreChanged(account);
    return result;
}

QVariantMap Server::voicemailSettings(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->voicemailSettings : QVariantMap();
}

ChangeResult Server::changeVoicemailSettings(const QString& account, const QVariantMap& settings)
{
    AccountData* data = accountData(account);
    if (!data || data->voicemailSettings.isEmpty())
        return refused(ErrorNotFound, QStringLiteral("The service is not assigned to this user."));
    const ChangeResult result = refusal(QStringLiteral("voicemailSettings"));
    if (!result.accepted)
        return result;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (!data->voicemailSettings.contains(it.key()))
            return refused(ErrorBadRequest, QStringLiteral("Unknown setting: %1").arg(it.key()));
    }
    for (auto it = settings.begin(); it != settings.end(); ++it)
        data->voicemailSettings.insert(it.key(), it.value());
    saveState();
    emit voicemailSettingsChanged(account);
    return result;
}

QStringList Server::busyLampIds(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->busyLampIds : QStringList();
}

QStringList Server::executiveIds(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->executiveIds : QStringList();
}

QStringList Server::assistantIds(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->assistantIds : QStringList();
}

bool Server::hasMyRoom(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data && data->hasMyRoom;
}

MyRoom Server::myRoom(const QString& account) const
{
    const AccountData* data = accountData(account);
    return data ? data->myRoom : MyRoom();
}

// ---- behaviour

bool Server::matches(const QString& address, const QStringList& list) const
{
    if (address.isEmpty())
        return false;
    if (list.contains(address))
        return true;
    const QString id = findDirectoryUser(address).id;
    return !id.isEmpty() && list.contains(id);
}

int Server::answerDelayMs(const QString& address) const
{
    const QMap<QString, int>& delays = m_Data.behaviour.answerDelays;
    if (delays.contains(address))
        return delays.value(address);
    const QString id = findDirectoryUser(address).id;
    if (!id.isEmpty() && delays.contains(id))
        return delays.value(id);
    return m_Data.behaviour.answerDelayMs;
}

bool Server::isBusy(const QString& address) const
{
    return matches(address, m_Data.behaviour.busyNumbers);
}

bool Server::isUnanswered(const QString& address) const
{
    return matches(address, m_Data.behaviour.unansweredNumbers);
}

bool Server::isEchoContact(const QString& address) const
{
    return !m_Data.behaviour.echoContactId.isEmpty() && findDirectoryUser(address).id == m_Data.behaviour.echoContactId;
}

} // namespace Simulation
} // namespace Zelcor
