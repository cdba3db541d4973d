// MainWindow: removing the selected contacts (after asking) and putting them into groups or taking
// them out.

#include "libqml/components/main_window.h"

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
    if (!handler)
        return;
    for (QObject* object : handler->selection())
        if (auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(object))
            (contact->*change)(groupId);
}

} // namespace

void MainWindow::removeContactsTriggered()
{
    // Guarded: the roster may drop a contact while the question waits.
    QList<QPointer<Zelcor::Contacts::IContact>> contacts;
    if (m_ContactSelectionHandler)
        for (Zelcor::Contacts::IContact* contact : m_ContactSelectionHandler->selectedContacts())
            contacts.append(contact);
    if (contacts.isEmpty())
        return;
    LOG_OTHER << "Selected count: " << contacts.size();

    QString text;
    if (contacts.size() == 1) {
        const QString name = Utils::StringHelper::nameForConfirmation(contacts.first()->displayName());
        text = tr("Are you sure you want to remove %1 from your contact list?").arg(name);
    } else {
        text = tr("Are you sure you want to remove the selected contacts from your contact list?");
    }
    const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
    // Signing out while the question waits takes the window along.
    const QPointer<MainWindow> alive(this);
    const int answer = Dialogs::MessageWindow::execMessageFocused(tr("Confirm Deletion"), text, true, onTop,
        QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No);
    if (!alive || answer != QDialog::Accepted)
        return;

    const auto manager
        = session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    ASSERT_RETURN(manager);
    for (const QPointer<Zelcor::Contacts::IContact>& contact : qAsConst(contacts))
        if (contact)
            manager->removeContact(contact.data());
}

void MainWindow::triggerDeleteAction(int key)
{
    // Backspace edits text next to the list; only Delete removes.
    if (key == Qt::Key_Delete)
        removeContactsTriggered();
}

void MainWindow::addContactsToGroupTriggered(int groupId)
{
    changeGroupOfSelection(m_ContactSelectionHandler, groupId, &Zelcor::Contacts::IContact::addToGroup);
}

void MainWindow::removeContactsFromGroupTriggered(int groupId)
{
    changeGroupOfSelection(m_ContactSelectionHandler, groupId, &Zelcor::Contacts::IContact::removeFromGroup);
}

} // namespace QML
