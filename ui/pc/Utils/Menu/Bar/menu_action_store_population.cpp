// MenuActionStore: what each layout item adds to its menu. Action items are created and wired,
// sub-menus are filled recursively, action groups are filled from the application's menus or by
// the handler that keeps them current, and action contexts stand flat in their menu.

#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Contexts/call_security_handler.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Contexts/comms_actions_handler.h"
#include "Utils/Menu/Contexts/comms_participants_handler.h"
#include "Utils/Menu/Contexts/contact_actions_handler.h"
#include "Utils/Menu/Contexts/current_communications_handler.h"
#include "Utils/Menu/Contexts/executive_handler.h"
#include "Utils/Menu/Contexts/executive_transfer_handler.h"
#include "Utils/Menu/Contexts/groups_handler.h"
#include "Utils/Menu/Contexts/incoming_call_handler.h"
#include "Utils/Menu/Contexts/selection_actions_handler.h"
#include "Utils/Menu/Contexts/transfer_conference_handler.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_item_adapter.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/presence_helper.h"
#include "Utils/property_notifier_11.h"
#include "libqml/components/main_window.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace {

using MenuBar::ActionGroupId;
using MenuBar::Context;
using MenuBar::ItemType;
using MenuBar::MenuId;

// A menu without parent that goes when the model it was made for goes.
QMenu* createMenuOwnedBy(Menu::MenuModel* model)
{
    // QMenu accepts only a widget as its parent, so the model's destroyed signal stands in for
    // ownership. With deleteLater() the menu goes once control is back in the event loop, not in
    // the middle of the model's destruction.
    auto* qMenu = new QMenu;
    CHECKED_CONNECT(model, &QObject::destroyed, qMenu, &QObject::deleteLater);
    return qMenu;
}

// A new entry of the model that mirrors the action, inserted at row (appended for -1).
void addActionEntry(Menu::MenuModel* model, QAction* action, int row)
{
    // The item starts without text. The adapter is attached before the row is inserted, so the
    // entry does not enter the model unconnected to its action.
    Menu::MenuItem* item = model->createMenuItem(QString());
    new Menu::MenuItemAdapter(item, action);
    model->addMenuItem(item, row);
}

// The live-meeting variant's communication windows have a light helper of their own; the other
// windows take the main window's.
void populateCallSettings(QML::MainWindow* mainWindow, CommunicationSessionUiData* commsUiData, Menu::MenuModel* menu)
{
    CallSettingsToolbarHelper* callSettings = nullptr;
    // Each branch requires only its own source: the live-meeting variant does not need a main
    // window, and the other one does not need a communication's UI data.
    if (Zelcor::Setting::Settings::isLiveMeetingVariant()) {
        ASSERT_RETURN_LOGGING(commsUiData, "commsUiData failed. break with failed assertion");
        callSettings = commsUiData->getCallSettingsToolbarHelper();
    } else {
        ASSERT_RETURN_LOGGING(mainWindow, "mainWindow failed. break with failed assertion");
        callSettings = mainWindow->getCallSettingsToolbarHelper();
    }
    ASSERT_RETURN_LOGGING(callSettings, "callSettings failed. break with failed assertion");
    callSettings->populateMenu(menu);
}

} // namespace

// One half of the recursion over nested menus: each sub-item goes to the overload for models,
// which comes back here through populateSubMenu() when it meets a menu inside the menu.
void MenuActionStore::populateMenu(Menu::MenuItem* menuItem, const MenuBarLayoutItem& layoutItem)
{
    ASSERT_RETURN(menuItem);
    ASSERT_RETURN(layoutItem.getType() == MenuBar::ItemType::EMenu);
    Menu::MenuModel* model = menuItem->getCreateMenuModel(false);
    for (const MenuBarLayoutItem& subItem : layoutItem.getSubItems())
        populateMenu(model, subItem);
}

void MenuActionStore::populateMenu(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem)
{
    // Each window builds its menus item by item: a record per item would be hundreds per call.
    ASSERT_RETURN(menu);
    // The type also decides who adds the row. Single actions, texts and separators are added in
    // this switch, while groups, sub-menus and contexts add their own rows in the methods called.
    switch (layoutItem.getType()) {
    case ItemType::EZelcorAction:
    case ItemType::EProviderAction:
    case ItemType::EMenuBarAction:
    case ItemType::ECommsWindowAction:
        if (Menu::MenuItem* item = createMenuItem(layoutItem, menu)) {
            // Wired before it is added, so the entry never stands in the rows without its action.
            connectMenuItem(item);
            menu->addMenuItem(item, -1);
        }
        break;
    case ItemType::EActionGroup:
        populateActionGroup(menu, layoutItem);
        break;
    case ItemType::EMenu:
        populateSubMenu(menu, layoutItem);
        break;
    case ItemType::ELayout:
        populateContext(menu, layoutItem);
        break;
    case ItemType::EText:
        // A text entry is recorded by id but has no action, so the wiring step is left out.
        if (Menu::MenuItem* item = createMenuItem(layoutItem, menu))
            menu->addMenuItem(item, -1);
        break;
    case ItemType::ESeparator:
        // Made directly from the layout item, because a separator needs neither a text nor a
        // record under an id.
        if (Menu::MenuItem* separator = Menu::MenuItem::fromLayoutItem(layoutItem, menu))
            menu->addMenuItem(separator, -1);
        break;
    default:
        LOG_ERROR << "invalid type: " << MenuBar::enumToString(layoutItem.getType());
        LOG_ERROR << "false failed";
        break;
    }
}

void MenuActionStore::populateActionGroup(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem)
{
    switch (layoutItem.getId()) {
    case ActionGroupId::ECallPullAndPark:
        populateCallPullAndPark(menu);
        break;
    case ActionGroupId::EVoiceMailCommsActions:
        populateVoiceMailActions(menu, layoutItem);
        break;
    case ActionGroupId::EContactListStyle:
        populateContactListStyle(menu);
        break;
    case ActionGroupId::ETransferToCommunications:
    case ActionGroupId::EConferenceWithCommunications:
        // One method serves both groups; the flag is true for Transfer and false for Conference.
        populateTransferOrConference(menu, layoutItem.getId() == ActionGroupId::ETransferToCommunications);
        break;
    case ActionGroupId::ECallAsExecutiveAssistant:
    case ActionGroupId::ETransferToExecutive:
        populateExecutives(menu, layoutItem.getId() == ActionGroupId::ETransferToExecutive);
        break;
    case ActionGroupId::ECallSettings:
        // Both sources are passed although either may be null, because the variant decides inside
        // which one is needed.
        populateCallSettings(getMainWindow(), getCommsUiData(), menu);
        break;
    case ActionGroupId::EGroups:
        new GroupsHandler(menu, getContactsManager(), getProvidersFactory(), menu);
        break;
    case ActionGroupId::ECallSecurityLevels:
        populateCallSecurity(menu);
        break;
    case ActionGroupId::ECurrentCommunications:
        populateCurrentCommunications(menu);
        break;
    case ActionGroupId::ECommsParticipants: {
        // One entry per participant, kept in step with the session's sorted participants.
        CommunicationSessionUiData* uiData = getCommsUiData();
        // Without a session manager or a communication's UI data the group stays empty and the
        // rest of the menu is still built. The UI data comes from the store's parent, so this
        // group fills only in a store that belongs to a communication.
        if (!m_SessionMgr) {
            LOG_ERROR << "m_SessionMgr failed. break with failed assertion";
            break;
        }
        if (!uiData) {
            LOG_ERROR << "uiData failed. break with failed assertion";
            break;
        }
        new CommsParticipantsHandler(menu, uiData->getParticipantsSortedNoGroup(), getContactsManager(),
            m_ProvidersFactory, m_ParticipantMenuActions, m_Session, menu);
        break;
    }
    default:
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(layoutItem.getId());
        LOG_ERROR << "false failed";
        break;
    }
}

// Lets the provider fill a scratch QMenu and then sorts its actions into three places. With pull,
// the parked-calls sub-menu, park and a separator, for example, pull goes in front of the Retrieve
// entry, the sub-menu feeds that entry, the trailing separator is dropped and park is appended.
void MenuActionStore::populateCallPullAndPark(Menu::MenuModel* menu)
{
    ASSERT_RETURN_LOGGING(m_MenuActionProvider, "m_MenuActionProvider failed. break with failed assertion");
    QMenu* qMenu = createMenuOwnedBy(menu);
    // As a child of the scratch menu it is deleted together with it.
    auto* subQMenu = new QMenu(qMenu);
    m_MenuActionProvider->getCallPullAndParkMenuItems(qMenu, subQMenu);
    QList<QAction*> qActions = qMenu->actions();
    // The empty Retrieve Parked Call menu the layout puts just before this group.
    Menu::MenuItem* retrieve = menuItem(MenuId::ERetrieveParkedCall);

    if (QAction* pull = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionCallPull)) {
        // Pull is taken out of the list so that the last loop does not add it a second time. If it
        // was not in the list, that is logged and the entry is made all the same.
        if (qActions.removeAll(pull) <= 0)
            LOG_ERROR << "qActions.removeAll( act ) > 0 failed";
        // Inserting at the row of Retrieve puts pull directly above it: with Retrieve in row 3,
        // pull takes row 3 and Retrieve moves to 4. Without a Retrieve entry, pull is appended.
        addActionEntry(menu, pull, retrieve ? menu->indexOf(retrieve) : -1);
    }
    // This is tested once, while the menu is built. An empty sub-menu makes the store itself vote
    // the entry invisible, and no adapter is attached.
    if (subQMenu->actions().isEmpty()) {
        if (retrieve)
            getAggregator(retrieve)->setVisibleBySender(false, this);
    } else {
        // menuAction() is the action by which a QMenu appears inside another. It leaves the list
        // because the Retrieve entry takes its place.
        if (qActions.removeAll(subQMenu->menuAction()) <= 0)
            LOG_ERROR << "qActions.removeAll( subQMenu->menuAction() ) > 0 failed";
        if (retrieve)
            new Menu::MenuItemAdapter(retrieve, subQMenu);
    }
    // Taking actions out can leave a separator at the end with nothing below it. The list is
    // tested for being empty first, since last() needs an element.
    if (!qActions.isEmpty() && qActions.last()->isSeparator())
        qActions.removeLast();
    for (QAction* action : qAsConst(qActions))
        addActionEntry(menu, action, -1);
}

void MenuActionStore::populateContactListStyle(Menu::MenuModel* menu)
{
    ASSERT_RETURN_LOGGING(m_MenuActionProvider, "m_MenuActionProvider failed. break with failed assertion");
    QMenu* qMenu = createMenuOwnedBy(menu);
    m_MenuActionProvider->getSortContactsMenuItems(qMenu, nullptr);
    // The adapter is given the model itself and not one of its items, so the sort entries stand
    // directly in this menu and not one level deeper.
    new Menu::MenuItemAdapter(menu, qMenu);
}

void MenuActionStore::populateVoiceMailActions(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem)
{
    MenuBarLayout layout = contextLayout(layoutItem.getWindowContext(), Context::EVoiceMailCommsActions);
    // The voicemail entries are created by a handler of their own and not by this store, which is
    // why the contact actions below are given that handler and its layout.
    auto* handler = new MenuBarHandler(layout, nullptr, nullptr, menu);
    // Done before the factory is checked: if a check below fails, the entries are still in the
    // menu, only without their contact actions.
    handler->createActions(menu);
    Providers::Factory* factory = getProvidersFactory();
    ASSERT_RETURN_LOGGING(factory, "factory failed. break with failed assertion");
    CommunicationsWindowManager* commsWinMgr = factory->getCommunicationsWindowManager();
    ASSERT_RETURN_LOGGING(commsWinMgr, "commsWinMgr failed. break with failed assertion");
    // The call-back entries act on the voicemail contact, and on the new one when the number
    // becomes known after the menu was built.
    ContactActionsHandler* contactActions = ContactActionsHandler::create(
        handler, layout, getContactsManager(), factory, commsWinMgr->getMenuBarContext(), handler);
    CHECKED_CONNECT(commsWinMgr, &CommunicationsWindowManager::voiceMailContactChanged, contactActions,
        &ContactActionsHandler::onSourceChanged);
}

void MenuActionStore::populateTransferOrConference(Menu::MenuModel* menu, bool transfer)
{
    // The contacts manager is part of the condition because the next statement reads a contact
    // through it.
    ASSERT_RETURN_LOGGING(m_ProvidersFactory && m_SessionMgr && !m_SessionMgr->contactsManager().isNull(),
        "m_ProvidersFactory && m_SessionMgr && !m_SessionMgr->contactsManager().isNull() failed. break "
        "with failed assertion");
    // The contact with index 0 may be absent; the handler then gets an empty JID.
    const Zelcor::Contacts::IContact* own = m_SessionMgr->contactsManager()->getContact(0).data();
    new TransferConferenceHandler(menu, transfer, own ? own->jid() : QString(),
        m_ProvidersFactory->getCommunicationsWindowManager(), m_SessionMgr->commsSessionController(), m_Session, menu);
}

void MenuActionStore::populateCurrentCommunications(Menu::MenuModel* menu)
{
    // Both are guarded pointers that can turn null during the store's life, so they are tested
    // before the calls that go through them.
    ASSERT_RETURN_LOGGING(
        m_ProvidersFactory && m_SessionMgr, "m_ProvidersFactory && m_SessionMgr failed. break with failed assertion");
    new CurrentCommunicationsHandler(
        menu, this, m_ProvidersFactory->getCommunicationsWindowManager(), m_SessionMgr->commsSessionController(), menu);
}

void MenuActionStore::populateCallSecurity(Menu::MenuModel* menu)
{
    ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
    Zelcor::Controllers::SecurityClassificationController* securityClassCtrl
        = m_SessionMgr->securityClassificationController();
    // The levels come from this controller's model, so without the controller the group stays
    // empty.
    ASSERT_RETURN_LOGGING(securityClassCtrl, "securityClassCtrl failed. break with failed assertion");
    new CallSecurityHandler(menu, securityClassCtrl->getCallClassificationsModel(), menu);
    CommunicationSessionUiData* uiData = getCommsUiData();
    CHECKED_CONNECT(
        menu, &Menu::MenuModel::triggered, uiData, &CommunicationSessionUiData::callClassificationsMenuTriggered);
}

void MenuActionStore::populateExecutives(Menu::MenuModel* menu, bool transfer)
{
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = getContactsManager();
    ASSERT_RETURN_LOGGING(
        !contacts.isNull(), (transfer ? "!contactsMgr.isNull()" : "!getContactsManager().isNull()") << " failed");
    QAbstractItemModel* executives = contacts->getModel(Zelcor::Contacts::Contacts::ExecutivesModel);
    // Both lists show the same executives model. The transfer form acts on this store's session
    // and is finished here, while the call-as form also follows a property of the main window and
    // hands the user's choice back to it.
    if (transfer) {
        new ExecutiveTransferHandler(this, executives, contacts, m_Session, menu, menu);
        return;
    }
    QML::MainWindow* mainWindow = getMainWindow();
    auto* notifier
        = new Zelcor::Utils::PropertyNotifier(mainWindow, "executiveCallContact", QMetaType::QObjectStar, menu);
    new ExecutiveHandler(this, executives, notifier, menu, menu);
    CHECKED_CONNECT(menu, &Menu::MenuModel::triggered, mainWindow, &QML::MainWindow::callAsExecutiveMenuTriggered);
}

void MenuActionStore::populateSubMenu(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem)
{
    switch (layoutItem.getId()) {
    case MenuId::EDefaultCallType: {
        const Utils::ApplicationServices* application = Utils::ApplicationServices::current();
        // The entries of this menu come from the provider's QMenu, and the sub-items of the layout
        // are not read.
        Providers::DefaultCallActionProvider* provider
            = application ? application->getDefaultCallActionProvider() : nullptr;
        ASSERT_RETURN_LOGGING(provider, "provider failed. break with failed assertion");
        QMenu* qMenu = provider->getMenu();
        // With no menu to show, no entry is made at all, so an empty sub-menu does not appear.
        if (!qMenu)
            return;
        if (Menu::MenuItem* item = createMenuItem(layoutItem, menu)) {
            new Menu::MenuItemAdapter(item, qMenu);
            menu->addMenuItem(item, -1);
        }
        return;
    }
    case MenuId::EAvailability: {
        ASSERT_RETURN_LOGGING(m_ProvidersFactory, "m_ProvidersFactory failed. break with failed assertion");
        PresenceHelper* helper = m_ProvidersFactory->getPresenceHelper();
        ASSERT_RETURN_LOGGING(
            helper && helper->getAvailabilityMenuItem(), "helper failed. break with failed assertion");
        // Connected before connectEnablersForAvailabilityMenu(), so that an item announced during
        // that call already reaches the store. The unique connection keeps a second population
        // from watching twice.
        CHECKED_CONNECT(helper, &PresenceHelper::connectItem, this, &MenuActionStore::connectSessionStateWatcher,
            Qt::UniqueConnection);
        // The item is the helper's own and did not pass through createMenuItem(), so this step
        // does not record it under the menu's id.
        menu->addMenuItem(helper->getAvailabilityMenuItem(), -1);
        helper->connectEnablersForAvailabilityMenu();
        return;
    }
    default:
        break;
    }
    Menu::MenuItem* item = createMenuItem(layoutItem, menu);
    if (!item)
        return;
    // Filled before it is added, so it enters the rows with its content. It is already recorded
    // under its id by then, so entries built inside it can look it up.
    populateMenu(item, layoutItem);
    menu->addMenuItem(item, -1);
    if (layoutItem.getId() == MenuId::ECallSecurity) {
        // Call Security is enabled exactly while the communication has a call.
        voteEnabled(item, new Zelcor::Utils::PropertyNotifier(m_Session, "call", QMetaType::QObjectStar, item));
    }
}

// Expands a context in place, and the list of open contexts stops cycles. If A holds B and B holds
// A again, the list grows from A to A, B; the inner A returns at once, and the list shrinks back
// to empty on the way out.
void MenuActionStore::populateContext(Menu::MenuModel* menu, const MenuBarLayoutItem& layoutItem)
{
    const auto context = Context::Value(layoutItem.getId());
    // A context that names itself again would expand for ever: it stands once.
    if (m_ExpandingContexts.contains(context))
        return;
    const MenuBarLayout layout = contextLayout(layoutItem.getWindowContext(), context);
    // A layout that names its own context is logged but still expanded; the guard above drops the
    // inner one when the loop reaches it.
    if (layout.countItems(layoutItem.getType(), layoutItem.getId()) != 0)
        LOG_ERROR << "layout.countItems( item.getType(), item.getId() ) == 0 failed";
    m_ExpandingContexts.append(context);
    for (const MenuBarLayoutItem& subItem : layout.getSubItems())
        populateMenu(menu, subItem);
    // Nested calls leave the list as they found it, so the last element is this context again.
    m_ExpandingContexts.removeLast();
    // The same context in a second menu gets its entries again but no second handler.
    if (m_PopulatedContexts.contains(context))
        return;
    // This has to follow the loop, since the handler code looks its entries up by id, as
    // voteCommsContactEntries() does.
    createContextHandler(menu, context, layout);
    m_PopulatedContexts.append(context);
}

void MenuActionStore::createContextHandler(
    Menu::MenuModel* menu, MenuBar::Context::Value context, const MenuBarLayout& contextLayout)
{
    switch (context) {
    case Context::ECommsActions:
        new CommsActionsHandler(this, contextLayout, m_Session, m_ActionsProvider, this);
        break;
    case Context::ECommsContactActions:
        // Without a session manager the entries stay in the menu and get neither votes nor a
        // contact handler.
        ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
        voteCommsContactEntries(menu, contextLayout);
        break;
    case Context::ESelectedContactsActions: {
        ContactActionsHandler* handler = SelectionActionsHandler::create(this, contextLayout, this);
        // create() returns the base type, and the cast is needed to name the slot. It relies on
        // SelectionActionsHandler::create() making an object of its own class. Of the contexts
        // here, only this one follows a change of the window.
        CHECKED_CONNECT(this, &MenuActionStore::windowChanged, static_cast<SelectionActionsHandler*>(handler),
            &SelectionActionsHandler::onWindowChanged);
        break;
    }
    case Context::EContactsCommsActions:
        SelectionActionsHandler::create(this, contextLayout, this);
        break;
    case Context::EContactsEditActions:
        ContactActionsHandler::create(this, contextLayout, this);
        break;
    case Context::EIncomingCall:
        ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
        new IncomingCallHandler(
            this, contextLayout, m_SessionMgr->callController(), m_SessionMgr->qviCallController(), this);
        break;
    default:
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(context);
        LOG_ERROR << "false failed";
        break;
    }
}

// Makes the entries follow the contact in two ways: the handler learns which contact to act on,
// and each entry gets a visible vote that holds while there is a contact. The getters have to be
// set before the first reading, which the handler's creation takes.
void MenuActionStore::voteCommsContactEntries(Menu::MenuModel* menu, const MenuBarLayout& contextLayout)
{
    // The contact of a one-to-one communication; none for a group.
    auto* contactNotifier = new PropertyNotifier11(m_Session, "contact", QMetaType::QObjectStar, menu);
    auto* isGroupNotifier = new Zelcor::Utils::PropertyNotifier(m_Session, "isGroup", QMetaType::Bool, menu);
    QPointer<Zelcor::Controllers::CommunicationSession> session = m_Session;
    // The lambda holds a guarded copy of the session pointer, so a reading after the session has
    // gone gives null. A group gives null even if its contact property holds an object.
    contactNotifier->setObjectGetter([session]() -> QObject* {
        return session && !session->isGroup() ? session->property("contact").value<QObject*>() : nullptr;
    });
    // Derives the visible vote from the same getter: a one-to-one communication with a contact
    // reads true, a group or one without a contact reads false.
    contactNotifier->setBoolGetter([contactNotifier]() { return contactNotifier->getAsObject() != nullptr; });
    // The getter also depends on isGroup, so its changes have to count as well: a chat that turns
    // into a group must lose these entries even if its contact property stays the same.
    contactNotifier->connectNotifier(isGroupNotifier);
    // The entries follow what the communication's contact offers.
    ContactActionsHandler* handler = ContactActionsHandler::create(
        this, contextLayout, m_SessionMgr->contactsManager(), m_ProvidersFactory, contactNotifier->getAsObject(), this);
    // changed() is overloaded, and the two casts in this method select different forms: the object
    // goes to the handler as its new source, the bool goes to the votes below.
    CHECKED_CONNECT(contactNotifier,
        static_cast<void (Zelcor::Utils::PropertyNotifier::*)(QObject*)>(&Zelcor::Utils::PropertyNotifier::changed),
        handler, &ContactActionsHandler::onSourceChanged);
    for (const MenuBarLayoutItem& entry : contextLayout.getSubItems()) {
        Menu::MenuItem* menuItem = this->menuItem(entry.getId());
        // Each entry of this context must be of a type that createMenuItem() records by id. A
        // separator or a provider action would have no item to find, and the loop would stop at
        // it.
        ASSERT_BREAK(menuItem);
        AggregationEnabler* aggregator = getAggregator(menuItem);
        // The present state is voted directly, because the connection that follows only reports
        // later changes.
        aggregator->setVisibleBySender(contactNotifier->getAsBool(), contactNotifier);
        CHECKED_CONNECT(contactNotifier,
            static_cast<void (Zelcor::Utils::PropertyNotifier::*)(bool)>(&Zelcor::Utils::PropertyNotifier::changed),
            aggregator, &AggregationEnabler::setVisible);
    }
}

} // namespace Utils
