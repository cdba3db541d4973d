/*
 * Builds the chain of models behind a creation page and records what is asked of it. Contacts pass
 * through a text filter, are joined with a hand-filled list of group chats, and reach the page
 * through one selection handler that also carries the selection. Writing the search text changes
 * the contact filter alone, while added chats and rooms go straight into the joined list. A
 * separate small list model offers the creation modes and keeps the selected one.
 */
#include "creation_ui_fixture.h"

#include "Providers/profile_picture_helper.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/group_chat_entry.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QRegExp>

namespace Fixture {

namespace Roles = Zelcor::Models::Roles;

CreationModes::CreationModes(const QList<int>& modes, int selected, QObject* parent)
    : QAbstractListModel(parent)
    , m_Modes(modes)
    , m_Selected(selected)
{ }

int CreationModes::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : m_Modes.size();
}

QVariant CreationModes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_Modes.size())
        return QVariant();
    static const QStringList pictures = { "new_chat", "new_contact", "new_group", "new_myroom_invite" };
    static const QStringList names = { "New Chat", "New Contact", "New Group", "New My Room Invitation" };
    // The mode, not the row, indexes the two lists, so they must stay in the order of the enum.
    // With modes {0, 3}, row 1 gives mode 3 and so "new_myroom_invite". A mode outside 0 to 3
    // would run past both lists.
    const int mode = m_Modes.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return mode;
    case Qt::DecorationRole:
        return QStringLiteral("windows/MainWindow/") + pictures.at(mode);
    case Qt::ToolTipRole:
        return names.at(mode);
    default:
        return QVariant();
    }
}

void CreationModes::setSelectedMode(int mode)
{
    // Writing the mode already selected emits nothing, so a two-way binding settles. The value is
    // not checked against the offered modes.
    if (mode == m_Selected)
        return;
    m_Selected = mode;
    emit selectedModeChanged(mode);
}

// Each model needs the one before it, so the order of construction matters. All are children of
// the fixture, which frees them.
CreationUiFixture::CreationUiFixture(Zelcor::Sessions::SessionManagerBase* session, int mode)
{
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = session->contactsManager();
    m_Modes = new CreationModes({ CreationModes::NewChat, CreationModes::NewContact, CreationModes::NewGroup,
                                    CreationModes::NewMyRoomInvitation },
        mode, this);
    m_Recipients = new Zelcor::Models::ContactSelectionModel(contacts.data(), this);
    m_Filter
        = new Zelcor::Models::SearchFilter(contacts->getModel(Zelcor::Contacts::Contacts::SearchModel), true, this);
    m_GroupChats = new QStandardItemModel(this);
    // Its rows are named as contact rows are, so that role 0 stays "name" in the joined results.
    m_GroupChats->setItemRoleNames(Zelcor::Models::ContactListModel::contactRoleNames());
    m_Groups = new Zelcor::Models::SearchGroups(nullptr, this);
    m_Groups->addSearchModel(m_Filter)->setName(QStringLiteral("My Contacts"));
    m_Groups->addSearchModel(m_GroupChats)->setName(QStringLiteral("Group Chats"));
    m_Results = new Zelcor::Models::SelectionHandler(m_Groups, Zelcor::Models::ItemTypes::Contact, this);
    m_ResultSelection = new QItemSelectionModel(m_Results, this);
    m_SelectionHandler = new Utils::ContactSelectionHandler(m_Results, m_ResultSelection, contacts, this);
    // The selection model needs m_Results to exist first, so the handler gets it only afterwards.
    m_Results->setSelectionModel(m_ResultSelection);
    m_Pictures = new Providers::ProfilePictureHelper(session, this);
}

CreationUiFixture::~CreationUiFixture() = default;

QObject* CreationUiFixture::contactModel() const
{
    return m_Results;
}

QObject* CreationUiFixture::contactSelectionModel() const
{
    return m_Recipients;
}

QObject* CreationUiFixture::selectionHandler() const
{
    return m_SelectionHandler;
}

QObject* CreationUiFixture::profilePictureHelper() const
{
    return m_Pictures;
}

void CreationUiFixture::setSearchText(const QString& text)
{
    if (text == m_SearchText)
        return;
    m_SearchText = text;
    // A repeated text returns above and is not recorded: "al", "al", "ali" leaves two entries.
    searchesAsked.append(text);
    // FixedString takes the text literally, so a typed "." matches only a dot.
    m_Filter->setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::FixedString));
    emit searchTextChanged(text);
}

void CreationUiFixture::addGroupChat(const QStringList& names, const QStringList& jids)
{
    auto* item = new QStandardItem(names.join(QStringLiteral(", ")));
    item->setData(Zelcor::Models::ItemTypes::GroupMessaging, Roles::ItemType);
    // The row holds just a pointer to the entry, so the fixture owns the entry and keeps it alive.
    auto* entry = new Zelcor::Models::GroupChatEntry(this);
    entry->setParticipants(names, jids);
    item->setData(QVariant::fromValue<QObject*>(entry), Roles::Contact);
    // Appended last, so that whoever hears of the new row finds its roles already set.
    m_GroupChats->appendRow(item);
}

void CreationUiFixture::addRoom(const QString& roomJid, const QString& name)
{
    auto* item = new QStandardItem(name);
    // Rooms share the item type of group chats; what sets them apart is the entry, filled by
    // setRoom instead of setParticipants.
    item->setData(Zelcor::Models::ItemTypes::GroupMessaging, Roles::ItemType);
    auto* entry = new Zelcor::Models::GroupChatEntry(this);
    entry->setRoom(roomJid, name);
    item->setData(QVariant::fromValue<QObject*>(entry), Roles::Contact);
    m_GroupChats->appendRow(item);
}

} // namespace Fixture
