/*
 * Ties the menu entries of a store, looked up by the ids in a layout, to the actions of an actions
 * provider. Changes of source, actions, groups or language lead to setUpMenuItems, which walks the
 * layout and votes its entries enabled and visible. A full pass first rebuilds m_SelectedContacts
 * from the provider's sources; a groups-only pass reuses that list and touches just the group
 * sub-menus. The source therefore has to be on the provider before a full pass runs. Binding is
 * repeatable: connections and sub-menu rows from an earlier pass are dropped or reused, not added
 * to.
 */
#include "Utils/Menu/Contexts/contact_actions_handler.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/actions/source.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/models/timeline_entry_chat.h"
#include "zelcor/services/xmpp/xmpp_jid_validator.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace Utils {

using MenuBar::ItemType;
using Zelcor::Contacts::IContact;
using ActionIds = MenuBar::ActionId;
using MenuIds = MenuBar::MenuId;

namespace {

// Gives 0 both for an object that is no IContact and for the user's own contact, so a caller
// testing for 0 skips both.
int contactId(const QObject* contact)
{
    const auto* asContact = qobject_cast<const IContact*>(contact);
    return asContact ? asContact->id() : 0;
}

// The hidden widget menu behind a group sub-menu's model: made once, it dies with the model.
QMenu* hiddenMenuOf(Menu::MenuModel* model)
{
    // The menu is remembered in a dynamic property of the model. On the first call the property is
    // unset, the cast yields null and a menu is made below.
    auto* menu = qobject_cast<QMenu*>(model->property("QMenu").value<QObject*>());
    if (menu)
        return menu;
    menu = new QMenu();
    // The menu has no parent that would delete it, so the model's destruction has to.
    CHECKED_CONNECT(model, &QObject::destroyed, menu, &QObject::deleteLater);
    model->setProperty("QMenu", QVariant::fromValue<QObject*>(menu));
    return menu;
}

// The core actions the layout's entries stand for, with those of the entries with special rules.
QList<Zelcor::Actions::Action::Id> boundActionIds(const MenuBarLayout& layout)
{
    // Chat and AddContact are listed up front because the layout names them through the menu-bar
    // actions EPrivateChat and EAddContact, which the type test below does not pick up. The
    // contains() check keeps a layout that also lists Chat as a core action from adding it twice.
    QList<Zelcor::Actions::Action::Id> ids { Zelcor::Actions::Action::Chat, Zelcor::Actions::Action::AddContact };
    for (const MenuBarLayoutItem& item : layout.getFlattenedItems(true)) {
        const auto id = Zelcor::Actions::Action::Id(item.getId());
        if (item.getType() == ItemType::EZelcorAction && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace

// Two ways to get a provider: the store's own, which already has its source, or a new one made
// from the store's factory. Only connections are made here; create() runs the first binding pass.
ContactActionsHandler::ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout, QObject* parent)
    : QObject(parent)
    , m_ActionStore(store)
    , m_Layout(layout)
{
    if (store) {
        m_ContactsManager = store->getContactsManager();
        m_ProvidersFactory = store->getProvidersFactory();
        m_ActionsProvider = store->getActionsProvider();
    }
    if (m_ContactsManager.isNull())
        LOG_ERROR << "!m_ContactsManager.isNull() failed";
    if (!m_ProvidersFactory)
        LOG_ERROR << "m_ProvidersFactory failed";
    if (m_ActionsProvider) {
        // The store's provider keeps its source: only that source's changes are followed.
        if (Zelcor::Actions::Source* source = m_ActionsProvider->getActionSource())
            CHECKED_CONNECT(
                source, &Zelcor::Actions::Source::actionsChanged, this, &ContactActionsHandler::onActionsChanged);
    } else {
        // Without a factory there is nothing to make a provider from. Construction ends here with
        // m_ActionsProvider null, which getSources and connectMenuItem check for.
        ASSERT_RETURN(m_ProvidersFactory);
        m_OwnActionsProvider = m_ProvidersFactory->createActionsProvider(this, true, nullptr);
        m_OwnActionsProvider->setAcceptedActions(boundActionIds(m_Layout), false);
        m_ActionsProvider = m_OwnActionsProvider;
        // A contact that has just been added can change the outcome of the similar-contact test
        // for EAddContact, so it causes a full pass.
        if (!m_ContactsManager.isNull())
            CHECKED_CONNECT(m_ContactsManager.data(), &Zelcor::Contacts::Contacts::contactAdded, this,
                &ContactActionsHandler::onActionsChanged);
    }
    subscribeToLanguageChanges(parent);
}

// Takes the manager and factory from the caller instead of the store and always makes its own
// provider, which is what onSourceChanged requires. A missing argument is logged and its
// connections are left out.
ContactActionsHandler::ContactActionsHandler(MenuActionStore* store, const MenuBarLayout& layout,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
    QObject* parent)
    : QObject(parent)
    , m_ActionStore(store)
    , m_Layout(layout)
    , m_ContactsManager(contactsManager)
    , m_ProvidersFactory(providersFactory)
{
    if (providersFactory) {
        m_OwnActionsProvider = providersFactory->createActionsProvider(this, true, nullptr);
        m_OwnActionsProvider->setAcceptedActions(boundActionIds(m_Layout), false);
        m_ActionsProvider = m_OwnActionsProvider;
    } else {
        LOG_ERROR << "m_ProvidersFactory failed";
    }
    if (!m_ActionsProvider)
        LOG_ERROR << "m_ActionsProvider failed";
    if (contactsManager.isNull()) {
        LOG_ERROR << "contactsMgr failed";
    } else {
        // Group changes need only the group sub-menus redone, so these signals go to the
        // groups-only pass and leave the action bindings alone.
        CHECKED_CONNECT(contactsManager.data(), &Zelcor::Contacts::Contacts::groupAdded, this,
            &ContactActionsHandler::onGroupsModified);
        CHECKED_CONNECT(contactsManager.data(), &Zelcor::Contacts::Contacts::groupRemoved, this,
            &ContactActionsHandler::onGroupsModified);
        CHECKED_CONNECT(contactsManager.data(), &Zelcor::Contacts::Contacts::readOnlyChanged, this,
            &ContactActionsHandler::onGroupsModified);
    }
    if (m_ActionsProvider) {
        // The provider is an item model with the offered actions as rows. A row coming or going
        // means an action may have appeared or vanished, so all entries are bound again.
        CHECKED_CONNECT(m_ActionsProvider.data(), &QAbstractItemModel::rowsInserted, this,
            &ContactActionsHandler::onActionsChanged);
        CHECKED_CONNECT(
            m_ActionsProvider.data(), &QAbstractItemModel::rowsRemoved, this, &ContactActionsHandler::onActionsChanged);
    }
    subscribeToLanguageChanges(parent);
}

// A QWidget passes LanguageChange on to its child objects, so a handler with a widget parent gets
// it in event() anyway. With any other parent, or none, it has to subscribe; subscribing in both
// cases would run the pass twice.
void ContactActionsHandler::subscribeToLanguageChanges(QObject* parent)
{
    if (!parent || !parent->isWidgetType())
        QObjectLanguageChange::Subscribe(this);
}

ContactActionsHandler* ContactActionsHandler::create(
    MenuActionStore* store, const MenuBarLayout& layout, QObject* parent)
{
    auto* handler = new ContactActionsHandler(store, layout, parent);
    if (!store || !store->getActionsProvider())
        LOG_ERROR << "actionStore.getActionsProvider() failed";
    // Outside the constructor because setUpMenuItems is virtual, and a virtual call made during
    // construction would not reach an override.
    handler->setUpMenuItems(false);
    return handler;
}

ContactActionsHandler* ContactActionsHandler::create(MenuActionStore* store, const MenuBarLayout& layout,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsManager, Providers::Factory* providersFactory,
    QObject* source, QObject* parent)
{
    auto* handler = new ContactActionsHandler(store, layout, contactsManager, providersFactory, parent);
    // The first binding pass happens inside this call, once the source is on the provider.
    handler->onSourceChanged(source);
    return handler;
}

// Swaps the source of the handler's own provider and rebinds. A handler working on the store's
// provider has no own one and stops at the assertion.
void ContactActionsHandler::onSourceChanged(QObject* source)
{
    ASSERT_RETURN(m_OwnActionsProvider);
    Zelcor::Actions::Source* current = m_OwnActionsProvider->getActionSource();
    if (source == current)
        return;
    auto* sourceObject = qobject_cast<Zelcor::Actions::Source*>(source);
    // An object that is not an action source is logged and then handled like null: the provider's
    // source is cleared.
    if (source != sourceObject)
        LOG_ERROR << "source == sourceObject failed";
    ASSERT_RETURN(!m_ContactsManager.isNull());
    // The user's own contact is no selection of its own: the entries stay bound to the last real
    // one and keep following it (its source stays connected).
    if (sourceObject && sourceObject == m_ContactsManager->getContact(0).data())
        return;
    // The old source has to be let go before the swap, or its later changes would still set off
    // passes for a selection it no longer belongs to.
    if (current)
        disconnect(current, &Zelcor::Actions::Source::actionsChanged, this, &ContactActionsHandler::onActionsChanged);
    m_OwnActionsProvider->setActionSource(sourceObject);
    if (sourceObject)
        CHECKED_CONNECT(
            sourceObject, &Zelcor::Actions::Source::actionsChanged, this, &ContactActionsHandler::onActionsChanged);
    // Last on purpose: the pass reads contacts and actions through the provider, so it must
    // already hold the new source.
    setUpMenuItems(false);
}

QList<Zelcor::Actions::Source*> ContactActionsHandler::getSources() const
{
    ASSERT_RETURN_VALUE(m_ActionsProvider, QList<Zelcor::Actions::Source*>());
    Zelcor::Actions::Source* source = m_ActionsProvider->getActionSource();
    // A composite is opened up into its members, so a selection of three contacts gives three
    // sources, while a plain source gives a list of one.
    if (auto* composite = qobject_cast<Zelcor::Actions::ContactSourceComposite*>(source))
        return composite->getSources();
    if (source)
        return { source };
    return {};
}

// Works out the contacts by the source's runtime type. An object of none of these types gives an
// empty list with type EContacts.
ContactActionsHandler::ContactContext ContactActionsHandler::getContext(QObject* source)
{
    ContactContext context;
    if (auto* contact = qobject_cast<IContact*>(source)) {
        context.contacts.append(contact);
    } else if (auto* participant = qobject_cast<Zelcor::Data::CommsSessionParticipant*>(source)) {
        context.contacts.append(participant->getContact());
    } else if (auto* chat = qobject_cast<Zelcor::Models::TimelineEntryChat*>(source)) {
        // The people of a chat: its members' stored contacts, the user's own left out.
        context.type = EChatParticipants;
        for (const Zelcor::Utils::SharedPointer<IContact>& contact : chat->getContacts()) {
            ASSERT_CONTINUE(!contact.isNull());
            if (contact->id() != 0)
                context.contacts.append(contact.data());
        }
    } else if (auto* entry = qobject_cast<Zelcor::Models::TimelineEntry*>(source)) {
        if (IContact* contact = entry->getContact().data())
            context.contacts.append(contact);
        using Validator = Zelcor::Services::Xmpp::XmppJidValidator;
        // The room test comes first, so an address matching both parts counts as ERoom. With
        // neither match the entry stays EContacts, like a plain contact.
        if (!Validator::getRoomJidPart(entry->address(), Validator::Room).isEmpty())
            context.type = ERoom;
        else if (!Validator::getRoomJidPart(entry->address(), Validator::GroupChat).isEmpty())
            context.type = EGroupChat;
    }
    return context;
}

bool ContactActionsHandler::handleContext(const ContactContext& context)
{
    if (context.contacts.isEmpty())
        return false;
    // A single contact that is already watched needs no work.
    if (context.contacts.size() == 1 && m_SelectedContacts.contains(context.contacts.first()))
        return false;
    for (QObject* contact : context.contacts) {
        ASSERT_CONTINUE(contact);
        // Leaves out the user's own contact, so it does not count in the size checks on
        // m_SelectedContacts.
        if (contactId(contact) == 0)
            continue;
        if (m_SelectedContacts.contains(contact))
            continue;
        m_SelectedContacts.append(contact);
        // The list holds raw pointers, so each contact must report its end. The connections are
        // unique because a contact that stays selected comes through here again on every full
        // pass.
        UNIQUE_CONNECT(contact, &QObject::destroyed, this, &ContactActionsHandler::onContactDestroyed);
        // A contact announces its new group memberships as a modification.
        if (auto* asContact = qobject_cast<IContact*>(contact))
            UNIQUE_CONNECT(asContact, &IContact::modified, this, &ContactActionsHandler::onGroupsModified);
    }
    return true;
}

// An empty selection is false, not trivially true, so entries that need stored contacts stay
// hidden when nothing is selected.
bool ContactActionsHandler::hasOnlyListContacts() const
{
    if (m_SelectedContacts.isEmpty())
        return false;
    for (QObject* object : m_SelectedContacts) {
        const auto* contact = qobject_cast<const IContact*>(object);
        if (!contact || contact->isTemporary() || contact->isSearchResult() || contact->id() == 0)
            return false;
    }
    return true;
}

// With no sources at all this is true, which is why callers pair it with hasOnlyListContacts. The
// type matters on its own: a room entry may have a stored contact and would pass the contact test
// alone.
bool ContactActionsHandler::hasOnlyContactSources() const
{
    for (Zelcor::Actions::Source* source : getSources()) {
        if (getContext(source).type != EContacts)
            return false;
    }
    return true;
}

// Rebuilds the watched list and stops watching the contacts that dropped out. With A and B watched
// and sources now giving B and C, old shrinks to A, the list becomes B and C, and only A is
// disconnected.
void ContactActionsHandler::refreshSelectedContacts()
{
    QList<QObject*> old = m_SelectedContacts;
    m_SelectedContacts.clear();
    for (Zelcor::Actions::Source* source : getSources()) {
        const ContactContext context = getContext(source);
        for (QObject* contact : context.contacts)
            old.removeAll(contact);
        handleContext(context);
    }
    for (QObject* contact : old) {
        if (contact)
            QObject::disconnect(contact, nullptr, this, nullptr);
    }
}

// Votes under this handler as sender, apart from the vote connectMenuItem casts under the action.
// A null entry, for an id the store has no item for, is ignored.
void ContactActionsHandler::voteItem(Menu::MenuItem* menuItem, bool connected)
{
    if (!menuItem)
        return;
    AggregationEnabler* aggregator = menuItem->getAggregator();
    ASSERT_RETURN(aggregator);
    aggregator->setEnabledBySender(connected, this);
    aggregator->setVisibleBySender(connected, this);
}

// Handles the menu-bar actions whose state depends on the selection; the result becomes both the
// enabled and the visible vote.
void ContactActionsHandler::voteMenuBarAction(int id)
{
    Menu::MenuItem* menuItem = nullptr;
    bool connected = false;
    switch (id) {
    case ActionIds::EDeleteContacts:
        menuItem = m_ActionStore->menuItem(id);
        // Meant for multiple selection: one contact fails 1 >= 2 and the entry stays hidden, while
        // two stored contacts from plain contact sources show it.
        connected = m_SelectedContacts.size() >= 2 && hasOnlyListContacts() && hasOnlyContactSources();
        break;
    case ActionIds::EAddContact: {
        ASSERT_RETURN_LOGGING(
            !m_ContactsManager.isNull(), "m_ContactsManager.Ptr() failed. continue with failed assertion");
        menuItem = m_ActionStore->menuItem(id);
        const auto* contact
            = m_SelectedContacts.size() == 1 ? qobject_cast<const IContact*>(m_SelectedContacts.first()) : nullptr;
        // Offered for exactly one contact that has no similar one in the list. The binding comes
        // last in the condition, so the entry is connected only if the other tests hold.
        connected = contact && m_ContactsManager->getSimilarContact(contact, false).isNull()
            && connectMenuItem(menuItem, Zelcor::Actions::Action::AddContact);
        break;
    }
    case ActionIds::EPrivateChat:
        menuItem = m_ActionStore->menuItem(id);
        connected = menuItem && connectMenuItem(menuItem, Zelcor::Actions::Action::Chat);
        break;
    default:
        // The other menu-bar actions of a window (profile, participants) are voted on by their own
        // handlers; they are logged and left to them.
        LOG_ERROR << "Unhandled id: " << id;
        return;
    }
    voteItem(menuItem, connected);
}

// Walks the layout once. With groupsOnly set, core and menu-bar actions are skipped and the
// contacts are not collected again, so the group menus use the list from the last full pass.
void ContactActionsHandler::setUpMenuItems(bool groupsOnly)
{
    ASSERT_RETURN(m_ActionStore);
    if (!groupsOnly)
        refreshSelectedContacts();
    Menu::MenuItem* addItem = nullptr;
    Menu::MenuItem* removeItem = nullptr;
    for (const MenuBarLayoutItem& item : m_Layout.getFlattenedItems(true)) {
        switch (item.getType()) {
        case ItemType::EZelcorAction: {
            if (groupsOnly)
                break;
            Menu::MenuItem* menuItem = m_ActionStore->menuItem(item.getId());
            voteItem(menuItem, menuItem && connectMenuItem(menuItem, Zelcor::Actions::Action::Id(item.getId())));
            break;
        }
        case ItemType::EMenuBarAction:
            if (!groupsOnly)
                voteMenuBarAction(item.getId());
            break;
        case ItemType::EMenu: {
            const bool hasContacts = hasOnlyListContacts() && hasOnlyContactSources();
            Menu::MenuItem* menuItem = m_ActionStore->menuItem(item.getId());
            if (!menuItem)
                break;
            // With bindings refused, a group menu is voted disabled and its visibility vote is
            // left as it was.
            menuItem->getAggregator()->setEnabledBySender(m_ActionsEnabled, this);
            if (!m_ActionsEnabled)
                break;
            menuItem->getAggregator()->setVisibleBySender(hasContacts, this);
            if (!hasContacts)
                break;
            if (item.getId() == MenuIds::EAddToGroup) {
                addItem = menuItem;
            } else if (item.getId() == MenuIds::ERemoveFromGroup) {
                removeItem = menuItem;
            } else {
                LOG_ERROR << "invalid id: " << item.getId();
                LOG_ERROR << "false failed";
            }
            break;
        }
        default:
            LOG_ERROR << "invalid type: " << int(item.getType());
            LOG_ERROR << "false failed";
            break;
        }
    }
    ASSERT_RETURN(!m_ContactsManager.isNull());
    ASSERT_RETURN(m_ProvidersFactory);
    // Both menus are filled by one shared call, so a layout or store with only one of them gets no
    // refill.
    if (addItem && removeItem)
        refillGroupMenus(addItem, removeItem);
}

// Group entries are produced as QActions in hidden widget menus, and adapters then link those
// menus to the models. Both sides are emptied first, or each pass would add the groups again.
void ContactActionsHandler::refillGroupMenus(Menu::MenuItem* addItem, Menu::MenuItem* removeItem)
{
    Menu::MenuModel* addModel = addItem->getCreateMenuModel(false);
    Menu::MenuModel* removeModel = removeItem->getCreateMenuModel(false);
    addModel->clear();
    removeModel->clear();
    QMenu* addMenu = hiddenMenuOf(addModel);
    QMenu* removeMenu = hiddenMenuOf(removeModel);
    for (QMenu* menu : { removeMenu, addMenu }) {
        // QMenu::clear() deletes only actions the menu itself owns, so actions with another owner
        // are scheduled for deletion here. The list from actions() is a copy and stays valid
        // meanwhile.
        for (QAction* action : menu->actions())
            action->deleteLater();
        menu->clear();
    }
    QList<IContact*> contacts;
    for (QObject* contact : m_SelectedContacts) {
        if (auto* asContact = qobject_cast<IContact*>(contact))
            contacts.append(asContact);
    }
    MenuHandler::populateAddRemoveGroupMenus(m_ContactsManager, m_ProvidersFactory, contacts, addMenu, removeMenu);
    // Created after the menus are filled, so each adapter starts from the complete set of actions.
    new Menu::MenuItemAdapter(addModel, addMenu);
    new Menu::MenuItemAdapter(removeModel, removeMenu);
}

// Returns whether the entry is now bound; callers use the result as their vote.
bool ContactActionsHandler::connectMenuItem(Menu::MenuItem* menuItem, Zelcor::Actions::Action::Id id)
{
    ASSERT_RETURN_VALUE(menuItem, false);
    ASSERT_RETURN_VALUE(m_ActionsProvider, false);
    Zelcor::Actions::Action* action = m_ActionsProvider->getActionById(id);
    if (!action)
        return false;
    // Removes what an earlier pass connected between the two. Without this, an entry set up twice
    // would trigger its action twice on one click. It comes before the m_ActionsEnabled test so
    // that refusing bindings also cuts existing ones.
    disconnect(menuItem, nullptr, action, nullptr);
    disconnect(action, nullptr, menuItem, nullptr);
    AggregationEnabler* aggregator = menuItem->getAggregator();
    if (aggregator)
        disconnect(action, nullptr, aggregator, nullptr);
    if (!m_ActionsEnabled)
        return false;
    // Queued, so the action runs from the event loop after the menu's own handling has returned.
    // With action as the context object, Qt drops the connection when it is destroyed, so the
    // captured pointer is not used afterwards.
    CHECKED_CONNECT(
        menuItem, &Menu::MenuItem::triggered, action, [action]() { action->trigger(); }, Qt::QueuedConnection);
    if (aggregator) {
        // The signal reports only later changes, so the present state has to be set by hand.
        aggregator->setEnabledBySender(action->isEnabled(), action);
        CHECKED_CONNECT(action, &Zelcor::Actions::Action::enabled, aggregator, &AggregationEnabler::setEnabled);
    }
    fillSubActions(menuItem, action);
    return true;
}

// Keeps one sub-menu row per choice of the action, in the same order. Existing rows are reused by
// index: going from three numbers to two rewrites rows 0 and 1 and removes row 2.
void ContactActionsHandler::fillSubActions(Menu::MenuItem* menuItem, Zelcor::Actions::Action* action)
{
    const QList<Zelcor::Actions::ActionData> subActions = action->getActionData().getSubActions();
    const QList<Zelcor::Actions::Source*> sources = getSources();
    // Choices belong to one contact, so with several sources, or none, the entry loses its
    // sub-menu and acts directly.
    if (sources.size() != 1 || subActions.isEmpty()) {
        menuItem->setMenuModel(nullptr);
        return;
    }
    Menu::MenuModel* model = menuItem->getCreateMenuModel(false);
    const ContactContext context = getContext(sources.first());
    const auto* contact
        = context.contacts.isEmpty() ? nullptr : qobject_cast<const IContact*>(context.contacts.first());
    for (int i = 0; i < subActions.size(); ++i) {
        Menu::MenuItem* entry = model->getItemAt(i);
        const bool isNew = !entry;
        if (isNew)
            entry = model->createMenuItem(QString());
        // A reused row still has the connection from the last pass and would otherwise run its
        // choice twice.
        disconnect(entry, nullptr, action, nullptr);
        // The entry runs the choice of its index as the action offers it when triggered.
        CHECKED_CONNECT(
            entry, &Menu::MenuItem::triggered, action,
            [action, i]() {
                const QList<Zelcor::Actions::ActionData> choices = action->getActionData().getSubActions();
                // The choices may have shrunk since the row was made: with i = 2 and two choices
                // left, nothing is triggered.
                if (i < choices.size())
                    action->trigger(choices.at(i));
            },
            Qt::QueuedConnection);
        // Only the first row takes over the parent's shortcut; the others are cleared, since one
        // key sequence on several rows would be ambiguous.
        entry->setShortcut(i == 0 ? menuItem->getShortcut(true) : QKeySequence());
        entry->setText(ActionsHelper::getPhoneTypeText(subActions.at(i), contact, true));
        entry->setProperty("SUBMENU_ACTION", i);
        if (isNew)
            model->addMenuItem(entry, -1);
    }
    // Surplus rows go from the end, so the indexes of the rows just filled do not shift.
    while (model->rowCount() > subActions.size())
        model->removeMenuItem(model->rowCount() - 1);
}

void ContactActionsHandler::onActionsChanged()
{
    setUpMenuItems(false);
}

void ContactActionsHandler::onGroupsModified()
{
    setUpMenuItems(true);
}

// By the time destroyed is emitted the object is no longer an IContact, so the pointer is only
// compared, not cast or read. Dropping it keeps later passes from using a dead contact.
void ContactActionsHandler::onContactDestroyed(QObject* contact)
{
    m_SelectedContacts.removeAll(contact);
}

bool ContactActionsHandler::event(QEvent* event)
{
    // Number labels are set as finished text in fillSubActions, so a new language takes a full
    // pass to replace them. The event still goes on to the base class.
    if (event->type() == QEvent::LanguageChange)
        setUpMenuItems(false);
    return QObject::event(event);
}

} // namespace Utils
