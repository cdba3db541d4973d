#pragma once
// Each account's contacts and contact groups, and the requests to see its presence.

#include "zelcor/simulation/server/record_list.h"

#include <QObject>

namespace Zelcor {
namespace Simulation {

class Directory;

class ContactBook : public QObject
{
    Q_OBJECT
public:
    ContactBook(ServerStore& store, const Directory& directory, QObject* parent = nullptr);

    QList<Group> groups(const QString& account) const { return m_Groups.all(account); }
    QList<Contact> contacts(const QString& account) const { return m_Contacts.all(account); }
    Contact contact(const QString& account, int id) const { return m_Contacts.value(account, id); } // id 0: none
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

    // Requests to see the account's presence that wait for an answer; one answered leaves the
    // list (named by its directory id or, for someone outside the directory, its chat address).
    QList<PresenceRequest> presenceRequests(const QString& account) const;
    // A new request; false when the same person's request waits already (or no such account).
    bool addPresenceRequest(const QString& account, const PresenceRequest& request);
    bool removePresenceRequest(const QString& account, const QString& fromIdOrJid);

signals:
    void contactAdded(const QString& account, int id);
    void contactChanged(const QString& account, int id);
    void contactRemoved(const QString& account, int id);
    void groupAdded(const QString& account, int id);
    void groupChanged(const QString& account, int id);
    void groupRemoved(const QString& account, int id);

private:
    // Why a contact may not be kept as it is; empty when it may.
    QString contactProblem(const QString& account, const Contact& contact) const;
    // Why a group may not have that name; empty when it may. `id` is the group renamed, 0 for a new one.
    QString groupNameProblem(const QString& account, int id, const QString& name) const;

    ServerStore& m_Store;
    const Directory& m_Directory;
    RecordList<Contact> m_Contacts;
    RecordList<Group> m_Groups;
};

} // namespace Simulation
} // namespace Zelcor
