// Adding the contact card's contact to the contact list.

#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/search/contact_sync_result.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QPointer>

namespace Utils {

using Mode = Zelcor::Utils::ContactCardModes;
using Zelcor::Controllers::Search::ContactSyncResult;

// Checks the typed contact, matches it with the directory when that is possible, and has the
// add-contact action store it. addContact can run twice for one add: the first pass sets
// m_AddingContact and waits for the lookup, and a pass that finds the flag set skips the lookup,
// stores the contact and closes the card. That later pass comes from a failed lookup, several
// matches or a declined overwrite. After the action has run, commitAdd looks for the stored
// counterpart of a temporary contact and puts it in the typed group, at once or when the contact
// list reports it.
void ContactCardData::addContact()
{
    if (checkIfContactExists())
        return;
    // The server would refuse a contact with nothing to name it by, unseen by the user.
    if (hasNothingToAdd()) {
        showOkMessage(
            tr("Error Adding Contact"), tr("Enter a name, an IM Address or a phone number to add a new contact."));
        return;
    }
    if (isAutomaticContactSource())
        setMode(isReadOnly() ? Mode::ReadOnlyMode : Mode::ViewMode);

    // m_Contact is not null here, because hasNothingToAdd returns true without one. With chat on,
    // a contact that has a name but neither an IM Address nor a phone number fails the last test
    // and is stored without a lookup.
    const bool syncWanted = m_SyncingPossible && !m_AddingContact
        && (!isXmppEnabled() || !m_Contact->jid().isEmpty() || !m_Contact->phoneNumbers().isEmpty());
    if (!syncWanted) {
        commitAdd();
        emit close();
        return;
    }
    m_AddingContact = true;
    ContactSyncResult* result = startSync({});
    // Without a result object no signal would come back to finish the add, so it is finished here.
    if (!result) {
        commitAdd();
        emit close();
        setSyncingPossible(false);
        return;
    }
    // A failed match adds without the directory's data.
    CHECKED_CONNECT(result, &ContactSyncResult::syncError, this, &ContactCardData::addContact);
    // Keeps trySyncing from starting further lookups while this one is pending.
    setSyncingPossible(false);
}

// Spaces alone count as empty, and one filled value of the four is enough to go on.
bool ContactCardData::hasNothingToAdd() const
{
    if (!m_Contact)
        return true;
    return m_Contact->displayName().trimmed().isEmpty() && m_Contact->name().trimmed().isEmpty()
        && m_Contact->callAddress().trimmed().isEmpty() && m_Contact->jid().trimmed().isEmpty();
}

void ContactCardData::commitAdd()
{
    Zelcor::Actions::Action* action
        = m_ActionsProvider ? m_ActionsProvider->getActionById(Zelcor::Actions::Action::AddContact) : nullptr;
    if (!action) {
        LOG_WARNING << "The contact card offers no add-contact action";
        return;
    }
    // The group typed on the card: the stored contact joins it once it is in the list.
    const QString groupName
        = m_Contact ? m_Contact->getProperty(Zelcor::Contacts::Properties::GroupId).toString().trimmed() : QString();
    Zelcor::Actions::ActionData data = action->getActionData();
    // The false is for this trigger alone: an invalid QVariant replaces it afterwards, so a later
    // trigger does not find it.
    data.setProperty(false);
    action->setActionData(data);
    action->trigger();
    data.setProperty(QVariant());
    action->setActionData(data);

    Zelcor::Contacts::IContact* shown = m_Contact.data();
    if (!shown || !shown->isTemporary() || !m_ContactsManager)
        return;
    Zelcor::Contacts::ContactPtr stored = m_ContactsManager->getSimilarContact(shown, false);
    // The search may return the typed contact itself, which counts as not stored yet.
    if ((!stored || stored.data() == shown) && !groupName.isEmpty())
        joinGroupWhenStored(shown, groupName);
    if (stored && stored.data() != shown) {
        joinGroupNamed(stored.data(), groupName);
        // Signals of the typed contact must stop reaching the card before it turns to the stored
        // one.
        disconnect(shown, nullptr, this, nullptr);
        m_Contact = stored.data();
        emit contactChanged();
    }
}

// The waiting object is the context of the connection, so deleting it ends the wait, and as a
// child of the card it goes when the card goes. It is removed with deleteLater because the lambda
// runs inside that very connection. Other contacts added meanwhile are ignored and the wait goes
// on.
void ContactCardData::joinGroupWhenStored(Zelcor::Contacts::IContact* shown, const QString& groupName)
{
    // The server stores the contact a moment later: the stored contact like the card's joins then.
    const QPointer<Zelcor::Contacts::IContact> typed(shown);
    auto* waiting = new QObject(this);
    CHECKED_CONNECT(m_ContactsManager.data(), &Zelcor::Contacts::Contacts::contactAdded, waiting,
        [this, typed, groupName, waiting](Zelcor::Contacts::IContact* added) {
            if (!typed || !m_ContactsManager) {
                waiting->deleteLater();
                return;
            }
            const Zelcor::Contacts::ContactPtr stored = m_ContactsManager->getSimilarContact(typed.data(), false);
            if (stored.data() != added)
                return;
            joinGroupNamed(added, groupName);
            waiting->deleteLater();
        });
}

// An empty name does nothing, so callers need not test it. Case is ignored, so "friends" finds
// "Friends"; the first match wins and no group is created for an unknown name. The contact must
// not be null.
void ContactCardData::joinGroupNamed(Zelcor::Contacts::IContact* contact, const QString& groupName) const
{
    if (groupName.isEmpty() || !m_ContactsManager)
        return;
    for (Zelcor::Contacts::IGroup* group : m_ContactsManager->groupList(false)) {
        if (group->getName().compare(groupName, Qt::CaseInsensitive) == 0) {
            contact->addToGroup(group->getId());
            return;
        }
    }
    LOG_WARNING << "The new contact's group " << groupName << " is not one of the user's groups";
}

} // namespace Utils
