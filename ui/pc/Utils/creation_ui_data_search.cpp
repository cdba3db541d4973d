// CreationUiData: the "To" field's search. The text filters the stored contacts at once and, in
// New Chat and New My Room Invitation, searches the directory after a pause in typing.

#include "Utils/creation_ui_data.h"

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/app_logging.h"
#include "Utils/contact_selection_handler.h"
#include "libqml/components/main_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/group_impl.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_messaging_model.h"
#include "zelcor/models/group_messagings_filter.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QItemSelectionModel>
#include <QRegExp>
#include <QTimer>

namespace Utils {

using Mode = Models::CreationUiModes::Mode;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

constexpr int ContactItemType = 1;

// What the user types is a name or a number, never a pattern: "+49" or "(" match themselves.
QRegExp typedTextPattern(const QString& text)
{
    return QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString);
}

} // namespace

// Builds a chain in which stored contacts pass through the filter, the groups and the sort proxy
// to the selection handler. Each object takes the one before it, so the steps cannot be reordered.
// m_ContactSelectionModel is used without a check and has to exist before this runs; without a
// contacts store the filter gets a null source model.
void CreationUiData::initContactSearch()
{
    Zelcor::Sessions::SessionManagerBase* session = m_SessionManager.data();
    const auto contacts = contactsStore();
    m_SearchFilter = new Zelcor::Models::SearchFilter(
        contacts ? contacts->getModel(Zelcor::Contacts::Contacts::SearchModel) : nullptr, true, this);
    m_SearchGroups = new Zelcor::Models::SearchGroups(sessionConfig(), this);
    m_MyContactsGroup = m_SearchGroups->addSearchModel(m_SearchFilter);
    if (m_MyContactsGroup)
        m_MyContactsGroup->setName(QML::MainWindow::tr("My Contacts"));
    m_ContactGroupSortProxy = new Zelcor::Models::ContactGroupSortProxy(session, this);
    m_ContactGroupSortProxy->setSourceModel(m_SearchGroups);
    m_ContactGroupSortProxy->sort(0, Qt::AscendingOrder);

    // Directory search needs both the setting and a session. The manager and the typing timer are
    // created together, so setSearchText can take a missing timer as the sign that there is no
    // directory to ask.
    if (configFlag(Ids::DirectorySearchEnabled) && session) {
        m_SearchManager = new Search::SearchManager(session, m_SearchGroups, session->searchController(), this);
        m_SearchTextChangedDelay = new QTimer(this);
        // Single shot gives one search per pause: setSearchText restarts the timer on a changed
        // text, which pushes the timeout back while the user is still typing.
        m_SearchTextChangedDelay->setSingleShot(true);
        m_SearchTextChangedDelay->setInterval(SearchDelayMs);
        CHECKED_CONNECT(m_SearchTextChangedDelay, &QTimer::timeout, this, &CreationUiData::searchTextChangedDelayed);
        // The presence handler may not exist yet. In that case registration waits for the
        // session's signal, and addSearchModelsToPodHandler then asks for the handler again. Both
        // ways need m_SearchManager, which is why it is created first.
        if (session->getPresenceOnDemandHandler()) {
            addSearchModelsToPodHandler();
        } else {
            CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled, this,
                &CreationUiData::addSearchModelsToPodHandler);
        }
    }

    m_ContactModel = new Zelcor::Models::SelectionHandler(m_ContactGroupSortProxy, ContactItemType, this);
    auto* selection = new QItemSelectionModel(m_ContactModel, this);
    m_ContactSelectionHandler = new ContactSelectionHandler(m_ContactModel, selection, contacts, this);
    m_ContactModel->setSelectionModel(selection);
    // This model gets the groups themselves, not the sorted proxy that the selection handler works
    // on.
    m_ContactSelectionModel->setContactSearchModel(m_SearchGroups);
}

// Needs initContactSearch to have run, because m_SearchGroups is used without a check. A missing
// session is passed on as null arguments and an empty own JID.
void CreationUiData::initGroupChats()
{
    Zelcor::Sessions::SessionManagerBase* session = m_SessionManager.data();
    const auto contacts = contactsStore();
    const Zelcor::Controllers::XmppChatController* chats = session ? session->xmppChatController() : nullptr;
    auto* model = new Zelcor::Models::GroupMessagingModel(session ? session->commsDatabase() : nullptr, contacts.data(),
        session ? session->searchController() : nullptr, chats ? chats->getOwnJid() : QString(), this);
    m_GroupMessagingsFilter = new Zelcor::Models::GroupMessagingsFilter(m_ContactSelectionModel, model, this);
    m_GroupChatsGroup = new Zelcor::Contacts::GroupImpl(GroupChatsGroupId, sessionConfig());
    m_GroupChatsGroup->setModel(m_GroupMessagingsFilter);
    m_GroupChatsGroup->setQValue(-10);
    // The search groups own the group from here on; the mode decides whether it shows.
    m_SearchGroups->addGroup(Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup>(m_GroupChatsGroup));
}

void CreationUiData::addSearchModelsToPodHandler()
{
    ASSERT_RETURN(m_SearchManager);
    Zelcor::Presence::PresenceOnDemandHandler* handler
        = m_SessionManager ? m_SessionManager->getPresenceOnDemandHandler() : nullptr;
    if (!handler)
        return;
    // Null searches, and searches without a contacts model, are passed over; the others hand their
    // presence model to the handler.
    for (const Search::Search* search : m_SearchManager->getSearches()) {
        if (Zelcor::Contacts::ContactsImpl* found = search ? search->getContactsModel() : nullptr)
            handler->addModel(found->getModel(Zelcor::Contacts::Contacts::PresenceModel));
    }
}

// Filters the stored contacts at once in every mode, then goes on by mode: New Chat also filters
// the group chats, and New Chat and New My Room Invitation pass the text to the directory search.
void CreationUiData::setSearchText(const QString& text)
{
    if (text == m_SearchText)
        return;
    LOG_INFO << "setting search text to: " << text;
    // Stored before the signal goes out, so a listener that writes the same text back ends at the
    // comparison above instead of looping.
    m_SearchText = text;
    emit searchTextChanged(text);
    ASSERT_RETURN(m_ContactSelectionHandler);
    m_ContactSelectionHandler->clearSelection();
    ASSERT_RETURN(m_SearchFilter);
    m_SearchFilter->setFilterRegExp(typedTextPattern(text));

    const Mode mode = m_CreationUiModes->getSelectedMode();
    if (mode != Models::CreationUiModes::NewChat && mode != Models::CreationUiModes::NewMyRoomInvitation)
        return;
    if (mode == Models::CreationUiModes::NewChat && m_GroupMessagingsFilter)
        m_GroupMessagingsFilter->setFilterRegExp(typedTextPattern(text));
    if (!m_SearchTextChangedDelay)
        return;
    // An emptied field does not wait for the pause. The pending timeout is stopped, so it cannot
    // fire a second time, and the empty text goes to the search manager straight away.
    if (!text.isEmpty()) {
        m_SearchTextChangedDelay->start();
    } else {
        m_SearchTextChangedDelay->stop();
        searchTextChangedDelayed();
    }
}

// Reads m_SearchText when the pause ends, so the search gets the latest text and not the one that
// started the timer.
void CreationUiData::searchTextChangedDelayed()
{
    ASSERT_RETURN(m_SearchManager);
    m_SearchManager->setSearchText(m_SearchText);
}

// Resets text, filters and selection for the new mode, then shows or hides the group chats. It
// does not go through setSearchText, so no directory search is started for the emptied text.
void CreationUiData::onSelectedModeChanged(Mode mode)
{
    // A pause begun in the previous mode must not start a search in the new one.
    if (m_SearchTextChangedDelay)
        m_SearchTextChangedDelay->stop();
    // The typed text goes, so the field empties and what it filtered shows whole again.
    if (!m_SearchText.isEmpty()) {
        // Cleared before the signal, so an empty text written back by the field counts as
        // unchanged in setSearchText.
        m_SearchText.clear();
        emit searchTextChanged(m_SearchText);
    }
    if (m_SearchFilter)
        m_SearchFilter->setFilterRegExp(QRegExp());
    if (m_GroupMessagingsFilter)
        m_GroupMessagingsFilter->setFilterRegExp(QRegExp());
    m_ContactSelectionModel->clear();
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup> groupChats(m_GroupChatsGroup);
    switch (mode) {
    case Models::CreationUiModes::NewChat:
        if (m_GroupChatsGroup)
            m_SearchGroups->addGroup(groupChats);
        break;
    case Models::CreationUiModes::NewGroup:
        if (m_SearchManager)
            m_SearchManager->cancelAllSearches();
        // New Group hides the group chats just as the invitation mode does; it differs only in
        // cancelling the running searches first.
        Q_FALLTHROUGH();
    case Models::CreationUiModes::NewMyRoomInvitation:
        if (m_GroupChatsGroup)
            m_SearchGroups->removeGroup(groupChats);
        break;
    // The group chats stay as the previous mode left them.
    case Models::CreationUiModes::NewContact:
        break;
    }
}

} // namespace Utils
