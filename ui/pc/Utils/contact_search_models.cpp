/*
 * Builds the chain of models behind a contact search and hands it back as a set of pointers.
 * Stored contacts pass through a text filter into a group, the groups through a sorting proxy, and
 * the sorted list into a model that carries the selection. With directories on, a search manager
 * works on the same groups. The presence step is separate, because the handler it needs may appear
 * after build() has run.
 */
#include "Utils/contact_search_models.h"

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

namespace Utils {

namespace {
constexpr int ContactItemType = 1;
} // namespace

// Returns the text in the language of the moment; a group named with it keeps the old text until
// setName() is called again.
QString ContactSearchModels::myContactsTitle()
{
    return QCoreApplication::translate("QML::MainWindow", "My Contacts");
}

ContactSearchModels ContactSearchModels::build(
    Zelcor::Sessions::SessionManagerBase* sessionManager, bool withDirectories, QObject* owner)
{
    ContactSearchModels models;
    const auto contacts = sessionManager ? sessionManager->contactsManager()
                                         : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    // Without a session or its contacts the filter gets no source model, and the rest of the chain
    // is still built on it.
    models.filter = new Zelcor::Models::SearchFilter(
        contacts ? contacts->getModel(Zelcor::Contacts::Contacts::SearchModel) : nullptr, true, owner);
    models.groups = new Zelcor::Models::SearchGroups(sessionManager ? sessionManager->config() : nullptr, owner);
    models.myContacts = models.groups->addSearchModel(models.filter);
    if (models.myContacts)
        models.myContacts->setName(myContactsTitle());
    models.sortProxy = new Zelcor::Models::ContactGroupSortProxy(sessionManager, owner);
    models.sortProxy->setSourceModel(models.groups);
    // A QSortFilterProxyModel keeps the source order until sort() names a column.
    models.sortProxy->sort(0, Qt::AscendingOrder);
    // A new reading-aid choice sorts the list again, as the main window's lists.
    if (contacts)
        CHECKED_CONNECT(contacts.data(), &Zelcor::Contacts::Contacts::furiganaSelectedChanged, models.sortProxy,
            &QSortFilterProxyModel::invalidate);
    if (withDirectories && sessionManager) {
        models.searchManager
            = new Search::SearchManager(sessionManager, models.groups, sessionManager->searchController(), owner);
        // "My Contacts" lists them already.
        models.searchManager->setStoredContactsListed(true);
    }
    models.contactModel = new Zelcor::Models::SelectionHandler(models.sortProxy, ContactItemType, owner);
    // The selection model needs its item model first, so contactModel is created without one and
    // receives it afterwards.
    auto* selection = new QItemSelectionModel(models.contactModel, owner);
    models.selectionHandler = new ContactSelectionHandler(models.contactModel, selection, contacts, owner);
    models.contactModel->setSelectionModel(selection);
    return models;
}

// FixedString takes typed characters literally: "j.d" finds "J.D" but not "Jad", and a lone "(" is
// no syntax error.
QRegExp ContactSearchModels::typedTextPattern(const QString& text)
{
    return QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString);
}

void ContactSearchModels::addResultsToPresenceOnDemand(
    const Zelcor::Sessions::SessionManagerBase* sessionManager, const Search::SearchManager* searchManager)
{
    Zelcor::Presence::PresenceOnDemandHandler* handler
        = sessionManager ? sessionManager->getPresenceOnDemandHandler() : nullptr;
    if (!handler || !searchManager)
        return;
    // Covers the searches the manager holds at the time of the call, skipping those without a
    // contacts model.
    for (const Search::Search* search : searchManager->getSearches()) {
        if (Zelcor::Contacts::ContactsImpl* found = search ? search->getContactsModel() : nullptr)
            handler->addModel(found->getModel(Zelcor::Contacts::Contacts::PresenceModel));
    }
}

} // namespace Utils
