/*
 * Mirrors the rows of a participant model as entries of a menu, one sub-menu per participant. The
 * central state is m_Stores, a list parallel to the model's rows in which a null slot stands for a
 * row without an entry; the two maps lead from a store to its menu entry and its contact handler.
 * Row signals arrive at onRowsInserted, onRowsRemoved and onModelReset, which add, move or remove
 * slots and change the menu in the same step. Menu rows are looked up from neighbouring entries,
 * because a slot's position need not equal its row in the menu. A store may also end on its own,
 * which onStoreDestroyed handles.
 */
#include "Utils/Menu/Contexts/comms_participants_handler.h"

#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Contexts/contact_actions_handler.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/property_notifier_11.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/utils/property_notifier.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QWidget>

namespace Utils {

using Zelcor::Data::CommsSessionParticipant;

namespace {
// Entry titles longer than this are shortened.
constexpr int TitleLimit = 60;
} // namespace

CommsParticipantsHandler::CommsParticipantsHandler(Menu::MenuModel* menu, QAbstractItemModel* model,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
    Actions::ParticipantMenuActions* participantMenuActions, Zelcor::Controllers::CommunicationSession* session,
    QObject* parent)
    : QObject(parent)
    , m_Layout(MenuBar::WindowContext::ECommsWindow, MenuBar::MenuId::ECommsParticipant, MenuBar::Context::EInvalid)
    , m_Menu(menu)
    , m_Model(model)
    , m_Contacts(contactsManager)
    , m_ProvidersFactory(providersFactory)
    , m_ParticipantMenuActions(participantMenuActions)
    , m_Session(session)
{
    // addItem fills a participant's sub-menu from the first sub-item, so with any other layout the
    // object stays unconnected and makes no entries.
    ASSERT_RETURN(m_Layout.getSubItems().count() == 1);
    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    MenuBarLayoutFilter::filter(application ? application->getConfig() : nullptr, m_Layout);
    // A missing session is logged but not fatal: entries are still made, without the group vote of
    // setTextAndVisibility.
    if (!m_Session)
        LOG_ERROR << "m_Session failed";
    ASSERT_RETURN(m_Model && m_Menu);
    CHECKED_CONNECT(m_Model, &QAbstractItemModel::rowsInserted, this, &CommsParticipantsHandler::onRowsInserted);
    // This signal comes before the model drops the rows, so the numbers it carries still match the
    // positions in m_Stores.
    CHECKED_CONNECT(m_Model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CommsParticipantsHandler::onRowsRemoved);
    CHECKED_CONNECT(m_Model, &QAbstractItemModel::modelReset, this, &CommsParticipantsHandler::onModelReset);
    CHECKED_CONNECT(m_Model, &QAbstractItemModel::layoutChanged, this, &CommsParticipantsHandler::onModelReset);
    // Rows that exist already take the same path as later ones. An empty model gives the range 0
    // to -1, and the loop does not run.
    onRowsInserted(QModelIndex(), 0, m_Model->rowCount() - 1);
    if (!qobject_cast<QWidget*>(parent))
        QObjectLanguageChange::Subscribe(this);
}

CommsParticipantsHandler::~CommsParticipantsHandler()
{
    // Each deletion reaches onStoreDestroyed, which shortens the list.
    while (!m_Stores.isEmpty()) {
        // The store leaves the list and the maps before it is deleted, so onStoreDestroyed finds
        // no slot for it and leaves the menu alone. Null slots pass through as well, as deleting
        // null does nothing.
        MenuActionStore* store = m_Stores.takeLast();
        m_StoreToMenu.remove(store);
        m_Handlers.remove(store);
        delete store;
    }
}

bool CommsParticipantsHandler::event(QEvent* event)
{
    // The titles are written by one functor per entry, so the event is passed on as a signal that
    // they are connected to.
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    return QObject::event(event);
}

Menu::MenuItem* CommsParticipantsHandler::entryAt(int position) const
{
    // A position out of range and an empty slot both end as a null key, which is never inserted in
    // the map, so both give null.
    return m_StoreToMenu.value(m_Stores.value(position));
}

int CommsParticipantsHandler::menuRowOf(int position) const
{
    const Menu::MenuItem* entry = entryAt(position);
    return entry && m_Menu ? m_Menu->indexOf(const_cast<Menu::MenuItem*>(entry)) : -1;
}

// Finds the menu row for the entry at `position`: just behind the nearest earlier entry, else in
// the place of the nearest later one, else -1 when there is no neighbour. Empty slots are passed
// over. Example: the menu holds a foreign entry at row 0 and A, B, C at rows 1 to 3, and A moves
// to the last position. C is the nearest earlier entry at row 3, which becomes 2 once A is out, so
// the result is 3.
int CommsParticipantsHandler::targetRowFor(int position, const Menu::MenuItem* entry) const
{
    const int own = entry && m_Menu ? m_Menu->indexOf(const_cast<Menu::MenuItem*>(entry)) : -1;
    // The row an entry takes once `entry` is out of the list.
    const auto without = [own](int row) { return own >= 0 && own < row ? row - 1 : row; };
    for (int before = position - 1; before >= 0; --before) {
        const int row = menuRowOf(before);
        if (row >= 0 && entryAt(before) != entry)
            return without(row) + 1;
    }
    for (int after = position; after < m_Stores.size(); ++after) {
        const int row = menuRowOf(after);
        if (row >= 0 && entryAt(after) != entry)
            return without(row);
    }
    return -1;
}

void CommsParticipantsHandler::onRowsInserted(const QModelIndex& parent, int start, int end)
{
    // The list is flat: rows below another item have no slot.
    if (!m_Model || parent.isValid())
        return;
    for (int row = start; row <= end; ++row) {
        auto* participant = qobject_cast<CommsSessionParticipant*>(
            m_Model->index(row, 0).data(ParticipantObjectRole).value<QObject*>());
        // A participant that already has an entry is moved to the row instead of getting a second
        // entry.
        if (participant && moveItemWithId(participant->getId(), row))
            continue;
        if (participant) {
            addItem(participant, row);
            continue;
        }
        // A row without a participant keeps its slot, so that the later rows stay in step.
        m_Stores.insert(qMin(row, m_Stores.size()), nullptr);
    }
}

bool CommsParticipantsHandler::moveItemWithId(int id, int toIndex)
{
    for (int position = 0; position < m_Stores.size(); ++position) {
        Menu::MenuItem* entry = entryAt(position);
        // The id kept on the entry at its creation is compared, so the search does not touch the
        // participant object. Empty slots never match.
        if (!entry || entry->property("participantId").toInt() != id)
            continue;
        // True is returned even here, because the entry exists and the caller would otherwise add
        // a duplicate.
        ASSERT_RETURN_LOGGING(toIndex >= 0 && toIndex < m_Stores.size(),
            "toIndex >= 0 && toIndex < m_Stores.size() failed. break with failed assertion", true);
        if (toIndex != position) {
            LOG_INFO << "move from: " << position << " to: " << toIndex;
            // The list is reordered first, since targetRowFor takes the neighbours from the new
            // order.
            m_Stores.move(position, toIndex);
            const int row = targetRowFor(toIndex, entry);
            if (row >= 0 && m_Menu)
                m_Menu->moveItem(entry, row);
        }
        return true;
    }
    return false;
}

void CommsParticipantsHandler::addItem(CommsSessionParticipant* participant, int index)
{
    // An index beyond the end becomes an append, so the insertions below stay in range.
    index = qBound(0, index, m_Stores.size());
    Zelcor::Contacts::IContact* contact = participant->getContact();
    if (!contact || !m_ProvidersFactory || !m_Menu) {
        // No entry, but the row keeps its slot.
        LOG_ERROR << "contact failed. Returning from failed assertion";
        m_Stores.insert(index, nullptr);
        return;
    }
    Zelcor::Actions::Provider* provider = m_ProvidersFactory->createActionsProvider(participant, true, nullptr);
    if (provider)
        provider->setActionSource(participant);
    auto* store = new MenuActionStore(provider, m_ParticipantMenuActions, m_Session, nullptr, participant);
    // A store can end in two ways: together with its participant, or deleted by this class. The
    // signal is there for the first, as the second takes the store out of the list beforehand.
    CHECKED_CONNECT(store, &QObject::destroyed, this, &CommsParticipantsHandler::onStoreDestroyed);
    ContactActionsHandler* handler
        = ContactActionsHandler::create(store, m_Layout, m_Contacts, m_ProvidersFactory, participant, store);
    // The entry is created without text and joins the menu in the last line, when its title,
    // sub-menu and votes are in place.
    Menu::MenuItem* entry = m_Menu->createMenuItem(QString());
    entry->setProperty("participantId", participant->getId());
    if (contact->id() != 0) {
        store->populateMenu(entry, m_Layout.getSubItems().first());
        if (handler)
            handler->setUpMenuItems(false);
        setTextAndVisibility(entry, participant);
    } else {
        // The user's own contact gets no sub-menu and stays hidden.
        entry->getAggregator()->setVisibleBySender(false, this);
    }
    m_Stores.insert(index, store);
    m_StoreToMenu.insert(store, entry);
    m_Handlers.insert(store, handler);
    LOG_INFO << "index: " << index;
    // Example: a foreign entry at row 0, A at row 1 and C at row 2. B inserted at position 1 finds
    // A before it and goes to row 2, which pushes C to row 3.
    m_Menu->addMenuItem(entry, targetRowFor(index, entry));
}

void CommsParticipantsHandler::setTextAndVisibility(Menu::MenuItem* menuItem, CommsSessionParticipant* participant)
{
    Zelcor::Contacts::IContact* contact = participant->getContact();
    ASSERT_RETURN(contact);
    const QPointer<Zelcor::Contacts::IContact> guarded(contact);
    const QPointer<Menu::MenuItem> item(menuItem);
    // The functor is a child of the entry, so its connections end with the entry. The guarded
    // pointers cover a contact that goes first.
    auto* title = new Functor(
        [guarded, item]() {
            if (!guarded || !item)
                return;
            // The name is shortened before "&" is doubled, so the doubling does not count towards
            // the limit and a cut cannot split a pair: "A & B" becomes "A && B".
            const QString name = guarded->displayName().isEmpty() ? tr("Unknown") : guarded->displayName();
            // A name from outside: "&" is no mnemonic.
            item->setText(MenuBarHandler::limitTextLength(name, TitleLimit, 0).replace(QLatin1Char('&'), "&&"));
        },
        menuItem);
    CHECKED_CONNECT(contact, &Zelcor::Contacts::IContact::nameChanged, title, &Functor::exec);
    CHECKED_CONNECT(this, &CommsParticipantsHandler::languageChanged, title, &Functor::exec);
    title->exec();
    // The title is already set and connected here, so without a session just the group vote is
    // left out.
    ASSERT_RETURN(m_Session);
    auto* isGroup = new Zelcor::Utils::PropertyNotifier(m_Session, "isGroup", QMetaType::Bool, menuItem);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    CHECKED_CONNECT(isGroup,
        static_cast<void (Zelcor::Utils::PropertyNotifier::*)(bool)>(&Zelcor::Utils::PropertyNotifier::changed),
        aggregator, &AggregationEnabler::setVisible);
    // The notifier signals changes only, so the current value is voted once by hand under the same
    // sender. A participant's entry thus follows whether the session is a group.
    aggregator->setVisibleBySender(isGroup->getAsBool(), isGroup);
}

void CommsParticipantsHandler::onRowsRemoved(const QModelIndex& parent, int start, int end)
{
    if (parent.isValid())
        return;
    // Rows are removed from the end so that the numbers still to come stay valid. For rows 1 to 3,
    // taking 1 first would shift the old row 3 to position 2, and the next step would remove it in
    // place of the old row 2.
    for (int row = end; row >= start; --row) {
        LOG_INFO << "index: " << row;
        if (row < 0 || row >= m_Stores.size()) {
            LOG_ERROR << "store failed. continue with failed assertion";
            continue;
        }
        removeSlot(row);
    }
}

void CommsParticipantsHandler::removeSlot(int position)
{
    // The slot and both map records go before the store is deleted; otherwise its destroyed signal
    // would find the slot again while this removal is under way.
    MenuActionStore* store = m_Stores.takeAt(position);
    if (!store)
        return;
    Menu::MenuItem* entry = m_StoreToMenu.take(store);
    m_Handlers.remove(store);
    if (entry && m_Menu)
        m_Menu->removeMenuItem(entry);
    delete store;
}

void CommsParticipantsHandler::onStoreDestroyed(QObject* storeObject)
{
    QObject* gone = storeObject ? storeObject : sender();
    ASSERT_RETURN_LOGGING(gone, "store failed");
    // A store ends with its participant before the row goes: its slot stays empty until then,
    // and its entry leaves the menu at once. The store is only a QObject by now, so it is found
    // by address and never cast back.
    for (int position = 0; position < m_Stores.size(); ++position) {
        MenuActionStore* store = m_Stores.at(position);
        if (!store || store != gone)
            continue;
        // The slot is emptied, not taken out, because the model still has the row. With A, B, C
        // and B destroyed, the list is A, null, C, and the later removal of row 1 takes the null;
        // a shortened list would lose C there.
        m_Stores[position] = nullptr;
        Menu::MenuItem* entry = m_StoreToMenu.take(store);
        m_Handlers.remove(store);
        if (entry && m_Menu)
            m_Menu->removeMenuItem(entry);
    }
}

void CommsParticipantsHandler::onModelReset()
{
    if (!m_Model)
        return;
    // After each step the slots up to and including `row` match the model, and leftovers are
    // pushed towards the end. Example: slots A, B, C and rows now C, A. C moves to position 0,
    // giving C, A, B; A is already at 1.
    const int rows = m_Model->rowCount();
    // Slots of rows gone or without participant are re-made from the rows as they are now.
    for (int row = 0; row < rows; ++row) {
        auto* participant = qobject_cast<CommsSessionParticipant*>(
            m_Model->index(row, 0).data(ParticipantObjectRole).value<QObject*>());
        if (participant && moveItemWithId(participant->getId(), row))
            continue;
        // A row without a participant needs a null slot: one is inserted before a store that sits
        // there, an existing null is kept, and past the end one is appended.
        if (participant)
            addItem(participant, row);
        else if (row < m_Stores.size() && m_Stores.at(row))
            m_Stores.insert(row, nullptr);
        else if (row >= m_Stores.size())
            m_Stores.append(nullptr);
    }
    // What remains behind the last row was not claimed by any row, such as B in the example above,
    // and is removed with its entry.
    while (m_Stores.size() > rows)
        removeSlot(m_Stores.size() - 1);
}

} // namespace Utils
