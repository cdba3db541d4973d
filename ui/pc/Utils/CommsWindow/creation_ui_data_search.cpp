// CreationUiData: the "To" field's search. The text filters the stored contacts at once and, in
// New Chat and New My Room Invitation, searches the directory after a pause in typing.

#include "Utils/CommsWindow/creation_ui_data.h"

#include "Utils/Search/search_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/contact_search_models.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/group_impl.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_chat_rooms_model.h"
#include "zelcor/models/group_messaging_model.h"
#include "zelcor/models/group_messagings_filter.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QConcatenateTablesProxyModel>
#include <QRegExp>
#include <QTimer>

namespace Utils {

using Mode = Models::CreationUiModes::Mode;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Both text filters of setSearchText build their pattern here, so the contacts and the group chats
// match typed text by the same rule.
QRegExp typedTextPattern(const QString& text)
{
    return ContactSearchModels::typedTextPattern(text);
}

} // namespace

// Builds the contact search and keeps its parts in members. It has to run before initGroupChats,
// which adds its group to m_SearchGroups. Directory search is requested only when the setting is
// on and a session exists; otherwise the text just filters stored contacts.
void CreationUiData::initContactSearch()
{
    Zelcor::Sessions::SessionManagerBase* session = m_SessionManager.data();
    const ContactSearchModels models
        = ContactSearchModels::build(session, configFlag(Ids::DirectorySearchEnabled) && session, this);
    m_SearchFilter = models.filter;
    m_SearchGroups = models.groups;
    m_MyContactsGroup = models.myContacts;
    m_ContactGroupSortProxy = models.sortProxy;
    m_SearchManager = models.searchManager;
    m_ContactModel = models.contactModel;
    m_ContactSelectionHandler = models.selectionHandler;

    // The timer is created only together with the search manager. A null timer therefore tells
    // setSearchText that there is no directory to search, and it keeps searchTextChangedDelayed
    // from running without a manager.
    if (m_SearchManager) {
        m_SearchTextChangedDelay = new QTimer(this);
        // Single shot and restarted on each change, so the interval counts from the last keystroke
        // and one pause gives one search.
        m_SearchTextChangedDelay->setSingleShot(true);
        m_SearchTextChangedDelay->setInterval(SearchDelayMs);
        CHECKED_CONNECT(m_SearchTextChangedDelay, &QTimer::timeout, this, &CreationUiData::searchTextChangedDelayed);
        // The presence handler may not exist yet. In that case the session's signal makes the same
        // call once the feature is enabled.
        if (session->getPresenceOnDemandHandler()) {
            addSearchModelsToPodHandler();
        } else {
            CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled, this,
                &CreationUiData::addSearchModelsToPodHandler);
        }
    }
    m_ContactSelectionModel->setContactSearchModel(m_SearchGroups);
}

// Without a session there are no rooms to add, and the conversation model is built with null
// controllers and an empty own id, so the group still exists. Needs m_SearchGroups and
// m_ContactSelectionModel to be set already.
void CreationUiData::initGroupChats()
{
    Zelcor::Sessions::SessionManagerBase* session = m_SessionManager.data();
    const auto contacts = contactsStore();
    Zelcor::Controllers::XmppChatController* chats = session ? session->xmppChatController() : nullptr;
    auto* conversations = new Zelcor::Models::GroupMessagingModel(session ? session->commsDatabase() : nullptr,
        contacts.data(), session ? session->searchController() : nullptr, chats ? chats->getOwnJid() : QString(), this);
    // The account's rooms follow the conversations; the list is asked for again as the tab opens.
    auto* groupChats = new QConcatenateTablesProxyModel(this);
    groupChats->addSourceModel(conversations);
    if (Zelcor::Models::ChatRoomsModel* rooms = chats ? chats->getChatRoomsModel() : nullptr) {
        groupChats->addSourceModel(new Zelcor::Models::GroupChatRoomsModel(rooms, this));
        rooms->fetch();
    }
    // The filter sits on top of the joined list, so one pattern narrows conversations and rooms
    // together.
    m_GroupMessagingsFilter = new Zelcor::Models::GroupMessagingsFilter(m_ContactSelectionModel, groupChats, this);
    m_GroupChatsGroup = new Zelcor::Contacts::GroupImpl(GroupChatsGroupId, sessionConfig());
    m_GroupChatsGroup->setModel(m_GroupMessagingsFilter);
    m_GroupChatsGroup->setQValue(-10);
    // The search groups own the group from here on; the mode decides whether it shows.
    m_SearchGroups->addGroup(Zelcor::Utils::SharedPointer<Zelcor::Contacts::IGroup>(m_GroupChatsGroup));
}

void CreationUiData::addSearchModelsToPodHandler()
{
    ASSERT_RETURN(m_SearchManager);
    ContactSearchModels::addResultsToPresenceOnDemand(m_SessionManager, m_SearchManager);
}

// Repeating the current text does nothing, so it keeps the selection; any other text clears it.
// The local filter is applied in every mode before the mode is looked at.
void CreationUiData::setSearchText(const QString& text)
{
    if (text == m_SearchText)
        return;
    LOG_INFO << "setting search text to: " << text;
    m_SearchText = text;
    emit searchTextChanged(text);
    ASSERT_RETURN(m_ContactSelectionHandler);
    m_ContactSelectionHandler->clearSelection();
    ASSERT_RETURN(m_SearchFilter);
    m_SearchFilter->setFilterRegExp(typedTextPattern(text));

    const Mode mode = m_CreationUiModes->getSelectedMode();
    // New Group and New Contact stop here: their text filters the stored contacts but never starts
    // the timer.
    if (mode != Models::CreationUiModes::NewChat && mode != Models::CreationUiModes::NewMyRoomInvitation)
        return;
    // Only New Chat shows the group chats; onSelectedModeChanged takes them out of the list for an
    // invitation, so filtering them there would have no visible effect.
    if (mode == Models::CreationUiModes::NewChat && m_GroupMessagingsFilter)
        m_GroupMessagingsFilter->setFilterRegExp(typedTextPattern(text));
    if (!m_SearchTextChangedDelay)
        return;
    // Typing "an" and then "ann" within the interval restarts the timer, and only "ann" is
    // searched. Emptied text does not wait: the pending timer is stopped first, so it cannot fire
    // again, and the manager gets the empty text at once.
    if (!text.isEmpty()) {
        m_SearchTextChangedDelay->start();
    } else {
        m_SearchTextChangedDelay->stop();
        searchTextChangedDelayed();
    }
}

// Reads the member when the pause ends, so the newest text is searched rather than the one that
// started the timer.
void CreationUiData::searchTextChangedDelayed()
{
    ASSERT_RETURN(m_SearchManager);
    m_SearchManager->setSearchText(m_SearchText);
}

// Resets the search for the new mode. The text is cleared directly, not through setSearchText, so
// no directory search starts; the timer is stopped first, or a search due in the old mode would
// still run in the new one.
void CreationUiData::onSelectedModeChanged(Mode mode)
{
    if (m_SearchTextChangedDelay)
        m_SearchTextChangedDelay->stop();
    // The typed text goes, so the field empties and what it filtered shows whole again.
    if (!m_SearchText.isEmpty()) {
        m_SearchText.clear();
        emit searchTextChanged(m_SearchText);
    }
    // A default QRegExp has an empty pattern, which lets every row through.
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
    // Ends running directory searches, then falls through on purpose, since a new group, like an
    // invitation, must not offer existing group chats.
    case Models::CreationUiModes::NewGroup:
        if (m_SearchManager)
            m_SearchManager->cancelAllSearches();
        Q_FALLTHROUGH();
    case Models::CreationUiModes::NewMyRoomInvitation:
        if (m_GroupChatsGroup)
            m_SearchGroups->removeGroup(groupChats);
        break;
    // The list keeps the groups that the previous mode left in it.
    case Models::CreationUiModes::NewContact:
        break;
    }
}

} // namespace Utils
