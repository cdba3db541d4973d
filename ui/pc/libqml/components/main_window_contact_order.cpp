// MainWindow: the contact list's sort order (first or last name first) and its offline filter.

#include "libqml/components/main_window.h"

#include "libqml/components/MainWindow/contact_search.h"
#include "libqml/components/blf_window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/groups.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace QML {

namespace {

// Filter of the contacts manager's groups model that hides offline contacts.
constexpr int HideOfflineFilter = 16;

} // namespace

void MainWindow::contactSortByFirstNameTriggered()
{
    setPrimarySortField(false);
}

void MainWindow::contactSortByLastNameTriggered()
{
    setPrimarySortField(true);
}

// Stores the order and passes it to everything that shows names; true means last name first.
// Without a session nothing happens, and the setting is not written either.
void MainWindow::setPrimarySortField(bool lastName)
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    if (!current)
        return;
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::PrimarySortField,
            lastName ? QStringLiteral("last name") : QStringLiteral("first name"));
    // Takes no argument, so the choice is stored before this call rather than after it.
    current->updatePrimarySortField();
    m_ContactSearch->primarySortFieldChanged(m_ActiveView);
    // Both entries are set so that exactly one stays checked: for lastName true, the first name
    // entry gets false and the last name entry true.
    if (m_MenuHandler) {
        m_MenuHandler->setActionChecked(int(Providers::MenuActionId::ActionContactSortByFirstName), !lastName);
        m_MenuHandler->setActionChecked(int(Providers::MenuActionId::ActionContactSortByLastName), lastName);
    }
    m_Executives->sortFieldChanged();
    // The telephony window may not exist. It gets the same strings that were stored in the
    // setting.
    if (BlfWindow* blf = blfWindow())
        blf->changePrimarySortField(lastName ? QStringLiteral("last name") : QStringLiteral("first name"));
    emit primarySortFieldChanged();
}

// Without a session, neither the contact search nor the executives' names are refreshed.
void MainWindow::onFuriganaSelectedChanged()
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    if (!current)
        return;
    current->updateFuriganaSelected();
    m_ContactSearch->furiganaSelectedChanged();
    m_Executives->invalidateNames();
}

// Clears the selection before the filter changes, so no contact stays selected that the new filter
// hides. Without a session or contacts manager only the filter step is skipped; the choice is
// still stored and signalled.
void MainWindow::showOfflineContactsTriggered(bool checked)
{
    if (m_ContactSelectionHandler)
        m_ContactSelectionHandler->clearSelection();
    // Checked sets filter 0, which lets offline contacts show; unchecked sets HideOfflineFilter,
    // 16.
    if (Zelcor::Sessions::SessionManagerBase* current = session())
        if (const auto contacts = current->contactsManager())
            contacts->getGroupsModel()->setFilter(checked ? 0 : HideOfflineFilter);
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::ShowOfflineContacts, checked);
    // Set before the signal, so that a slot reading the member already finds the new value.
    m_ShowOfflineContacts = checked;
    emit showOfflineContactsChanged();
}

} // namespace QML
