// Changes the user makes: each is recorded and sent to the server; the server's push brings the
// result back (contacts_pushes.cpp). A manager without a server keeps the change itself.

#include "zelcor/contacts/contacts.h"

#include "zelcor/utils/bare_jid.h"

#include "zelcor/contacts/igroup.h"
#include "zelcor/models/groups.h"
#include "zelcor/services/xmpp/chat_presence.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Contacts {

using Simulation::Clock;

namespace {

// Builds the record sent to the server. For a directory user the directory id stands in for
// address, phones and email; any other contact has to carry these itself.
Simulation::Contact recordOf(const IContact* contact, bool inDirectory)
{
    Simulation::Contact record;
    if (inDirectory) {
        record.directoryId = contact->directoryId();
    } else {
        record.jid = contact->jid();
        record.workPhone = contact->phoneNumber(Properties::WorkPhone);
        record.mobilePhone = contact->phoneNumber(Properties::MobilePhone);
        record.email = contact->email();
    }
    record.displayName = contact->displayName();
    // A contact outside the directory needs some name to be listed by, so its call address serves
    // when it has none.
    if (record.displayName.isEmpty() && !inDirectory)
        record.displayName = contact->callAddress();
    record.firstName = contact->firstName();
    record.lastName = contact->lastName();
    for (int id : contact->groupIds()) {
        // Built-in groups, whose ids run from `MyContacts` to `SearchResults`, are left out; only
        // the account's own groups are sent.
        if (id < IGroup::MyContacts || id > IGroup::SearchResults)
            record.groupIds.append(id);
    }
    return record;
}

} // namespace

ContactPtr Contacts::createContact(int)
{
    return ContactPtr(makeTemporary());
}

// With a server, true means that the request was queued, not that it was accepted: a refusal is
// only logged later. `notify` matters only without a server, where the contact is stored at once.
bool Contacts::addContact(IContact* contact, bool, bool notify)
{
    if (!contact || isStored(contact) || contact == m_Own)
        return false;
    if (!m_Server) {
        storeContact(contact);
        contactChanged(contact);
        if (notify)
            emit contactAdded(contact);
        return true;
    }
    if (!canChange("add contact"))
        return false;
    const bool inDirectory = m_Server->directory().contains(contact->directoryId());
    // Duplicates are recognised by directory id, so this check does not cover contacts outside the
    // directory.
    if (inDirectory && findByDirectoryId(contact->directoryId())) {
        ZELCOR_LOG_INFO << "Already a contact: " << contact->logText();
        return false;
    }
    // The record is made now, so edits to the contact before the delayed step runs do not change
    // what is sent.
    const Simulation::Contact stored = recordOf(contact, inDirectory);
    // Only a contact the manager made is taken over; anyone else's stays theirs and a new one is made.
    QPointer<IContact> adopt = m_ById.value(contact->id()) == contact && contact->isTemporary() ? contact : nullptr;
    record(QStringLiteral("contact added"), { { "name", stored.displayName }, { "directoryId", stored.directoryId } });
    Clock::later(this, [this, stored, adopt] {
        if (!m_Server)
            return;
        // Set only while the server handles this one addition and cleared on refusal too, so a
        // later addition cannot take over the same contact by mistake.
        m_Adopting = adopt.data();
        QString error;
        const int id = m_Server->contacts().addContact(m_Account, stored, &error);
        m_Adopting = nullptr;
        // An id of 0 means refusal, and the contact then stays among the temporary ones. After
        // success an adopted contact is no longer temporary, so its entry there is taken out.
        if (!id)
            ZELCOR_LOG_WARNING << "The server refused the contact: " << error;
        else if (adopt)
            m_Temporary.take(stored.directoryId);
    });
    return true;
}

bool Contacts::removeContact(IContact* contact)
{
    if (!contact || !isStored(contact))
        return false;
    if (!m_Server) {
        dropContact(contact);
        return true;
    }
    if (!canChange("remove contact"))
        return false;
    // Only the id goes into the delayed step, since the contact may be deleted before it runs.
    const int id = contact->id();
    record(QStringLiteral("contact removed"), { { "id", id } });
    Clock::later(this, [this, id] {
        if (m_Server && !m_Server->contacts().removeContact(m_Account, id))
            ZELCOR_LOG_WARNING << "The server has no contact " << id << " to remove";
    });
    return true;
}

bool Contacts::addGroup(const QString& name, int id, int, const QList<int>& contactIds)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (!m_Server) {
        // A positive id is used as given and refused if taken. Otherwise the next free one above
        // the account's groups is chosen: with groups 3 and 7 and an id of 0, `localId` goes from
        // 0 to 4 and then to 8. With no groups it becomes 1.
        int localId = id;
        for (int known : m_GroupOrder) {
            if (id <= 0 && known < IGroup::MyContacts)
                localId = qMax(localId, known + 1);
        }
        localId = qMax(localId, 1);
        if (m_Groups.contains(localId))
            return false;
        storeGroup(new IGroup(localId, trimmed, this));
        return true;
    }
    if (!canChange("add group"))
        return false;
    record(QStringLiteral("group added"), { { "name", trimmed }, { "contacts", contactIds.size() } });
    Clock::later(this, [this, trimmed, contactIds] {
        if (!m_Server)
            return;
        QString error;
        // The group has to exist before contacts can join it, because the server assigns its id
        // here; 0 means it refused.
        const int groupId = m_Server->contacts().addGroup(m_Account, trimmed, &error);
        if (!groupId) {
            ZELCOR_LOG_WARNING << "The server refused the group: " << error;
            return;
        }
        for (int contactId : contactIds)
            m_Server->contacts().addContactToGroup(m_Account, contactId, groupId);
    });
    return true;
}

IGroup* Contacts::getGroup(int id) const
{
    return m_Groups.value(id);
}

// Returns the groups in list order. Each id in `m_GroupOrder` must have its group in `m_Groups`,
// as the pointer is used without a check.
QList<IGroup*> Contacts::groupList(bool withBuiltIn) const
{
    QList<IGroup*> groups;
    for (int id : m_GroupOrder) {
        IGroup* group = m_Groups.value(id);
        if (withBuiltIn || !group->isBuiltIn())
            groups.append(group);
    }
    return groups;
}

bool Contacts::removeGroup(int id)
{
    IGroup* group = m_Groups.value(id);
    if (!group || group->isBuiltIn())
        return false;
    if (!m_Server) {
        dropGroup(id);
        return true;
    }
    if (!canChange("remove group"))
        return false;
    record(QStringLiteral("group removed"), { { "id", id } });
    Clock::later(this, [this, id] {
        if (m_Server)
            m_Server->contacts().removeGroup(m_Account, id);
    });
    return true;
}

// Gives the ids of the account's own groups in list order, without the built-in ones.
// `moveGroup()` counts its positions in this list, not in `m_GroupOrder`.
QList<int> Contacts::accountGroupOrder() const
{
    QList<int> order;
    for (int id : m_GroupOrder) {
        if (id < IGroup::MyContacts || id > IGroup::SearchResults)
            order.append(id);
    }
    return order;
}

bool Contacts::isFirstGroupQValue(int qValue) const
{
    const QList<int> order = accountGroupOrder();
    // The emptiness test has to come first, since `first()` must not be called on an empty list.
    return !order.isEmpty() && m_Groups.value(order.first())->qValue() == qValue;
}

bool Contacts::isLastGroupQValue(int qValue) const
{
    const QList<int> order = accountGroupOrder();
    return !order.isEmpty() && m_Groups.value(order.last())->qValue() == qValue;
}

bool Contacts::moveGroup(IGroup* group, int move)
{
    QList<int> order = accountGroupOrder();
    // A null group, a built-in one and one this manager does not know all end up at -1 and are
    // refused.
    const int from = group ? order.indexOf(group->id()) : -1;
    if (from < 0)
        return false;
    // Works out the target position. With groups 4, 7 and 9, moving 7 down goes from 1 to 2 and
    // gives 4, 9, 7.
    int to = from;
    switch (move) {
    case IGroup::MoveFirst:
        to = 0;
        break;
    case IGroup::MoveUp:
        to = from - 1;
        break;
    case IGroup::MoveDown:
        to = from + 1;
        break;
    case IGroup::MoveLast:
        to = order.size() - 1;
        break;
    default:
        return false;
    }
    // Moving the first group up gives -1 and moving the last one down gives the list's size, so
    // both are refused, as is a move to the same place. `canChange()` comes last, so a move that
    // leads nowhere logs no read-only warning.
    if (to < 0 || to >= order.size() || to == from || !canChange("move group"))
        return false;
    order.move(from, to);
    // The built-in groups keep their places in the list; the account's follow the new order.
    QList<int> all;
    for (int id : qAsConst(m_GroupOrder)) {
        if (id >= IGroup::MyContacts && id <= IGroup::SearchResults)
            all.append(id);
    }
    // The account's groups go in front, and the built-in ones follow in the order they had among
    // themselves.
    all = order + all;
    m_GroupOrder = all;
    // All account groups are renumbered from 0, so each q value equals its position and
    // `isFirstGroupQValue()` and `isLastGroupQValue()` match the new order.
    for (int i = 0; i < order.size(); ++i)
        m_Groups.value(order.at(i))->setQValue(i);
    record(QStringLiteral("group moved"), { { "id", group->id() }, { "position", to } });
    // Taking the group out and adding it again makes the model place it anew, so this has to come
    // after the order and the q values are set.
    if (m_GroupsModel) {
        m_GroupsModel->removeGroup(group);
        m_GroupsModel->addGroup(group);
    }
    return true;
}

// With a server the group keeps its old name here until the change comes back, so a refused name
// leaves nothing to undo.
bool Contacts::renameGroup(int id, const QString& name)
{
    IGroup* group = m_Groups.value(id);
    if (!group || group->isBuiltIn() || name.trimmed().isEmpty())
        return false;
    if (!m_Server) {
        group->setName(name.trimmed());
        return true;
    }
    if (!canChange("rename group"))
        return false;
    record(QStringLiteral("group renamed"), { { "id", id }, { "name", name.trimmed() } });
    Clock::later(this, [this, id, name] {
        QString error;
        if (m_Server && !m_Server->contacts().renameGroup(m_Account, id, name, &error))
            ZELCOR_LOG_WARNING << "The server refused the name: " << error;
    });
    return true;
}

bool Contacts::addContactToGroup(IContact* contact, int groupId)
{
    return changeMembership(contact, groupId, true);
}

bool Contacts::removeContactFromGroup(IContact* contact, int groupId)
{
    return changeMembership(contact, groupId, false);
}

bool Contacts::changeMembership(IContact* contact, int groupId, bool member)
{
    // Being a favourite is a flag on the contact, not an entry in its group ids, so this case
    // leaves before the checks for ordinary groups.
    if (groupId == IGroup::Favorites)
        return contact && changeFavourite(contact->id(), member);
    // Asking for a membership the contact already has, or for the end of one it lacks, returns
    // false and sends nothing.
    IGroup* group = m_Groups.value(groupId);
    if (!contact || !isStored(contact) || !group || group->isBuiltIn() || contact->isInGroup(groupId) == member)
        return false;
    if (!m_Server) {
        // The list is changed as a copy and set as a whole; `removeAll()` also clears an id that
        // is listed twice.
        QList<int> ids = contact->groupIds();
        if (member)
            ids.append(groupId);
        else
            ids.removeAll(groupId);
        contact->setGroupIds(ids);
        contactChanged(contact);
        return true;
    }
    if (!canChange("group membership"))
        return false;
    // Ids are passed on instead of pointers, because contact and group may both be gone when the
    // delayed step runs.
    const int contactId = contact->id();
    record(member ? QStringLiteral("contact added to group") : QStringLiteral("contact removed from group"),
        { { "id", contactId }, { "group", groupId } });
    Clock::later(this, [this, contactId, groupId, member] {
        if (!m_Server)
            return;
        if (member)
            m_Server->contacts().addContactToGroup(m_Account, contactId, groupId);
        else
            m_Server->contacts().removeContactFromGroup(m_Account, contactId, groupId);
    });
    return true;
}

bool Contacts::addFavourite(int contactId)
{
    return changeFavourite(contactId, true);
}

bool Contacts::removeFavourite(int contactId)
{
    return changeFavourite(contactId, false);
}

// Both favourite calls and `changeMembership()` end here. A contact that already has the wanted
// state gives false, so true means that something was changed or sent.
bool Contacts::changeFavourite(int contactId, bool favourite)
{
    IContact* contact = find(contactId);
    if (!contact || !isStored(contact) || contact->isFavourite() == favourite)
        return false;
    if (!m_Server) {
        contact->setFavourite(favourite);
        contactChanged(contact);
        return true;
    }
    if (!canChange("favourite"))
        return false;
    record(
        favourite ? QStringLiteral("favourite added") : QStringLiteral("favourite removed"), { { "id", contactId } });
    Clock::later(this, [this, contactId, favourite] {
        if (m_Server)
            m_Server->contacts().setFavourite(m_Account, contactId, favourite);
    });
    return true;
}

// The flag is set only in the delayed step. A second call before then passes the check and is
// recorded again, but it just sets the same value.
void Contacts::subscribe(IContact* contact)
{
    if (!contact || contact->jid().isEmpty() || contact->isPresenceSubscribed())
        return;
    record(QStringLiteral("presence subscribed"), { { "jid", contact->jid() } });
    QPointer<IContact> subscribed = contact;
    Clock::later(this, [this, subscribed] {
        if (!subscribed || !m_Server)
            return;
        subscribed->setPresenceSubscribed(true);
        // Presence is filled in only for people the directory knows.
        if (m_Server->directory().contains(subscribed->directoryId()))
            fillPresence(subscribed.data());
        contactChanged(subscribed.data());
    });
}

void Contacts::unsubscribe(IContact* contact)
{
    if (!contact || contact->jid().isEmpty() || !contact->isPresenceSubscribed())
        return;
    record(QStringLiteral("presence unsubscribed"), { { "jid", contact->jid() } });
    QPointer<IContact> unsubscribed = contact;
    // Unlike subscribing, this goes ahead even if the server is gone by then, as it only changes
    // the contact itself.
    Clock::later(this, [this, unsubscribed] {
        if (!unsubscribed)
            return;
        unsubscribed->setPresenceSubscribed(false);
        // The last known state is reset, or the contact would go on showing a presence that no
        // longer gets updates.
        if (Presence::PresenceData* presence = unsubscribed->getPresenceData())
            presence->setInternalPresence(Presence::PresenceState::Unknown);
        contactChanged(unsubscribed.data());
    });
}

// Clears an answered request at its source. Only the chat path passes on whether it was accepted;
// on the other path the request is simply removed, by directory id or, lacking one, by bare
// address.
void Contacts::forgetPresenceRequest(const IContact* contact, bool accepted)
{
    // Over XMPP the answer goes to the asker, and the server forgets the request on its way.
    if (Services::Xmpp::ChatPresence* chat = chatPresence()) {
        chat->answerSubscription(contact->jid(), accepted);
        return;
    }
    if (m_Server)
        m_Server->contacts().removePresenceRequest(
            m_Account, contact->directoryId().isEmpty() ? Utils::bareJid(contact->jid()) : contact->directoryId());
}

void Contacts::acceptPresenceRequest(IContact* contact)
{
    // Removing the request doubles as the check that it is still open, so a second answer to it
    // does nothing. The contact itself is not deleted and can be used below.
    if (!contact || !m_Requests.removeOne(contact))
        return;
    record(QStringLiteral("presence request accepted"), { { "jid", contact->jid() } });
    forgetPresenceRequest(contact, true);
    contactChanged(contact);
}

void Contacts::rejectPresenceRequest(IContact* contact)
{
    // Follows the same steps as accepting, with the request leaving the list before the answer
    // goes out; only the answer differs.
    if (!contact || !m_Requests.removeOne(contact))
        return;
    record(QStringLiteral("presence request rejected"), { { "jid", contact->jid() } });
    forgetPresenceRequest(contact, false);
    contactChanged(contact);
}

} // namespace Contacts
} // namespace Zelcor
