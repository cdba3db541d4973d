/*
 * Builds the models behind the contact list and the search's list and switches both between them.
 * Roster groups, roster matches and the directory, filtered and unfiltered, each have a standing
 * model; show() picks one by text and view and sets it as a list's source, so a switch does not
 * rebuild the others. The directory part exists only after createDirectory() succeeded, which is
 * why its pointers are tested throughout. The two lists are deleted before the models they show.
 */
#include "libqml/components/MainWindow/contact_search.h"

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/sorted_contact_filter.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

namespace QML {

namespace {

// Item type of the core selection handlers for contacts.
constexpr int ContactItem = 1;
// Source type of the enterprise directory among the search sources.
constexpr int EnterpriseSearchType = 2;

} // namespace

ContactSearch::ContactSearch(
    Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* clientConfig, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Config(clientConfig)
{
    const auto contacts
        = session ? session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    // Its source is set at the first typed search (followRoster). It keeps its rows in the lists'
    // order, and the directories' groups come sorted: the search's groups are shown as they are.
    m_ContactSearchFilter = new Zelcor::Models::SortedContactFilter(session, this);
    m_ContactSearchGroups = new Zelcor::Models::SearchGroups(clientConfig, this);
    m_MyContactsGroup = m_ContactSearchGroups->addSearchModel(m_ContactSearchFilter);
    if (m_MyContactsGroup)
        m_MyContactsGroup->setName(tr("My Contacts"));

    m_ContactGroupsProxy = new Zelcor::Models::ContactGroupSortProxy(session, this);
    // Without contacts the proxy has no source and the list is empty; the source is not set again
    // later.
    m_ContactGroupsProxy->setSourceModel(contacts ? contacts->getGroupsModel() : nullptr);
    m_ContactGroupsProxy->sort(0, Qt::AscendingOrder);

    // Both lists start on the roster's groups, so a first show() without a text in the contacts
    // view has nothing to switch.
    m_ContactModel = new Zelcor::Models::SelectionHandler(m_ContactGroupsProxy, ContactItem, this);
    m_SearchContactModel = new Zelcor::Models::SelectionHandler(m_ContactGroupsProxy, ContactItem, this);
}

ContactSearch::~ContactSearch()
{
    // QObject deletes the children only after this body, in the order they were made, which would
    // take the proxies before the lists.
    deleteLists();
}

void ContactSearch::deleteLists()
{
    // The pointers are cleared so that a second call, such as the destructor's after the window's
    // teardown, deletes nothing twice. show() and showDirectory() use the lists unchecked and must
    // not be called after this.
    delete m_ContactModel;
    m_ContactModel = nullptr;
    delete m_SearchContactModel;
    m_SearchContactModel = nullptr;
}

bool ContactSearch::createDirectory()
{
    Zelcor::Sessions::SessionManagerBase* session = m_Session.data();
    // Works once: with a search manager already made, a further call builds nothing and returns
    // false.
    if (!session || m_SearchManager)
        return false;
    const Zelcor::Configuration::Config* config = m_Config;
    m_SearchManager
        = new Utils::Search::SearchManager(session, m_ContactSearchGroups, session->searchController(), this);
    // The search lists "My Contacts" above the directories' results: a person found there is not
    // listed again.
    m_SearchManager->setStoredContactsListed(true);
    QAbstractItemModel* directory = m_SearchManager->createEnterpriseSearch();
    // The search manager stays even without a directory, so show() can still pass texts to the
    // other sources.
    if (!directory)
        return false;
    // The directory view's text filters the whole directory: sorted and matched off this thread.
    m_DirectoryProxy = new Zelcor::Models::SortedContactFilter(session, this);
    m_DirectoryProxy->setSourceModel(qobject_cast<Zelcor::Models::ContactListModel*>(directory));
    // Two group models over the same directory: one on the filtering proxy for a typed text, one
    // on the directory itself for none. Clearing the text then only changes the list's source and
    // does not filter the directory again.
    m_FullDirSearchGroups = new Zelcor::Models::SearchGroups(config, this);
    m_FullDirGroup = m_FullDirSearchGroups->addSearchModel(m_DirectoryProxy);
    m_FullDirSearchGroupsWithoutFilter = new Zelcor::Models::SearchGroups(config, this);
    m_FullDirGroupWithoutFilter = m_FullDirSearchGroupsWithoutFilter->addSearchModel(directory);
    for (Zelcor::Contacts::IGroup* group : { m_FullDirGroup.data(), m_FullDirGroupWithoutFilter.data() }) {
        if (!group)
            continue;
        group->setName(tr("Directory"));
        // Shown as searching from the start, until the search manager's signal reports otherwise.
        group->setSearching(true);
        CHECKED_CONNECT(m_SearchManager, &Utils::Search::SearchManager::enterpriseSearching, group,
            &Zelcor::Contacts::IGroup::setSearching);
    }
    // The two directory groups open and close together; setOpen of an unchanged state is silent.
    if (m_FullDirGroup && m_FullDirGroupWithoutFilter) {
        CHECKED_CONNECT(m_FullDirGroup.data(), &Zelcor::Contacts::IGroup::isOpenChanged,
            m_FullDirGroupWithoutFilter.data(), &Zelcor::Contacts::IGroup::setOpen);
        CHECKED_CONNECT(m_FullDirGroupWithoutFilter.data(), &Zelcor::Contacts::IGroup::isOpenChanged,
            m_FullDirGroup.data(), &Zelcor::Contacts::IGroup::setOpen);
    }
    return true;
}

void ContactSearch::followRoster()
{
    const auto contacts
        = m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    // The source is set once. If the contacts are not there yet, nothing is set and the next typed
    // text tries again.
    if (contacts && !m_ContactSearchFilter->sourceModel())
        m_ContactSearchFilter->setSourceModel(qobject_cast<Zelcor::Models::ContactListModel*>(
            contacts->getModel(Zelcor::Contacts::Contacts::SearchModel)));
}

bool ContactSearch::show(const QString& text, const QString& view, bool presenceSearch)
{
    // Without a text the list shows the groups, not this filter: it keeps the last text's rows,
    // so clearing the search costs nothing and the next text starts from those. The text is set
    // before the roster is followed, so the first search filters the roster once.
    if (!text.isEmpty()) {
        m_ContactSearchFilter->setFilterText(text);
        followRoster();
    }
    // An empty text is passed on too, so the sources learn that the search has ended.
    if (m_SearchManager)
        m_SearchManager->setSearchText(text);

    const bool directory = view == QLatin1String("directoryView");
    // The choice in short: no text in the contacts view gives the roster's groups, a text there
    // gives "My Contacts" with the results. In the directory view a text gives the filtered
    // directory, none the unfiltered one. Where no directory was made, the directory view falls
    // back to the contacts' models, and a typed text is then logged as an error as well.
    QAbstractItemModel* shown = m_ContactGroupsProxy;
    if (!text.isEmpty()) {
        if (directory && m_FullDirSearchGroups) {
            shown = m_FullDirSearchGroups;
        } else {
            if (view != QLatin1String("contactsView"))
                LOG_ERROR << "Active view error: " << view;
            shown = m_ContactSearchGroups;
        }
    } else if (directory && m_FullDirSearchGroupsWithoutFilter) {
        shown = m_FullDirSearchGroupsWithoutFilter;
    }
    bool switched = false;
    // At most one of the two lists gets a new source in a call. With presenceSearch the contact
    // list is left alone and the result is false. Comparing first avoids setting the same source
    // again: typing "an" after "a" in the contacts view keeps the contact list on its model, and
    // only the filter's rows change.
    if (!presenceSearch && m_ContactModel->sourceModel() != shown) {
        m_ContactModel->setSourceModel(shown);
        switched = true;
    } else if (m_SearchContactModel->sourceModel() != shown) {
        m_SearchContactModel->setSourceModel(shown);
    }
    // An empty text is not passed on: the unfiltered directory is shown then, and the proxy keeps
    // its last text.
    if (directory && !text.isEmpty() && m_DirectoryProxy)
        m_DirectoryProxy->setFilterText(text);
    return switched;
}

void ContactSearch::showDirectory()
{
    // Without a directory the directory view shows an empty list.
    m_ContactModel->setSourceModel(m_FullDirSearchGroups);
}

bool ContactSearch::isSearchView() const
{
    const QAbstractItemModel* shown = m_ContactModel ? m_ContactModel->sourceModel() : nullptr;
    // The null test matters: without a directory m_FullDirSearchGroups is null, and a list without
    // a source would otherwise compare equal to it and count as a search view.
    return shown && (shown == m_ContactSearchGroups || shown == m_FullDirSearchGroups);
}

bool ContactSearch::isEnterpriseSearching() const
{
    return m_SearchManager && m_SearchManager->isSearching(EnterpriseSearchType);
}

void ContactSearch::updatePrimarySortField(const QString& view)
{
    // Only the named view's lists are sorted, which spares the work for lists not on screen; an
    // unknown view name does nothing.
    if (view == QLatin1String("contactsView")) {
        m_ContactSearchFilter->updatePrimarySortField();
        m_ContactGroupsProxy->updatePrimarySortField();
    } else if (view == QLatin1String("directoryView") && m_DirectoryProxy) {
        m_DirectoryProxy->updatePrimarySortField();
    }
}

void ContactSearch::primarySortFieldChanged(const QString& view)
{
    // The directory's own search is updated whatever the view, before the proxy that takes its
    // rows from it.
    if (Utils::Search::Search* directory = m_SearchManager ? m_SearchManager->getEnterpriseSearch() : nullptr)
        directory->updatePrimarySortField();
    updatePrimarySortField(view);
}

void ContactSearch::furiganaSelectedChanged()
{
    if (Utils::Search::Search* directory = m_SearchManager ? m_SearchManager->getEnterpriseSearch() : nullptr)
        directory->updateFuriganaSelected();
    // Unlike the sort field, this takes no view: the contacts' and the directory's lists are all
    // sorted again, shown or not.
    m_ContactSearchFilter->sortAgain();
    m_ContactGroupsProxy->invalidate();
    if (m_DirectoryProxy)
        m_DirectoryProxy->sortAgain();
}

void ContactSearch::addPresenceOnDemand(Zelcor::Presence::PresenceOnDemandHandler* handler)
{
    // Needs the search manager, so createDirectory() has to come first; before it this call adds
    // nothing.
    if (!m_SearchManager || !handler)
        return;
    QList<Utils::Search::Search*> sources = m_SearchManager->getSearches();
    if (Utils::Search::Search* directory = m_SearchManager->getEnterpriseSearch())
        sources.append(directory);
    // A source may be null or have no contacts of its own; it is skipped and the rest are still
    // added.
    for (const Utils::Search::Search* source : qAsConst(sources))
        if (Zelcor::Contacts::ContactsImpl* contacts = source ? source->getContactsModel() : nullptr)
            handler->addModel(contacts->getModel(Zelcor::Contacts::Contacts::PresenceModel));
}

void ContactSearch::retranslate()
{
    // Group names are translated when they are set, so a change of language has to set them again.
    // The directory's groups are missing when no directory was made.
    if (m_MyContactsGroup)
        m_MyContactsGroup->setName(tr("My Contacts"));
    for (Zelcor::Contacts::IGroup* group : { m_FullDirGroup.data(), m_FullDirGroupWithoutFilter.data() })
        if (group)
            group->setName(tr("Directory"));
    if (m_SearchManager)
        m_SearchManager->refreshActiveSearches();
}

void ContactSearch::clearSearch()
{
    if (m_SearchManager)
        m_SearchManager->clearSearch();
}

} // namespace QML
