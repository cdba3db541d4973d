// The contact card's match of its contact with the directory.

#include "Dialogs/message_window.h"
#include "Models/field_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/search/contact_sync_result.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QPushButton>

namespace Utils {
namespace {

using Mode = Zelcor::Utils::ContactCardModes;
using Field = Models::FieldData;
using Zelcor::Controllers::Search::ContactSyncResult;

// The contact property a field is looked up by in the directory.
const QMap<int, int> syncKeys = {
    { Field::JidField, Zelcor::Contacts::Properties::Jid },
    { Field::WorkPhoneField, Zelcor::Contacts::Properties::WorkPhone },
    { Field::ExtensionField, 23 },
    { Field::MobilePhoneField, 21 },
    { Field::PersonalPhoneField, 22 },
    { Field::EmailField, Zelcor::Contacts::Properties::Email },
};

} // namespace

// Looks the card's contact up in the directory and decides what happens to the data found. Lookups
// start for the whole contact, for one edited field or from addContact, and they all go through
// startSync, which leads their result to onSyncDone. The properties found stay in m_SyncProperties
// until applySyncProperties writes them to the contact, either directly or after the user agrees
// in a dialog. m_SyncingPossible gates new lookups, and m_AddingContact tells the handlers that an
// add is waiting for the answer.
void ContactCardData::syncContactIfPossible()
{
    m_SyncProperties.clear();
    setImportFromDirectoryPossible(false);
    setSyncingPossible(m_ContactsManager && !m_ContactsManager->isReadOnlyMode() && m_SearchController
        && m_SearchController->isSyncPossible());
    if (m_SyncingPossible)
        startSync({});
}

// Returns null when there is no search controller or it gives no result, and the caller must then
// go on without an answer. An empty key list names no particular property, while trySyncing passes
// exactly one.
ContactSyncResult* ContactCardData::startSync(const QList<int>& keys)
{
    ContactSyncResult* result = m_SearchController ? m_SearchController->sync(m_Contact.data(), keys) : nullptr;
    if (result)
        CHECKED_CONNECT(result, &ContactSyncResult::syncDone, this, &ContactCardData::onSyncDone);
    return result;
}

// Without chat, an edited EmailField leads to a lookup by the Email property alone. With chat on,
// the same edit is ignored.
void ContactCardData::trySyncing(int fieldType)
{
    if (!m_SyncingPossible)
        return;
    // With chat, only the IM Address identifies a new contact.
    if (isXmppEnabled() && (fieldType != Field::JidField || checkIfContactExists()))
        return;
    // For a field missing from the map, value() would return 0 and start a lookup by a key nobody
    // asked for.
    if (!syncKeys.contains(fieldType))
        return;
    startSync({ syncKeys.value(fieldType) });
}

// Works only as a slot, since the result is taken from sender(); a direct call finds none and
// returns.
void ContactCardData::onSyncDone()
{
    auto* result = qobject_cast<ContactSyncResult*>(sender());
    if (!result)
        return;
    m_SyncProperties = result->getProperties();
    if (result->hasMultipleMatches()) {
        // m_AddingContact is already set, so this call stores the contact as typed instead of
        // starting another lookup.
        if (m_AddingContact) {
            addContact();
        } else if (m_Mode == Mode::AddMode) {
            showOkMessage(tr("Multiple Matches Found"),
                tr("Multiple matching contacts were found in the directory. To make sure you import the correct "
                   "information, please search the directory by name and add a contact from the search results."));
        }
        // Returns before the flag is cleared, so another field can still be tried in the search
        // for a single match.
        return;
    }
    if (isAutomaticContactSource()) {
        // The directory's data must be in the contact before commitAdd stores it.
        applySyncProperties();
        if (m_AddingContact)
            commitAdd();
    } else if (m_Mode == Mode::AddMode) {
        showMatchFoundDialog();
    } else {
        // Outside AddMode nothing is overwritten unasked: the data waits until importFromDirectory
        // is called.
        setImportFromDirectoryPossible(true);
    }
    setSyncingPossible(false);
}

// Starts no lookup of its own; it offers what the last onSyncDone kept.
void ContactCardData::importFromDirectory()
{
    showMatchFoundDialog();
}

void ContactCardData::showMatchFoundDialog()
{
    QString title;
    QString text;
    if (m_Mode == Mode::AddMode) {
        title = tr("Match Found");
        const QString first = m_SyncProperties.value(Zelcor::Contacts::Properties::FirstName).toString();
        const QString last = m_SyncProperties.value(Zelcor::Contacts::Properties::LastName).toString();
        // The two names go into one arg() call, so a first name that contains "%2" is not itself
        // replaced by the last name.
        text = isXmppEnabled()
            ? tr("A matching contact with the same IM Address was found in the directory. Do you want to overwrite "
                 "this contact's information with the information of %1 %2 from the directory?")
                  .arg(first, last)
            : tr("A matching contact with the same contact information was found in the directory. Do you want to "
                 "overwrite this contact's information with the information of %1 %2 from the directory?")
                  .arg(first, last);
    } else {
        title = tr("Import Information");
        text = tr("Do you want to overwrite this contact's information with the information from the directory?");
    }
    Dialogs::MessageWindow* dialog
        = Dialogs::MessageWindow::showMessage(title, text, keepOnTop(), QDialogButtonBox::No, false, false);
    dialog->addButton(tr("Overwrite"), QDialogButtonBox::YesRole, true);
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::accepted, this, &ContactCardData::matchFoundDialogAnswered);
}

// Declining while an add is waiting returns to addContact, which then stores the contact as typed
// and closes the card.
void ContactCardData::matchFoundDialogAnswered(bool accept)
{
    if (accept)
        applySyncProperties();
    else if (m_AddingContact)
        addContact();
}

void ContactCardData::applySyncProperties()
{
    if (m_Contact)
        m_Contact->setProperties(m_SyncProperties, {}, false);
}

} // namespace Utils
