/*
 * Creates the menu items of one window, finds them again by id and passes state on to them. An
 * item made from a layout item gets its text and, depending on its type, a place in the id hash
 * and in the list of texts to renew on a language change. Look-ups through menuItem() first run a
 * build that was put off, while builtMenuItem() reads the hash as it stands. The window's own
 * objects are reached by casting the parent or through guarded pointers, so callers have to expect
 * null. Calls, shares and the configuration are combined into two signals for the update entry.
 */
#include "Utils/Menu/Bar/menu_action_store.h"

#include "Providers/provider_factory.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/qobject_language_change.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "qor/core/backtrace.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace Utils {
namespace {

using MenuBar::ItemType;

// The core configuration's switches of the update check.
constexpr int UpdateCheckOffered = 204;
constexpr int UpdateCheckInMenu = 207;

} // namespace

MenuActionStore::MenuActionStore(Zelcor::Actions::Provider* actionsProvider,
    Actions::ParticipantMenuActions* participantMenuActions, Zelcor::Controllers::CommunicationSession* session,
    QObject* window, QObject* parent)
    : QObject(parent)
    , m_ParticipantMenuActions(participantMenuActions)
    , m_ActionsProvider(actionsProvider)
    , m_Session(session)
    , m_Window(window)
{
    LOG_INFO << "store: " << static_cast<const void*>(this);
    // A QWidget passes LanguageChange on to its child objects, so a store under a widget gets the
    // event without subscribing.
    if (!qobject_cast<QWidget*>(parent))
        QObjectLanguageChange::Subscribe(this);
}

MenuActionStore::~MenuActionStore()
{
    LOG_INFO << "store: " << static_cast<const void*>(this);
    // The items die with their models after the store; they must not report themselves here.
    for (const QPointer<Menu::MenuItem>& item : qAsConst(m_MenuItems)) {
        // An item that was destroyed earlier reads null here and has no connection left to cut.
        if (item)
            disconnect(item, &Menu::MenuItem::aboutToBeDestroyed, this, &MenuActionStore::menuItemAboutToBeDestroyed);
    }
    m_MenuItems.clear();
    m_TextItems.clear();
}

QObject* MenuActionStore::getVoterObject(int id, QObject* context)
{
    Menu::MenuItem* item = menuItem(id);
    if (!item)
        return nullptr;
    return item->getCreateVoter(context);
}

QObject* MenuActionStore::getMenuItem(int id)
{
    return menuItem(id);
}

Menu::MenuItem* MenuActionStore::menuItem(int id) const
{
    // Building on first need is a look-up's own business: the store reads the same before and after.
    const_cast<MenuActionStore*>(this)->buildDeferredItems();
    return builtMenuItem(id);
}

Menu::MenuItem* MenuActionStore::builtMenuItem(int id) const
{
    // An id that was never recorded gives a default, null pointer, and an item destroyed since
    // reads null too, so callers see the same result for both.
    return m_MenuItems.value(id).data();
}

void MenuActionStore::buildDeferredItems()
{
    if (!m_ItemsDeferred)
        return;
    // Cleared first: the build looks its own items up.
    m_ItemsDeferred = false;
    buildItems();
    // Sent after the build, so a listener that looks an item up in response finds it.
    emit itemsBuiltChanged();
}

AggregationEnabler* MenuActionStore::getAggregator(Menu::MenuItem* item)
{
    return item ? item->getAggregator() : nullptr;
}

namespace {

// The notifier votes through `now` at once and through `follow` on every change.
void voteFromNotifier(Menu::MenuItem* item, Zelcor::Utils::PropertyNotifier* notifier,
    void (AggregationEnabler::*now)(bool, QObject*), void (AggregationEnabler::*follow)(bool))
{
    AggregationEnabler* aggregator = MenuActionStore::getAggregator(item);
    // A null item has a null aggregator, so this one test covers both.
    ASSERT_RETURN(aggregator && notifier);
    (aggregator->*now)(notifier->getAsBool(), notifier);
    // The cast picks the bool overload of changed(). With the aggregator as receiver, the
    // connection ends when either object is destroyed.
    CHECKED_CONNECT(notifier,
        static_cast<void (Zelcor::Utils::PropertyNotifier::*)(bool)>(&Zelcor::Utils::PropertyNotifier::changed),
        aggregator, follow);
}

} // namespace

void MenuActionStore::voteEnabled(Menu::MenuItem* item, Zelcor::Utils::PropertyNotifier* notifier)
{
    voteFromNotifier(item, notifier, &AggregationEnabler::setEnabledBySender, &AggregationEnabler::setEnabled);
}

void MenuActionStore::voteVisible(Menu::MenuItem* item, Zelcor::Utils::PropertyNotifier* notifier)
{
    voteFromNotifier(item, notifier, &AggregationEnabler::setVisibleBySender, &AggregationEnabler::setVisible);
}

// Every item gets a text once, but only some types are kept. Menu-bar actions, menus and core
// actions go into both the text list and the id hash, and plain texts into the hash alone.
// Provider and communication-window actions go into neither, so they cannot be looked up by id
// here and do not take part in the language change.
Menu::MenuItem* MenuActionStore::createMenuItem(const MenuBarLayoutItem& layoutItem, Menu::MenuModel* menu)
{
    ASSERT_RETURN_VALUE(menu, nullptr);
    const ItemType::Value type = layoutItem.getType();
    Menu::MenuItem* item = Menu::MenuItem::fromLayoutItem(layoutItem, menu);
    if (!item)
        return nullptr;
    setText(item);
    if (type == ItemType::EMenuBarAction || type == ItemType::EMenu || type == ItemType::EZelcorAction)
        m_TextItems.append(item);
    if (type == ItemType::EMenuBarAction || type == ItemType::EMenu || type == ItemType::EText
        || type == ItemType::EZelcorAction) {
        // A second item with the same id replaces the first in the hash, so a look-up finds the
        // latest one. The text list keeps both, and both are renewed on a language change.
        m_MenuItems.insert(layoutItem.getId(), item);
        CHECKED_CONNECT(item, &Menu::MenuItem::aboutToBeDestroyed, this, &MenuActionStore::menuItemAboutToBeDestroyed);
    }
    return item;
}

QML::MainWindow* MenuActionStore::getMainWindow() const
{
    // The store's own parent comes first; under any other parent the application is asked for its
    // main window.
    if (auto* window = qobject_cast<QML::MainWindow*>(parent()))
        return window;
    Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    ASSERT_RETURN_VALUE(application, nullptr);
    QML::MainWindow* mainWindow = application->getMainWindow();
    if (!mainWindow)
        LOG_ERROR << "mainWindow failed";
    return mainWindow;
}

CommunicationSessionUiData* MenuActionStore::getCommsUiData() const
{
    // The cast gives null when the parent is of another kind, which is how the callers tell a
    // communication's store from the rest.
    return qobject_cast<CommunicationSessionUiData*>(parent());
}

ContactCardData* MenuActionStore::getContactCardData() const
{
    CommunicationSessionUiData* uiData = getCommsUiData();
    return uiData ? uiData->getContactCardData() : nullptr;
}

QML::LoginWindow* MenuActionStore::getLoginWindow() const
{
    return qobject_cast<QML::LoginWindow*>(parent());
}

Zelcor::Data::CommsSessionParticipant* MenuActionStore::getParticipant() const
{
    return qobject_cast<Zelcor::Data::CommsSessionParticipant*>(parent());
}

Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> MenuActionStore::getContactsManager() const
{
    // The menu handler's contacts take precedence over the session manager's. With neither set the
    // result is an empty pointer, so callers test isNull().
    if (m_MenuHandler)
        return m_MenuHandler->getContacts();
    if (m_SessionMgr)
        return m_SessionMgr->contactsManager();
    return {};
}

Providers::Factory* MenuActionStore::getProvidersFactory() const
{
    if (m_ProvidersFactory)
        return m_ProvidersFactory;
    return m_MenuHandler ? m_MenuHandler->getProvidersFactory() : nullptr;
}

Zelcor::Actions::Provider* MenuActionStore::getActionsProvider() const
{
    return m_ActionsProvider;
}

Zelcor::Webcollab::WebcollabNew* MenuActionStore::getWebCollab() const
{
    // Having no session counts as an error here, while a session whose collaboration is null or of
    // another class just gives null.
    ASSERT_RETURN_VALUE(m_Session, nullptr);
    return qobject_cast<Zelcor::Webcollab::WebcollabNew*>(m_Session->getWebCollab());
}

Zelcor::Sessions::SessionManagerBase* MenuActionStore::getSessionManager() const
{
    return m_SessionMgr;
}

Zelcor::Controllers::CommunicationSession* MenuActionStore::getSession() const
{
    return m_Session;
}

Actions::ParticipantMenuActions* MenuActionStore::getParticipantMenuActions() const
{
    return m_ParticipantMenuActions;
}

MenuHandler* MenuActionStore::getMenuHandler() const
{
    return m_MenuHandler;
}

MenuBarLayout MenuActionStore::contextLayout(unsigned windowContext, MenuBar::Context::Value context) const
{
    MenuBarLayout layout(MenuBar::WindowContext::Value(int(windowContext)), context);
    const Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    // Without an application the layout is still filtered, with a null configuration.
    MenuBarLayoutFilter::filter(application ? application->getConfig() : nullptr, layout);
    return layout;
}

void MenuActionStore::setTextFieldActionsHandler(TextFieldActionsHandler* handler, bool disconnectOld)
{
    // Callers pass false when the old handler is already being destroyed. Otherwise its
    // connections to this store are cut before the pointer moves on.
    if (m_TextFieldActionsHandler && disconnectOld)
        disconnect(m_TextFieldActionsHandler, nullptr, this, nullptr);
    m_TextFieldActionsHandler = handler;
    // The unique connection keeps a handler that is set twice from reporting its destruction
    // twice.
    if (handler)
        CHECKED_CONNECT(m_TextFieldActionsHandler, &QObject::destroyed, this,
            &MenuActionStore::onTextFieldActionsHandlerDestroyed, Qt::UniqueConnection);
    // Edit entries built before follow the new handler, or are disabled without one.
    for (MenuBar::ActionId::Value id : { MenuBar::ActionId::ECut, MenuBar::ActionId::ECopy, MenuBar::ActionId::EPaste,
             MenuBar::ActionId::ESelectAll }) {
        // The look-up must not go through menuItem(), or a mere change of handler would start the
        // deferred build.
        if (Menu::MenuItem* item = builtMenuItem(id))
            connectTextFieldAction(item, id);
    }
}

// Clears the handler only if the destroyed one is still current. If A was replaced by B and A dies
// later, the stored pointer is B and not null, so B stays in place.
void MenuActionStore::onTextFieldActionsHandlerDestroyed(QObject* handler)
{
    if (!handler)
        handler = sender();
    // A guarded pointer reads null once its object is being destroyed.
    if (handler == m_TextFieldActionsHandler.data() || m_TextFieldActionsHandler.isNull())
        setTextFieldActionsHandler(nullptr, false);
}

void MenuActionStore::onConfigUpdated()
{
    ASSERT_RETURN(m_SessionMgr);
    // The configuration and the user's permission both have to agree; either one alone keeps the
    // entry hidden.
    emit changeVisibilityOfCheckForUpdatesMenu(isUpdateCheckConfigured() && m_UserMayUpdate);
}

bool MenuActionStore::isUpdateCheckConfigured() const
{
    // Without a session manager or a configuration the check counts as not offered, and both
    // switches have to be on for a yes.
    const Zelcor::Configuration::Config* config = m_SessionMgr ? m_SessionMgr->getConfig() : nullptr;
    return config && config->value(UpdateCheckOffered).toBool() && config->value(UpdateCheckInMenu).toBool();
}

void MenuActionStore::onActiveCallsChanged(bool hasActiveCall)
{
    ASSERT_RETURN(m_SessionMgr);
    m_HasActiveCall = hasActiveCall;
    emitCheckForUpdatesEnabled();
}

void MenuActionStore::onShareStateChanged(bool isActive)
{
    ASSERT_RETURN(m_SessionMgr);
    m_IsSharing = isActive;
    emitCheckForUpdatesEnabled();
}

void MenuActionStore::emitCheckForUpdatesEnabled()
{
    // An update must wait for both: the end of a call does not free it while a share goes on.
    emit enableCheckForUpdatesMenu(!m_HasActiveCall && !m_IsSharing);
}

// Runs only for an item that dies before the store, since the destructor disconnects the live
// items first. It reports the case and leaves the hash alone: the guarded pointer reads null
// afterwards, so look-ups of that id give null.
void MenuActionStore::menuItemAboutToBeDestroyed()
{
    auto* item = qobject_cast<Menu::MenuItem*>(sender());
    LOG_WARNING << "MenuItem (" << static_cast<const void*>(sender()) << ", "
                << (item ? item->getText() : QStringLiteral("NULL"))
                << ") about to be destroyed even though it's still in " << static_cast<const void*>(this);
    Qor::do_backtrace();
    LOG_ERROR << Q_FUNC_INFO << " MenuItem destroyed before MenuActionStore containing it was destroyed";
}

bool MenuActionStore::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Pointers to destroyed items compare equal to a null one and are dropped first, so the
        // loop hands only live items to setText().
        m_TextItems.removeAll(QPointer<Menu::MenuItem>());
        for (const QPointer<Menu::MenuItem>& item : qAsConst(m_TextItems))
            setText(item);
    }
    return QObject::event(event);
}

} // namespace Utils
