// The roster's answer and what the server sends unasked: contacts and groups added, changed or
// removed, presence, busy lamps and presence requests. Each updates the objects in place and the
// models one row at a time. When chat runs over XMPP, the chat server's presence (the presence
// controller's ChatPresence) is heard beside the directory's, and presence requests come from it
// alone: they are the peers' subscription requests.

#include "zelcor/contacts/contacts.h"

#include "contacts/roster_preparation.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/services/xmpp/chat_presence.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace Zelcor {
namespace Contacts {

// The state of one roster load, kept between slices. The timer callbacks hold it by shared
// pointer, and m_RosterLoad names the load that is current.
struct Contacts::RosterLoad
{
    // The copy of the server's list taken when the load began; later pushes do not alter it, so
    // finishRoster compares again.
    QList<Simulation::Contact> stored;
    // Entry i belongs to stored[i]; the entries are used only when both lists have the same size,
    // and each is moved out once.
    RosterPreparation::Fields prepared;
    int next = 0;
    bool first = false;
};

namespace {

// A contact without a directory id gets a key made from its server id: id 42 gives "contact-42".
QString keyOf(const Simulation::Contact& contact)
{
    return contact.directoryId.isEmpty() ? QStringLiteral("contact-%1").arg(contact.id) : contact.directoryId;
}

} // namespace

// Needs m_Server to be set. The contact book's signals name an account, and their handlers ignore
// accounts other than m_Account.
void Contacts::connectServer()
{
    using Simulation::ContactBook;
    using Simulation::Directory;
    connect(&m_Server->contacts(), &ContactBook::contactAdded, this, &Contacts::onContactAdded);
    connect(&m_Server->contacts(), &ContactBook::contactChanged, this, &Contacts::onContactChanged);
    connect(&m_Server->contacts(), &ContactBook::contactRemoved, this, &Contacts::onContactRemoved);
    connect(&m_Server->contacts(), &ContactBook::groupAdded, this, &Contacts::onGroupAdded);
    connect(&m_Server->contacts(), &ContactBook::groupChanged, this, &Contacts::onGroupChanged);
    connect(&m_Server->contacts(), &ContactBook::groupRemoved, this, &Contacts::onGroupRemoved);
    connect(&m_Server->directory(), &Directory::busyLampStateChanged, this, &Contacts::onBusyLampChanged);
    // The directory's presence service and the chat server both tell presence: the latest word
    // counts (the chat server's includes what the peers' own clients say).
    connect(&m_Server->directory(), &Directory::presenceChanged, this, &Contacts::onPresenceChanged);
    if (Services::Xmpp::ChatPresence* chat = chatPresence()) {
        connect(chat, &Services::Xmpp::ChatPresence::presenceChanged, this, &Contacts::onChatPresenceChanged);
        connect(
            chat, &Services::Xmpp::ChatPresence::subscriptionRequested, this, &Contacts::onChatSubscriptionRequested);
        // Leaving here keeps the driver's presence requests unconnected, so that a request is not
        // heard from two sources.
        return;
    }
    if (Simulation::Driver* driver = Simulation::Driver::forServer(m_Server))
        connect(driver, &Simulation::Driver::presenceRequested, this, &Contacts::onPresenceRequested);
}

// Null without a presence controller or without chat presence; connectServer and finishRoster take
// that to mean that requests come from the server.
Services::Xmpp::ChatPresence* Contacts::chatPresence() const
{
    return m_Presence ? m_Presence->chatPresence() : nullptr;
}

// Computes the fields here for a contact with no prepared ones. The directory user stays null when
// the record has no directory id.
void Contacts::fillFromServer(IContact* contact, const Simulation::Contact& stored) const
{
    const Simulation::DirectoryUser* user
        = stored.directoryId.isEmpty() ? nullptr : m_Server->directory().held(stored.directoryId);
    fillFromServer(contact, stored, storedContactFields(stored, user));
}

// Rewrites the id, key and fields that the indexes are built on, so a contact already indexed must
// be unindexed first and indexed again afterwards.
void Contacts::fillFromServer(IContact* contact, const Simulation::Contact& stored, ContactFields fields) const
{
    contact->setId(stored.id);
    contact->setKey(keyOf(stored));
    contact->setReadOnly(false);
    contact->setFields(std::move(fields));
    contact->setFavourite(stored.favourite);
    contact->setGroupIds(stored.groupIds);
}

// Run this after the fields are set: it reads the key, display name and directory id from the
// contact.
void Contacts::fillPresence(IContact* contact) const
{
    Presence::PresenceData* presence = contact->getPresenceData();
    // Presence data that belongs to another parent is replaced, not written to. The new object is
    // a child of the contact and is deleted with it.
    if (!presence || presence->parent() != contact) {
        presence = new Presence::PresenceData(contact);
        contact->setPresenceData(presence);
    }
    presence->setAvatarSource(contact->key(), contact->displayName());
    const QString directoryId = contact->directoryId();
    // With no directory id there is nothing to ask the directory for, and the contact is not
    // marked as subscribed here.
    if (directoryId.isEmpty()) {
        presence->setInternalPresence(Presence::PresenceState::Unknown);
        return;
    }
    const Simulation::Directory& directory = m_Server->directory();
    const Simulation::DirectoryUser* user = directory.held(directoryId);
    presence->setAvatarPicture(user ? user->picture : QString());
    const Simulation::Presence known = directory.presence(directoryId);
    presence->applyServerPresence(known.state, known.statusText);
    // onPresenceChanged and onChatPresenceChanged skip contacts without this mark.
    contact->setPresenceSubscribed(true);
    // The lamp signal tells only of changes, so the present state has to be read once.
    const int lamp = directory.busyLampState(directoryId);
    contact->setBlfState(IContact::BlfState(lamp));
}

// Stores the groups, copies the server's contact list and reads the first slice at once; further
// slices follow by timer, and finishRoster ends the load.
void Contacts::loadRoster()
{
    if (!m_Server)
        return;
    // Read now, because finishRoster sets m_RosterReceived; it decides whether rosterReceived is
    // emitted at the end.
    const bool first = !m_RosterReceived;
    // The built-in groups are stored before the server's, so that on a first load they lead
    // m_GroupOrder. Groups already held are kept on a reload.
    for (int id : { int(IGroup::Favorites), int(IGroup::MyContacts), int(IGroup::PendingRequests) }) {
        if (!m_Groups.contains(id)) {
            const char* name = id == IGroup::Favorites ? "Favorites"
                : id == IGroup::MyContacts             ? "My Contacts"
                                                       : "Pending Requests";
            storeGroup(new IGroup(id, QString::fromLatin1(name), this));
        }
    }
    for (const Simulation::Group& group : m_Server->contacts().groups(m_Account)) {
        if (!m_Groups.contains(group.id))
            storeGroup(new IGroup(group.id, group.name, this));
    }
    auto load = std::make_shared<RosterLoad>();
    load->stored = m_Server->contacts().contacts(m_Account);
    // The exchange leaves m_RosterPreparation null, so prepared fields serve one load only and a
    // later load works them out from its records.
    if (m_RosterPreparation)
        load->prepared = std::exchange(m_RosterPreparation, nullptr)->takeFieldsOf(load->stored);
    load->first = first;
    // Must be set before the first slice, which returns at once unless its load is the current
    // one. An older load still waiting on its timer stops the same way.
    m_RosterLoad = load;
    m_Roster.reserve(load->stored.size());
    loadRosterSlice(load);
}

void Contacts::loadRosterSlice(const std::shared_ptr<RosterLoad>& load)
{
    // A reset since this load began asked for the roster again.
    if (m_RosterLoad != load)
        return;
    // Without a preparation the prepared list is empty, and each contact's fields are computed in
    // the loop instead.
    const bool isPrepared = load->prepared.size() == size_t(load->stored.size());
    // If RosterSliceSize were 500, a list of 1200 records would be read as 0 to 499, 500 to 999
    // and 1000 to 1199.
    const int end = std::min<int>(load->stored.size(), load->next + RosterSliceSize);
    QList<IContact*> slice;
    slice.reserve(end - load->next);
    for (int i = load->next; i < end; ++i) {
        const Simulation::Contact& record = load->stored.at(i);
        // Contacts already held, as on a reload, keep their object; a change pushed meanwhile is
        // applied in finishRoster.
        if (m_ById.contains(record.id))
            continue;
        auto* contact = new IContact(this);
        if (isPrepared)
            fillFromServer(contact, record, std::move(load->prepared[size_t(i)]));
        else
            fillFromServer(contact, record);
        fillPresence(contact);
        storeContact(contact);
        slice.append(contact);
    }
    load->next = end;
    // One insertion per model for each slice.
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->appendAll(slice);
    if (end < load->stored.size()) {
        // A timer, not a posted call, so that the GUI thread's own timers run between slices.
        Simulation::Clock::later(this, 1, [this, load] { loadRosterSlice(load); });
        return;
    }
    // Ends the recording in onContactChanged before finishRoster calls it. The caller's own
    // pointer keeps load alive for the next line.
    m_RosterLoad.reset();
    finishRoster(load->first);
}

// Brings the roster level with the server's list of this moment. If the copy held 1, 2 and 3, and
// during a first load 2 went before its slice was read and 4 was added, then 4 is created here and
// 2, read from the old copy, is dropped.
void Contacts::finishRoster(bool first)
{
    // Contacts the server added, changed or removed while the slices were read: a slice read its
    // contacts from the copy taken at the start, and pushes for contacts not yet read found none.
    const QList<Simulation::Contact> current = m_Server->contacts().contacts(m_Account);
    QSet<int> listed;
    listed.reserve(current.size());
    for (const Simulation::Contact& record : current) {
        listed.insert(record.id);
        if (m_ById.contains(record.id)) {
            // The slice may have used the older record, so a contact noted as changed is filled
            // again from the current one.
            if (m_ChangedDuringLoad.contains(record.id))
                onContactChanged(m_Account, record.id);
            continue;
        }
        auto* contact = new IContact(this);
        fillFromServer(contact, record);
        fillPresence(contact);
        storeContact(contact);
        for (Models::ContactListModel* model : qAsConst(m_Models))
            model->appendAll({ contact });
    }
    m_ChangedDuringLoad.clear();
    // A copy is walked because dropContact takes contacts out of m_Roster.
    const QList<IContact*> read = m_Roster;
    for (IContact* contact : read) {
        if (!contact->isTemporary() && contact->id() != 0 && !listed.contains(contact->id()))
            dropContact(contact);
    }
    // The slices fed the list models only, so the groups model is rebuilt once instead of being
    // told of each contact.
    if (m_GroupsModel) {
        m_GroupsModel->clear();
        m_GroupsModel->addGroups(groupsInOrder());
    }
    // From here on onContactAdded and onGroupAdded act on pushes; before this they ignore them.
    m_RosterReceived = true;
    if (!chatPresence())
        loadPresenceRequests();
    ZELCOR_LOG_INFO << "Roster received: " << m_Roster.size() << " contacts, " << m_Groups.size() << " groups";
    if (first)
        emit rosterReceived();
}

void Contacts::onContactAdded(const QString& account, int id)
{
    if (account != m_Account || !m_RosterReceived || m_ById.contains(id))
        return;
    // When an existing object is waiting to be adopted, it becomes the stored contact, so whoever
    // holds it keeps the same object. The pointer is cleared so that the next push does not take
    // it again.
    IContact* contact = m_Adopting ? m_Adopting : new IContact(this);
    m_Adopting = nullptr;
    if (contact->isTemporary())
        unindex(contact);
    fillFromServer(contact, m_Server->contacts().contact(m_Account, id));
    fillPresence(contact);
    storeContact(contact);
    contact->notifyModified();
    contactChanged(contact);
    emit contactAdded(contact);
}

void Contacts::onContactChanged(const QString& account, int id)
{
    // Noted even when the contact has not been read yet, since find then gives nothing and
    // finishRoster has to catch up.
    if (m_RosterLoad && account == m_Account)
        m_ChangedDuringLoad.insert(id);
    IContact* contact = account == m_Account ? find(id) : nullptr;
    if (!contact || contact->isTemporary() || id == 0)
        return;
    // The old keys must go while the contact still has them: if its chat address changed from a to
    // b, the entry under a would otherwise stay.
    unindex(contact);
    fillFromServer(contact, m_Server->contacts().contact(m_Account, id));
    index(contact);
    contact->notifyModified();
    contactChanged(contact);
}

void Contacts::onContactRemoved(const QString& account, int id)
{
    IContact* contact = account == m_Account ? find(id) : nullptr;
    if (contact && !contact->isTemporary() && id != 0)
        dropContact(contact);
}

void Contacts::onGroupAdded(const QString& account, int id)
{
    if (account != m_Account || !m_RosterReceived || m_Groups.contains(id))
        return;
    // The push carries only the id, so the name is looked up in the account's groups; an id no
    // longer listed there adds nothing.
    for (const Simulation::Group& group : m_Server->contacts().groups(m_Account)) {
        if (group.id == id)
            storeGroup(new IGroup(id, group.name, this));
    }
}

void Contacts::onGroupChanged(const QString& account, int id)
{
    IGroup* group = account == m_Account ? m_Groups.value(id) : nullptr;
    if (!group)
        return;
    for (const Simulation::Group& stored : m_Server->contacts().groups(m_Account)) {
        if (stored.id == id)
            group->setName(stored.name);
    }
}

void Contacts::onGroupRemoved(const QString& account, int id)
{
    if (account == m_Account)
        dropGroup(id);
}

void Contacts::onPresenceChanged(const QString& directoryId)
{
    IContact* contact = findByDirectoryId(directoryId);
    if (!contact) {
        contact = m_Temporary.value(directoryId);
        if (!contact || !contact->getPresenceData())
            return;
    }
    if (!contact->isPresenceSubscribed())
        return;
    const Simulation::Presence known = m_Server->directory().presence(directoryId);
    // The models are told only when applyServerPresence returns true.
    if (contact->getPresenceData() && contact->getPresenceData()->applyServerPresence(known.state, known.statusText))
        contactChanged(contact);
}

void Contacts::onChatPresenceChanged(const QString& bareJid)
{
    IContact* contact = m_ByJid.value(bareJid);
    if (!contact) {
        const QString directoryId = m_Server->directory().find(bareJid).id;
        contact = m_Temporary.value(directoryId.isEmpty() ? bareJid : directoryId);
        if (!contact || !contact->getPresenceData())
            return;
    }
    if (!contact->isPresenceSubscribed() || !contact->getPresenceData())
        return;
    // A stream that went takes what it told along; the last word stays until the next one.
    const Services::Xmpp::ChatPresence::Known known = chatPresence()->presenceOf(bareJid);
    if (known.heard && contact->getPresenceData()->applyServerPresence(known.state, known.statusText))
        contactChanged(contact);
}

// Unlike presence, a lamp needs no subscription mark; a repeated state ends here without touching
// the models.
void Contacts::onBusyLampChanged(const QString& directoryId, int state)
{
    IContact* contact = findByDirectoryId(directoryId);
    if (!contact)
        contact = m_Temporary.value(directoryId);
    if (!contact || contact->blfState() == state)
        return;
    contact->setBlfState(IContact::BlfState(state));
    contactChanged(contact);
}

void Contacts::loadPresenceRequests()
{
    // The requests that waited while the user was away come with the roster, as a chat server
    // delivers them at sign-in.
    for (const Simulation::PresenceRequest& stored : m_Server->contacts().presenceRequests(m_Account)) {
        ContactPtr asking = getCreateContact(stored.fromId.isEmpty() ? stored.jid : stored.fromId, true, true);
        if (!asking || m_Requests.contains(asking.data()))
            continue;
        // The name sent with the request only fills a gap; a name already known is kept.
        if (asking->displayName().isEmpty())
            asking->setDisplayName(stored.displayName);
        addPresenceRequest(asking.data());
    }
}

// A request that arrives live is also announced by signal, which loadPresenceRequests does not do
// for the waiting ones.
void Contacts::onPresenceRequested(const QString& account, const QString& fromId)
{
    if (account != m_Account)
        return;
    ContactPtr asking = getCreateContact(fromId, true, true);
    if (!asking || m_Requests.contains(asking.data()))
        return;
    addPresenceRequest(asking.data());
    emit presenceRequestReceived(asking.data());
}

void Contacts::onChatSubscriptionRequested(const QString& bareJid)
{
    ContactPtr asking = getCreateContact(bareJid, true, true);
    if (!asking || m_Requests.contains(asking.data()))
        return;
    // The name is set before addPresenceRequest, which logs the contact and updates the models.
    if (asking->displayName().isEmpty())
        asking->setDisplayName(chatPresence()->nickOfRequest(bareJid));
    addPresenceRequest(asking.data());
    emit presenceRequestReceived(asking.data());
}

// Callers have already ruled out a contact that is in m_Requests; appending it twice would list it
// twice.
void Contacts::addPresenceRequest(IContact* asking)
{
    m_Requests.append(asking);
    ZELCOR_LOG_INFO << "Presence request from " << asking->logText();
    // Comes after the append, because the requests model and the pending group decide by looking
    // in m_Requests.
    contactChanged(asking);
}

} // namespace Contacts
} // namespace Zelcor
