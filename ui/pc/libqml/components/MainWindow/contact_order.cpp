/*
 * Passes each choice of order or filter on to everything that depends on it, one after the other,
 * and emits its own signal last, so that listeners find the lists already changed. The followers
 * are plain pointers given at construction and must outlive their use here; the session and the
 * menu are guarded and may go earlier. A choice made by the user is also written to the user's
 * settings, while the phonetic names are only sorted again.
 */
#include "libqml/components/MainWindow/contact_order.h"

#include "Providers/menu_action_id.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Selection/selection_handler_base.h"
#include "libqml/components/MainWindow/blf_window_holder.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "libqml/components/MainWindow/executive_calls.h"
#include "libqml/components/blf_window.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/models/groups.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace QML {

namespace {

QString sortFieldName(bool lastName)
{
    // This text is both the stored setting and what the team telephony window is given, so the two
    // uses must keep the same wording.
    return lastName ? QStringLiteral("last name") : QStringLiteral("first name");
}

} // namespace

ContactOrder::ContactOrder(Zelcor::Sessions::SessionManagerBase* session, const Followers& followers, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Followers(followers)
{ }

void ContactOrder::setMenuHandler(Utils::MenuHandler* menus)
{
    m_Menus = menus;
}

void ContactOrder::setPrimarySortField(bool lastName, const QString& activeView)
{
    if (!m_Session)
        return;
    // Stored before the session is told, because the session's call carries no value of its own.
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::PrimarySortField, sortFieldName(lastName));
    m_Session->updatePrimarySortField();
    if (m_Followers.search)
        m_Followers.search->primarySortFieldChanged(activeView);
    if (m_Menus) {
        // The two entries exclude each other, so both are set each time: with lastName true the
        // first-name entry is unchecked and the last-name entry checked.
        m_Menus->setActionChecked(int(Providers::MenuActionId::ActionContactSortByFirstName), !lastName);
        m_Menus->setActionChecked(int(Providers::MenuActionId::ActionContactSortByLastName), lastName);
    }
    if (m_Followers.executives)
        m_Followers.executives->sortFieldChanged();
    // The window is asked for at each change, as the holder may not have made it yet or may have
    // deleted it.
    if (BlfWindow* blf = m_Followers.blf ? m_Followers.blf->window() : nullptr)
        blf->changePrimarySortField(sortFieldName(lastName));
    emit primarySortFieldChanged();
}

void ContactOrder::furiganaSelectedChanged()
{
    // Follows the contacts' own signal: the choice is read already, only the lists are sorted again.
    if (!m_Session)
        return;
    if (m_Followers.search)
        m_Followers.search->furiganaSelectedChanged();
    if (m_Followers.executives)
        m_Followers.executives->invalidateNames();
}

void ContactOrder::setShowOfflineContacts(bool show)
{
    // Cleared before the filter changes, while the selected rows are still in the list.
    if (m_Followers.contactSelection)
        m_Followers.contactSelection->clearSelection();
    if (m_Session)
        if (const auto contacts = m_Session->contactsManager())
            contacts->getGroupsModel()->setFilter(
                show ? Zelcor::Models::Groups::ShowAll : Zelcor::Models::Groups::HideOffline);
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::ShowOfflineContacts, show);
    // Without a session the choice is still stored and announced; only the filtering is left out.
    // The signal is sent even when the value is the same as before.
    m_ShowOfflineContacts = show;
    emit showOfflineContactsChanged();
}

} // namespace QML
