/*
 * Maps addresses to presence objects and keeps the map filled from contact models. addModel walks
 * the rows a model already has, and followRows then handles each insertion and each reset. For a
 * contact without a presence, the controller, if there is one, is asked to add it. Each presence
 * is entered under several addresses, so getPresence finds it by whichever one the caller knows.
 */
#include "zelcor/presence/presence_on_demand_handler.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/presence/presence_data.h"

#include <QAbstractItemModel>

namespace Zelcor {
namespace Presence {

PresenceOnDemandHandler::PresenceOnDemandHandler(QObject* parent)
    : QObject(parent)
{ }

PresenceOnDemandHandler::PresenceOnDemandHandler(Controllers::IPresenceController* controller, QObject* parent)
    : QObject(parent)
    , m_Controller(controller)
{ }

// Null for an unknown address: value() gives an empty entry and adds nothing to the map.
PresenceData* PresenceOnDemandHandler::getPresence(const QString& address) const
{
    return m_Presences.value(address).data();
}

void PresenceOnDemandHandler::setPresence(const QString& address, PresenceData* presence)
{
    // A later presence for the same address replaces the earlier one.
    m_Presences.insert(address, presence);
}

void PresenceOnDemandHandler::addModel(QAbstractItemModel* model)
{
    // Adding a model twice would connect it twice and walk its rows twice for each change.
    if (!model || m_Models.contains(model))
        return;
    m_Models.append(model);
    connect(model, &QAbstractItemModel::rowsInserted, this,
        [this, model](const QModelIndex& parent, int first, int last) { followRows(model, parent, first, last); });
    connect(model, &QAbstractItemModel::modelReset, this,
        [this, model] { followRows(model, QModelIndex(), 0, model->rowCount() - 1); });
    // Rows that were there before the connections sent no signal, so they are walked here. An
    // empty model gives last = -1, and the loop in followRows does not run.
    followRows(model, QModelIndex(), 0, model->rowCount() - 1);
}

void PresenceOnDemandHandler::followRows(QAbstractItemModel* model, const QModelIndex& parent, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // Rows without a contact, such as headings, give null here and are skipped.
        auto* contact = qobject_cast<Contacts::IContact*>(index.data(Models::Roles::Contact).value<QObject*>());
        // A corporate-directory result carries no directory id; the controller finds its user by
        // the chat or SIP address.
        if (!contact
            || (contact->directoryId().isEmpty() && contact->jid().isEmpty()
                && contact->getProperty(Contacts::Properties::Uri).toString().isEmpty()))
            continue;
        // Asked only when there is no presence yet, so a contact that shows up in several models
        // is added once. The result is read again afterwards, since the contact may still have
        // none, for example without a controller.
        if (m_Controller && !contact->getPresenceData())
            m_Controller->addContactPresence(contact);
        PresenceData* presence = contact->getPresenceData();
        if (!presence)
            continue;
        // Pictures are asked for by the presence's avatar id, the other lookups by address or key.
        for (const QString& address : { contact->jid(), contact->key(), presence->getAvatarId() }) {
            if (!address.isEmpty())
                setPresence(address, presence);
        }
    }
}

} // namespace Presence
} // namespace Zelcor
