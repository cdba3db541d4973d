/*
 * Opens the popups for contacts, history entries, busy-lamp lines and mixed selections, and holds
 * the steps they share with the active communications popup. Each popup here announces itself with
 * aboutToOpenMenu, sets the accepted ids, points the core actions provider at its source, lets
 * ActionsHelper build the menu, ties the menu to what it was built for and hands it over through
 * openMenu. One provider serves them all, so the ids and source of the last popup stay in force
 * until another replaces them, and both must be set before the menu is built.
 */
#include "Utils/Menu/Popups/menu_handler.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/chat_room_actions.h"
#include "Utils/function_trace.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/mixed_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QMenu>

namespace Utils {

MenuHandler::MenuHandler(Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* providersFactory,
    Providers::MenuActionProvider* menuActionProvider, const Zelcor::Configuration::Config* config,
    Zelcor::Actions::ActiveCommsSourceComposite* activeCommsSource,
    Zelcor::Actions::ContactSourceComposite* contactsSource, ChatRoomActions* chatRoomActions,
    CommunicationsWindowManager* commsWindowManager, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_ProvidersFactory(providersFactory)
    , m_Config(config)
    , m_ContactsSource(contactsSource)
    , m_ActiveCommsSource(activeCommsSource)
    , m_ChatRoomActions(chatRoomActions)
    , m_MenuActionProvider(menuActionProvider)
    , m_CommsWindowManager(commsWindowManager)
{
    // Without a session manager the contacts and the communications controller stay null, and
    // ActionsHelper is later given those nulls.
    if (sessionManager) {
        m_Contacts = sessionManager->contactsManager();
        m_CommsController = sessionManager->commsSessionController();
    }
    // The factory carries out every action triggered through this provider.
    if (providersFactory)
        m_ActionsProvider = providersFactory->createActionsProvider(this, true, nullptr);
    m_TextFieldActionsHandler = new TextFieldActionsHandler(this);
}

// The handler keeps only a QPointer, so this getter and the four after it return null once the
// object has been destroyed.
Providers::MenuActionProvider* MenuHandler::getActionProvider() const
{
    return m_MenuActionProvider.data();
}

Providers::Factory* MenuHandler::getProvidersFactory() const
{
    return m_ProvidersFactory.data();
}

Zelcor::Sessions::SessionManagerBase* MenuHandler::getSessionManager() const
{
    return m_SessionManager.data();
}

Zelcor::Actions::ContactSourceComposite* MenuHandler::getContactsSource() const
{
    return m_ContactsSource.data();
}

Zelcor::Actions::ActiveCommsSourceComposite* MenuHandler::getActiveCommsSource() const
{
    return m_ActiveCommsSource.data();
}

void MenuHandler::setActionChecked(int actionId, bool checked)
{
    QAction* action
        = m_MenuActionProvider ? m_MenuActionProvider->getAction(Providers::MenuActionId(actionId)) : nullptr;
    if (!action)
        return;
    // Checkable has to come first, as a check state does not show on an action that is not
    // checkable.
    action->setCheckable(true);
    action->setChecked(checked);
}

QList<int> MenuHandler::acceptedActionIds(bool activeComms)
{
    // These 15 ids are common to both kinds of popup. Active communications add only 7, which
    // makes 16; the other popups add 11 more, which makes 26, and never offer 7.
    QList<int> ids { 4, 3, 5, 18, 19, 20, 31, 32, 8, 33, 34, 9, 13, 14, 23 };
    if (activeComms)
        ids << 7;
    else
        ids << 6 << 10 << 15 << 12 << 16 << 17 << 21 << 22 << 24 << 1 << 2;
    return ids;
}

void MenuHandler::setAcceptedActions(bool activeComms)
{
    // Only the busy-lamp popup's own actions reach the busy-lamp window (it carries them out
    // itself); once another popup opens, its actions must not reach it too.
    disconnect(m_BlfForwarding);
    // Disconnecting an empty connection does nothing, so the next popup can run the same step
    // whether or not a busy-lamp popup came before it.
    m_BlfForwarding = QMetaObject::Connection();
    if (m_ActionsProvider) {
        QList<Zelcor::Actions::Action::Id> ids;
        for (int id : acceptedActionIds(activeComms))
            ids.append(Zelcor::Actions::Action::Id(id));
        m_ActionsProvider->setAcceptedActions(ids, false);
    }
    // This runs for every popup that sets its accepted ids, so the member flag goes along to keep
    // the connection single; a second one would emit commActionTriggered twice for one trigger.
    Logging::uniqueConnect(__FILE__, __LINE__, __PRETTY_FUNCTION__, m_CommActionsForwarded, m_ActionsProvider,
        &Zelcor::Actions::Provider::actionTriggered, this, &MenuHandler::commActionTriggered);
}

void MenuHandler::setCoreActionSource(Zelcor::Actions::Source* source)
{
    if (!m_ActionsProvider)
        return;
    m_ActionsProvider->setActionSource(source);
    // The factory is tested again because it may have been destroyed since the constructor
    // obtained the provider from it.
    if (m_ProvidersFactory)
        m_ActionsProvider->registerActionEnabler(m_ProvidersFactory->getCommsSessionWatcherEnabler());
}

void MenuHandler::closeWithSourceOf(QMenu* menu, Zelcor::Actions::SourceComposite* composite)
{
    if (!composite)
        return;
    // Two cases close the menu: one source of the composite goes, or the composite itself does. Qt
    // drops both connections when the menu is deleted.
    CHECKED_CONNECT(composite, &Zelcor::Actions::SourceComposite::sourceDestroyed, menu, &QWidget::close);
    CHECKED_CONNECT(composite, &QObject::destroyed, menu, &QWidget::close);
}

void MenuHandler::open(QMenu* menu, const QPoint& pos)
{
    emit openMenu(menu, pos, true, nullptr);
}

bool MenuHandler::configFlag(int id) const
{
    // Without a configuration every flag reads false: getButtonEnabled then reports no button, and
    // getCommsWindowActions leaves no entry out.
    return m_Config && m_Config->value(id).toBool();
}

void MenuHandler::showPopupMenu(bool forHistoryEntry, bool newComms, QPoint pos)
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    // The mixed popup needs at least one source on both sides and never replaces a history popup.
    // The switch comes before aboutToOpenMenu, which showMixedPopupMenu emits itself, so the
    // signal goes out once.
    if (!forHistoryEntry && m_ContactsSource && m_ActiveCommsSource && !m_ContactsSource->getSources().isEmpty()
        && !m_ActiveCommsSource->getSources().isEmpty()) {
        showMixedPopupMenu();
        return;
    }
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    setCoreActionSource(m_ContactsSource.data());
    ActionsHelper helper(m_Contacts, m_CommsController.data(), m_ProvidersFactory.data());
    // Marks where the group entries go; it leaves the menu with the anchor.
    auto* anchor = new QAction(nullptr);
    QMenu* menu = helper.popupMenu(m_ActionsProvider, anchor,
        forHistoryEntry ? ActionsHelper::ETimelinePopup : ActionsHelper::EContactPopup, nullptr);
    if (!forHistoryEntry)
        addContactCustomActionsToMenu(m_ActionsProvider, menu, anchor, ActionsHelper::EContactPopup);
    // Read after the contact entries are in, so that the timeline entries go ahead of everything
    // already there. The anchor may itself be the reference entry, so it can be deleted only after
    // this call.
    const QList<QAction*> entries = menu->actions();
    addCustomTimeLineActionsToMenu(m_ActionsProvider, menu, newComms, entries.isEmpty() ? anchor : entries.first());
    delete anchor;
    closeWithSourceOf(menu, m_ContactsSource.data());
    open(menu, pos);
}

void MenuHandler::showMixedPopupMenu()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    if (!m_ContactsSource || !m_ActiveCommsSource)
        return;
    // The provider works on this composite while the popup is open, so it cannot be a local
    // object. Its parent is only a fallback; normally it goes with the menu, see the connection
    // below.
    auto* mixed = new Zelcor::Actions::MixedSourceComposite(
        m_Config.data(), m_ContactsSource.data(), m_ActiveCommsSource.data(), this);
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    setCoreActionSource(mixed);
    ActionsHelper helper(m_Contacts, m_CommsController.data(), m_ProvidersFactory.data());
    QMenu* menu
        = helper.popupMixedMenu(m_ActionsProvider, ActionsHelper::EActiveCommsPopup | ActionsHelper::EContactPopup);
    closeWithSourceOf(menu, m_ContactsSource.data());
    closeWithSourceOf(menu, m_ActiveCommsSource.data());
    // Without this, each mixed popup would leave a composite behind until the handler is
    // destroyed.
    CHECKED_CONNECT(menu, &QObject::destroyed, mixed, &QObject::deleteLater);
    open(menu);
}

void MenuHandler::showBlfContactMenu(QObject* contact)
{
    auto* line = qobject_cast<Zelcor::Contacts::IContact*>(contact);
    // A null or an object of another type ends here, before any popup is announced or the provider
    // is changed.
    ASSERT_RETURN(line);
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    setCoreActionSource(line);
    // The busy-lamp window picks up the line's call from what this menu triggers.
    if (m_ActionsProvider) {
        // This has to follow setAcceptedActions, which cuts the forwarding. A trigger from this
        // popup then comes out twice in different forms: as commActionTriggered with the data, and
        // as menuActionTriggered with the data and its source.
        m_BlfForwarding = connect(m_ActionsProvider, &Zelcor::Actions::Provider::actionTriggered, this,
            &MenuHandler::menuActionTriggered, Qt::UniqueConnection);
    }
    ActionsHelper helper(m_Contacts, m_CommsController.data(), m_ProvidersFactory.data());
    auto* anchor = new QAction(nullptr);
    QMenu* menu = helper.popupMenu(m_ActionsProvider, anchor, ActionsHelper::EBlfPopup, nullptr);
    addContactCustomActionsToMenu(m_ActionsProvider, menu, anchor, ActionsHelper::EBlfPopup);
    delete anchor;
    // A line deleted while its popup is open takes the popup with it.
    CHECKED_CONNECT(line, &QObject::destroyed, menu, &QWidget::close);
    open(menu);
}

} // namespace Utils
