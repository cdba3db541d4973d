/*
 * Manages an account's contacts, contact groups and waiting presence requests. Contacts and groups
 * sit in two numbered collections over the same store, tied together by the group ids each contact
 * carries, and the methods here keep those ids pointing at existing groups. Input is checked
 * before anything is written, with the reason going to the optional error text, and signals follow
 * once the data is in place. Adding returns the new id, or 0 on failure.
 */
#include "zelcor/simulation/server/contact_book.h"

#include "simulation/server/change.h"
#include "zelcor/simulation/server/directory.h"

#include <algorithm>

namespace Zelcor {
namespace Simulation {

ContactBook::ContactBook(ServerStore& store, const Directory& directory, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Directory(directory)
    , m_Contacts(store, &AccountData::contacts)
    , m_Groups(store, &AccountData::groups)
{ }

// Gives the reason a contact can't be stored, or an empty string if it can. Shared by adding and
// updating, so both refuse a blank name and an unknown group.
QString ContactBook::contactProblem(const QString& account, const Contact& contact) const
{
    if (contact.displayName.trimmed().isEmpty())
        return QStringLiteral("a contact needs a name");
    for (int groupId : contact.groupIds) {
        if (!m_Groups.find(account, groupId))
            return QStringLiteral("no such group");
    }
    return QString();
}

// Expects a name already trimmed by the caller. The id is that of the group being renamed, so that
// its own name is no clash: with group 3 called "Team", renaming 3 to "Team" passes, while adding
// another "Team" is refused. The comparison is case-sensitive, so "team" is a different name.
QString ContactBook::groupNameProblem(const QString& account, int id, const QString& name) const
{
    if (name.isEmpty())
        return QStringLiteral("a group needs a name");
    for (const Group& group : m_Groups.all(account)) {
        if (group.name == name && group.id != id)
            return QStringLiteral("a group of that name exists");
    }
    return QString();
}

int ContactBook::addContact(const QString& account, const Contact& contact, QString* error)
{
    if (!m_Contacts.hasAccount(account)) {
        setError(error, QStringLiteral("no such account"));
        return 0;
    }
    Contact added = contact;
    // A contact without a directory id is a free entry; the lookup and the duplicate check apply
    // only to those bound to a directory user.
    if (!added.directoryId.isEmpty()) {
        if (!m_Directory.contains(added.directoryId)) {
            setError(error, QStringLiteral("no such directory user"));
            return 0;
        }
        for (const Contact& existing : m_Contacts.all(account)) {
            if (existing.directoryId == added.directoryId) {
                setError(error, QStringLiteral("already a contact"));
                return 0;
            }
        }
        // Must come before contactProblem, which would refuse the contact for its missing name.
        if (added.displayName.isEmpty())
            added.displayName = m_Directory.user(added.directoryId).displayName;
    }
    const QString problem = contactProblem(account, added);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return 0;
    }
    const int id = m_Contacts.addNumbered(account, added);
    emit contactAdded(account, id);
    return id;
}

bool ContactBook::updateContact(const QString& account, const Contact& contact, QString* error)
{
    // The conditional tests existence first, so the content is checked only for a contact that
    // exists.
    QString problem
        = m_Contacts.find(account, contact.id) ? contactProblem(account, contact) : QStringLiteral("no such contact");
    if (!problem.isEmpty()) {
        setError(error, problem);
        return false;
    }
    // Everything but the directory id is overwritten, so the caller must pass the full contact,
    // including its group ids.
    m_Contacts.edit(account, contact.id, [&contact](Contact& stored) {
        const QString directoryId = stored.directoryId; // a contact stays bound to its directory user
        stored = contact;
        stored.directoryId = directoryId;
        return true;
    });
    emit contactChanged(account, contact.id);
    return true;
}

bool ContactBook::removeContact(const QString& account, int id)
{
    if (!m_Contacts.remove(account, id))
        return false;
    emit contactRemoved(account, id);
    return true;
}

bool ContactBook::setFavourite(const QString& account, int contactId, bool favourite)
{
    return told(m_Contacts.set(account, contactId, &Contact::favourite, favourite),
        [&] { emit contactChanged(account, contactId); });
}

int ContactBook::addGroup(const QString& account, const QString& name, QString* error)
{
    if (!m_Groups.hasAccount(account)) {
        setError(error, QStringLiteral("no such account"));
        return 0;
    }
    const QString trimmed = name.trimmed();
    // The new group has no id yet, so 0 is passed and each group of the same name counts as a
    // clash.
    const QString problem = groupNameProblem(account, 0, trimmed);
    if (!problem.isEmpty()) {
        setError(error, problem);
        return 0;
    }
    const int id = m_Groups.addNumbered(account, Group { 0, trimmed });
    emit groupAdded(account, id);
    return id;
}

bool ContactBook::renameGroup(const QString& account, int id, const QString& name, QString* error)
{
    const QString trimmed = name.trimmed();
    const QString problem
        = m_Groups.find(account, id) ? groupNameProblem(account, id, trimmed) : QStringLiteral("no such group");
    if (!problem.isEmpty()) {
        setError(error, problem);
        return false;
    }
    // The trimmed name is stored, the same text that was checked for clashes.
    m_Groups.edit(account, id, [&trimmed](Group& group) {
        group.name = trimmed;
        return true;
    });
    emit groupChanged(account, id);
    return true;
}

bool ContactBook::removeGroup(const QString& account, int id)
{
    // The group goes first and its id is then taken out of the contacts. Signals start only after
    // both steps, so a listener to contactChanged no longer finds the group in either place.
    if (!m_Groups.remove(account, id))
        return false;
    // removeAll returns how many ids it removed, so only contacts that were in the group are
    // reported as changed.
    const QList<int> changed
        = m_Contacts.editEach(account, [id](Contact& contact) { return contact.groupIds.removeAll(id) > 0; });
    for (int contactId : changed)
        emit contactChanged(account, contactId);
    emit groupRemoved(account, id);
    return true;
}

bool ContactBook::addContactToGroup(const QString& account, int contactId, int groupId)
{
    // The edit below knows nothing of groups, so without this test a contact could carry the id of
    // a group that doesn't exist.
    if (!m_Groups.find(account, groupId))
        return false;
    const Edited edited = m_Contacts.edit(account, contactId, [groupId](Contact& contact) {
        // Returning false reports that nothing was changed and keeps a group id from appearing
        // twice.
        if (contact.groupIds.contains(groupId))
            return false;
        contact.groupIds.append(groupId);
        return true;
    });
    return told(edited, [&] { emit contactChanged(account, contactId); });
}

bool ContactBook::removeContactFromGroup(const QString& account, int contactId, int groupId)
{
    const Edited edited = m_Contacts.edit(
        account, contactId, [groupId](Contact& contact) { return contact.groupIds.removeAll(groupId) > 0; });
    if (edited != Edited::Changed)
        return false;
    emit contactChanged(account, contactId);
    return true;
}

QList<PresenceRequest> ContactBook::presenceRequests(const QString& account) const
{
    const AccountData* data = m_Store.account(account);
    return data ? data->presenceRequests : QList<PresenceRequest>();
}

bool ContactBook::addPresenceRequest(const QString& account, const PresenceRequest& request)
{
    AccountData* data = m_Store.account(account);
    // The sender is identified by fromId, or by jid if that is empty; a request with neither is
    // turned down.
    const QString from = request.fromId.isEmpty() ? request.jid : request.fromId;
    if (!data || from.isEmpty())
        return false;
    // The sender is compared with both ids. If a request from "u1" with jid "u1@chat" is waiting,
    // a second one carrying only the jid "u1@chat" is refused.
    for (const PresenceRequest& waiting : qAsConst(data->presenceRequests)) {
        if (waiting.fromId == from || waiting.jid == from)
            return false;
    }
    data->presenceRequests.append(request);
    return true;
}

bool ContactBook::removePresenceRequest(const QString& account, const QString& fromIdOrJid)
{
    AccountData* data = m_Store.account(account);
    // Requests may lack one of the two ids, so an empty key would match and remove them.
    if (!data || fromIdOrJid.isEmpty())
        return false;
    QList<PresenceRequest>& requests = data->presenceRequests;
    // The size is remembered because the erase gives no count; a smaller list afterwards means
    // something matched.
    const int before = requests.size();
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                       [&fromIdOrJid](const PresenceRequest& request) {
                           return request.fromId == fromIdOrJid || request.jid == fromIdOrJid;
                       }),
        requests.end());
    return requests.size() != before;
}

} // namespace Simulation
} // namespace Zelcor
