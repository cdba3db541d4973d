// The search field, the selections of the window's lists and the action sources they feed.

#include "libqml/components/main_window.h"

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "libqml/components/MainWindow/active_comms_lists.h"
#include "libqml/components/MainWindow/address_dialer.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "libqml/components/MainWindow/history_section.h"
#include "libqml/components/MainWindow/list_selections.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QRegExp>

namespace QML {

namespace {

void clear(Utils::SelectionHandlerBase* handler)
{
    if (handler)
        handler->clearSelection();
}

} // namespace

void MainWindow::searchTextChanged(const QString& text, bool clearSelection)
{
    m_SearchField->setText(text);
    hideContactMouseOver();
    if (m_ActiveView == QLatin1String("roomsView")) {
        if (m_ChatRoomsFilter)
            m_ChatRoomsFilter->setFilterRegExp(QRegExp(QRegExp::escape(text), Qt::CaseInsensitive));
        return;
    }
    if (clearSelection)
        clear(m_ContactSelectionHandler);
    if (m_SearchField->edit(text))
        searchTextChangedDelayed();
}

void MainWindow::searchTextChangedDelayed()
{
    m_AddressDialer->setSearchText(m_SearchField->text());
    if (m_ContactSearch->show(m_SearchField->text(), m_ActiveView, m_SearchField->isPresenceSearch()))
        emit isSearchViewChanged();
}

void MainWindow::setIsPresenceSearch(bool presenceSearch)
{
    m_SearchField->setPresenceSearch(presenceSearch);
}

void MainWindow::onPresenceOnDemandFeatureEnabled(Zelcor::Presence::PresenceOnDemandHandler* handler)
{
    m_ContactSearch->addPresenceOnDemand(handler);
}

bool MainWindow::isSearchView() const
{
    return m_ContactSearch->isSearchView();
}

Utils::Search::SearchManager* MainWindow::searchManager() const
{
    return m_ContactSearch->searchManager();
}

bool MainWindow::isEnterpriseSearching() const
{
    return m_ContactSearch->isEnterpriseSearching();
}

void MainWindow::triggerDefaultAction(const QString& text, bool fromSearchField)
{
    if (fromSearchField)
        m_SearchField->setText(text);
    // The action acts on the newest text, not on the results of the text before.
    if (m_SearchField->finishWaiting())
        searchTextChangedDelayed();
    // Enter in the search field with a single result acts on that result.
    if (fromSearchField && !text.isEmpty())
        m_Selections->selectSoleContact();
    if (m_StatusBarActionsProvider)
        m_StatusBarActionsProvider->triggerDefaultAction();
}

void MainWindow::moveSelection(bool up, bool contact, bool timeline)
{
    m_Selections->moveSelection(up, contact, timeline);
}

void MainWindow::selectFirst(bool contact, bool timeline)
{
    m_Selections->selectFirst(contact, timeline);
}

void MainWindow::showContactMouseOver(const QVariant& item)
{
    // Only over the window the user is working in.
    if (!m_ContactMouseOver || QGuiApplication::focusWindow() != this)
        return;
    if (QObject* contact = item.value<QObject*>())
        m_ContactMouseOver->setContact(contact, false);
}

void MainWindow::hideContactMouseOver()
{
    if (m_ContactMouseOver)
        m_ContactMouseOver->hideMouseOver();
}

void MainWindow::clearSearchField()
{
    invokeSceneFunction("clearSearchField");
    emit dialpadText(QString());
}

void MainWindow::setSearchFieldFocused()
{
    showContactList();
    invokeSceneFunction("setSearchFieldFocused");
}

void MainWindow::commActionTriggered(Zelcor::Actions::ActionData& data)
{
    FUNCTION_TRACE();
    // A communication started from the search results empties the search.
    if (Zelcor::Actions::Action::isCommunicationAction(data.getId()) && data.getConfirmState() != 1)
        clearSearchField();
}

void MainWindow::roomsSelectionChanged(int)
{
    m_Selections->roomSelected();
}

// The lists' selection changes come through the window, which the scene's lists report to.
void MainWindow::contactSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_Selections->contactsChanged(selected, deselected);
}

void MainWindow::activeCommsSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_Selections->communicationsChanged(selected, deselected);
}

void MainWindow::activeMeetingsSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_Selections->meetingsChanged(selected, deselected);
}

void MainWindow::timelineSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    m_Selections->historyChanged(selected, deselected);
}

} // namespace QML
