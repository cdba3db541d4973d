/*
 * Applies one action to the contacts selected at the moment of the call. Group changes run through
 * a shared helper that calls the given member function on each selected contact. Removal first
 * copies the selection, asks the user in a dialog that blocks the caller while events still run,
 * and only then looks up the contacts manager; everything it uses afterwards is therefore guarded
 * or fetched anew.
 */
#include "libqml/components/MainWindow/contact_operations.h"

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QDialog>

namespace QML {

namespace {

using GroupChange = bool (Zelcor::Contacts::IContact::*)(int);

// The core stores the membership; other kinds of selected rows are skipped.
void changeGroupOfSelection(const Utils::SelectionHandlerBase* handler, int groupId, GroupChange change)
{
    // The caller's guarded pointer arrives as null once the selection handler is gone; then there
    // is nothing to change.
    if (!handler)
        return;
    for (QObject* object : handler->selection())
        if (auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object))
            (contact->*change)(groupId);
}

} // namespace

ContactOperations::ContactOperations(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory,
    Utils::ContactSelectionHandler* selection, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_ProvidersFactory(factory)
    , m_ContactSelectionHandler(selection)
{ }

void ContactOperations::removeSelectedContacts()
{
    // Guarded: the roster may drop a contact while the question waits.
    QList<QPointer<Zelcor::Contacts::IContact>> contacts;
    // The list is copied because the selection can change during the question; what is removed is
    // what was selected when the user asked.
    if (m_ContactSelectionHandler)
        for (Zelcor::Contacts::IContact* contact : m_ContactSelectionHandler->selectedContacts())
            contacts.append(contact);
    if (contacts.isEmpty())
        return;
    LOG_OTHER << "Selected count: " << contacts.size();

    QString text;
    // One contact is asked about by name, two or more without names.
    if (contacts.size() == 1) {
        const QString name = Utils::StringHelper::nameForConfirmation(contacts.first()->displayName());
        text = tr("Are you sure you want to remove %1 from your contact list?").arg(name);
    } else {
        text = tr("Are you sure you want to remove the selected contacts from your contact list?");
    }
    const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
    // Signing out while the question waits takes the window, and this object, along.
    const QPointer<ContactOperations> alive(this);
    // No is the default button, so confirming without choosing removes nothing.
    const int answer = Dialogs::MessageWindow::execMessageFocused(tr("Confirm Deletion"), text, true, onTop,
        QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No);
    // The guard is tested first: if this object is gone, m_Session below must not be touched.
    if (!alive || answer != QDialog::Accepted)
        return;

    // Taken only after the answer, since the session may have ended during the question; a manager
    // fetched earlier could be out of date.
    const auto manager
        = m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    ASSERT_RETURN(manager);
    for (const QPointer<Zelcor::Contacts::IContact>& contact : qAsConst(contacts))
        if (contact)
            manager->removeContact(contact.data());
}

void ContactOperations::addSelectionToGroup(int groupId)
{
    changeGroupOfSelection(m_ContactSelectionHandler, groupId, &Zelcor::Contacts::IContact::addToGroup);
}

void ContactOperations::removeSelectionFromGroup(int groupId)
{
    changeGroupOfSelection(m_ContactSelectionHandler, groupId, &Zelcor::Contacts::IContact::removeFromGroup);
}

} // namespace QML
