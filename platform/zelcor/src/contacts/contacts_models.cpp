// The models the manager gives out, each made on first request and kept current by the manager.

#include "zelcor/contacts/contacts.h"

#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Contacts {

namespace {
// The search results as one plain list, as the meeting-room console asks for them.
constexpr int searchListModel = 192;
} // namespace

QAbstractItemModel* Contacts::getModel(int type)
{
    // The list of stored contacts, the search model and the plain search list hold the same rows
    // by the same rule: one model serves all three, so no contact is listed in three indexes.
    if (type == SearchModel || type == searchListModel)
        type = ContactListModel;
    if (Models::ContactListModel* made = m_Models.value(type))
        return made;
    auto stored = [this](const IContact* contact) { return contact != m_Own && isStored(contact); };
    Models::ContactListModel::Rule rule;
    QList<IContact*> candidates = m_Roster;
    switch (type) {
    case ContactListModel:
        // Contacts lent by another manager are listed too; their presence is followed there.
        rule = [this, stored](const IContact* contact) { return stored(contact) || isShared(contact); };
        break;
    case PresenceModel: {
        // Search results get their presence data from presence on demand, which follows this model.
        const bool results = inherits("Zelcor::Contacts::ContactsImpl");
        rule = [stored, results](const IContact* contact) {
            return stored(contact) && contact->isPresenceSubscribed() && (results || contact->getPresenceData());
        };
        break;
    }
    case PresenceRequestsModel:
        rule = [this](const IContact* contact) { return m_Requests.contains(const_cast<IContact*>(contact)); };
        candidates = m_Requests;
        break;
    case ExecutivesModel:
    case BlfModel: {
        // People the server names for the account (its executives, the lines it watches): stored
        // contacts where they are contacts, directory contacts otherwise.
        const QStringList ids = !m_Server ? QStringList()
            : type == ExecutivesModel     ? m_Server->callServices().executiveIds(m_Account)
                                          : m_Server->callServices().busyLampIds(m_Account);
        candidates.clear();
        for (const QString& id : ids) {
            if (ContactPtr contact = getCreateContact(id, true, true))
                candidates.append(contact.data());
        }
        rule = [this, ids](const IContact* contact) {
            return ids.contains(contact->directoryId())
                && (isStored(contact) || m_Temporary.value(contact->directoryId()) == contact);
        };
        break;
    }
    default:
        ZELCOR_LOG_WARNING << "No contact model of type " << type;
        return nullptr;
    }
    auto* model = new Models::ContactListModel(rule);
    model->appendAll(candidates);
    m_Models.insert(type, model);
    return model;
}

QList<IGroup*> Contacts::groupsInOrder() const
{
    QList<IGroup*> groups;
    groups.reserve(m_GroupOrder.size());
    for (int id : qAsConst(m_GroupOrder))
        groups.append(m_Groups.value(id));
    return groups;
}

Models::Groups* Contacts::getGroupsModel()
{
    if (m_GroupsModel)
        return m_GroupsModel;
    auto groupsOf = [this](const IContact* contact) {
        auto* held = const_cast<IContact*>(contact);
        QList<int> ids;
        if (m_Requests.contains(held))
            ids.append(IGroup::PendingRequests);
        if (!isStored(held))
            return ids;
        ids.append(IGroup::MyContacts);
        if (contact->isFavourite())
            ids.append(IGroup::Favorites);
        for (int id : contact->groupIds()) {
            if (id != IGroup::PendingRequests && id != IGroup::MyContacts && id != IGroup::Favorites)
                ids.append(id);
        }
        return ids;
    };
    auto everyone = [this] {
        QList<IContact*> all = m_Roster;
        for (IContact* asking : qAsConst(m_Requests)) {
            if (!isStored(asking))
                all.append(asking);
        }
        return all;
    };
    m_GroupsModel = new Models::Groups(groupsOf, everyone);
    m_GroupsModel->addGroups(groupsInOrder());
    return m_GroupsModel;
}

} // namespace Contacts
} // namespace Zelcor
