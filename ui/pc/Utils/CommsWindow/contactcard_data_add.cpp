// Adding the contact card's contact to the contact list.

#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/search/contact_sync_result.h"
#include "zelcor/utils/contact_card_modes.h"

namespace Utils {

using Mode = Zelcor::Utils::ContactCardModes;
using Zelcor::Controllers::Search::ContactSyncResult;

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

    const bool syncWanted = m_SyncingPossible && !m_AddingContact
        && (!isXmppEnabled() || !m_Contact->jid().isEmpty() || !m_Contact->phoneNumbers().isEmpty());
    if (!syncWanted) {
        commitAdd();
        emit close();
        return;
    }
    m_AddingContact = true;
    ContactSyncResult* result = startSync({});
    if (!result) {
        commitAdd();
        emit close();
        setSyncingPossible(false);
        return;
    }
    // A failed match adds without the directory's data.
    CHECKED_CONNECT(result, &ContactSyncResult::syncError, this, &ContactCardData::addContact);
    setSyncingPossible(false);
}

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
    Zelcor::Actions::ActionData data = action->getActionData();
    data.setProperty(false);
    action->setActionData(data);
    action->trigger();
    data.setProperty(QVariant());
    action->setActionData(data);

    Zelcor::Contacts::IContact* shown = m_Contact.data();
    if (!shown || !shown->isTemporary() || !m_ContactsManager)
        return;
    Zelcor::Contacts::ContactPtr stored = m_ContactsManager->getSimilarContact(shown, false);
    if (stored && stored.data() != shown) {
        disconnect(shown, nullptr, this, nullptr);
        m_Contact = stored.data();
        emit contactChanged();
    }
}

} // namespace Utils
