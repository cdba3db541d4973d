/*
 * Builds the call settings menu of the toolbar and keeps it in step with the server's services.
 * The session constructor adds hidden entries for what the configuration offers; once the settings
 * handler is ready, callSettingsHandlerReady binds them to their services, fills the submenus and
 * shows those that have something behind them. Clicks go to a service or controller, whose change
 * signals bring the new state back into marks, enabled states and texts. Submenus rely on
 * position: Configure is last, and an Enable/Disable entry, where there is one, is first. Texts
 * are set centrally by updateTexts, so a fill has to be followed by it.
 */
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"

#include "Providers/toggle_audio_device_menu_helper.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/halvane_anywhere_controller.h"
#include "zelcor/controllers/morv_location.h"
#include "zelcor/controllers/simultaneous_ring_controller.h"
#include "zelcor/controllers/simultaneous_ring_detail.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/voicemail_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

namespace {
namespace Ids = Zelcor::Configuration::Ids;
using Settings::SettingsItemTextId;
using Settings::SettingsPageType;
using Settings::SettingsSectionType;
using Service = Zelcor::Services::CallSettingsObject;

// Dynamic property in which a forwarding entry carries its service type as an int.
// fillCallForwardingMenu writes it; callSettingsObjectReady finds the entry by it and
// updateForwardingTexts picks the text by it.
const char* const forwardingIdProperty = "id";
// Each role belongs to one model, this one to the anywhere locations and the next to the
// simultaneous ring numbers. With a role that yields no object of the expected class, objectAt
// returns null and the row is skipped.
const int anywhereLocationRole = Qt::UserRole + 12;
const int simultaneousRingDetailRole = Qt::UserRole + 3;

// Raw values of the service type enum, cast back in hasAnyService. They have to stay in step with
// that enum, because nothing here checks them. One available service of the list is enough to show
// the Incoming Calls entry.
const QList<int>& incomingCallServices()
{
    static const QList<int> types { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11 };
    return types;
}

const QList<int>& outgoingCallServices()
{
    static const QList<int> types { 9, 12 };
    return types;
}

// A missing configuration reads as every option being off, so callers may pass null.
bool flag(const Zelcor::Configuration::Config* config, int id)
{
    return config && config->value(id).toBool();
}

// Stops at the first service the handler knows. The handler is dereferenced without a check, so it
// must not be null.
bool hasAnyService(const Zelcor::Services::CallSettingsHandler* handler, const QList<int>& types)
{
    for (int type : types) {
        if (handler->getCallSettingsObject(static_cast<Service::Type>(type)))
            return true;
    }
    return false;
}

// Reads the object behind column 0 of a row. The result is null when the role holds no object or
// one of another class, so callers test it before use; the model itself must not be null.
template <typename T> T* objectAt(const QAbstractItemModel* model, int row, int role)
{
    return qobject_cast<T*>(model->data(model->index(row, 0), role).value<QObject*>());
}

} // namespace

// Menu for a session. Without a session manager, a configuration or a settings handler no entries
// are added at all, not even the audio one, because that is added by createServiceEntries.
CallSettingsToolbarHelper::CallSettingsToolbarHelper(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent)
    : QObject(parent)
    , m_SessionEnabler(new AggregationEnabler(true, this))
    , m_MenuModel(new Menu::MenuModel(this, -1))
    , m_SessionManager(sessionManager)
    , m_MediaAudioHelper(mediaAudioHelper)
{
    if (sessionManager) {
        const Zelcor::Configuration::Config* config = sessionManager->config();
        Zelcor::Services::VoicemailSettingsHandler* voicemail = sessionManager->getVoicemailSettingsHandler();
        // Voicemail is fetched and followed only when the configuration allows it. Its two signals
        // are passed on as this object's own, since voicemail has no entry in the menu and only
        // affects the state getters and the tooltip.
        if (config && voicemail && flag(config, Ids::VoicemailSettingsEnabled)) {
            voicemail->fetchSettings();
            CHECKED_CONNECT(voicemail, &Zelcor::Services::VoicemailSettingsHandler::activeChanged, this,
                &CallSettingsToolbarHelper::voiceMessagingActiveChanged);
            CHECKED_CONNECT(voicemail, &Zelcor::Services::VoicemailSettingsHandler::noAnswerNumberOfRingsChanged, this,
                &CallSettingsToolbarHelper::noAnswerNumberOfRingsAreInvalidChanged);
        }
        Zelcor::Services::CallSettingsHandler* handler = sessionManager->getCallSettingsHandler();
        if (config && handler) {
            // The entries have to exist before the ready step below, which binds and fills them
            // and asserts that some of them are there.
            createServiceEntries(config);
            CHECKED_CONNECT(handler, &Zelcor::Services::CallSettingsHandler::servicesReady, this,
                &CallSettingsToolbarHelper::callSettingsHandlerReady);
            CHECKED_CONNECT(sessionManager, &Zelcor::Sessions::SessionManagerBase::reconnectionStateChanged, this,
                &CallSettingsToolbarHelper::cbReconnectionStateChanged);
            // The signal connected next reports only later changes, so the present connection
            // state is set by hand first. A session that is already reconnecting thus starts with
            // its joined entries disabled.
            m_SessionEnabler->setEnabledBySender(!sessionManager->isReconnecting(), this);
            CHECKED_CONNECT(this, &CallSettingsToolbarHelper::sessionOfflineChanged, m_SessionEnabler,
                &AggregationEnabler::setDisabled);
            // A handler that became ready before this object existed will not necessarily signal
            // again, so the ready step is run directly in that case.
            if (handler->isReady())
                callSettingsHandlerReady();
        }
    }
    updateTexts();
}

// Menu without a session: it holds at most the audio device entry. There is no session enabler
// here, which is why join tests for one.
CallSettingsToolbarHelper::CallSettingsToolbarHelper(Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent)
    : QObject(parent)
    , m_MenuModel(new Menu::MenuModel(this, -1))
    , m_MediaAudioHelper(mediaAudioHelper)
    , m_ShowSettingsPageItems(true)
{
    addAudioDeviceEntry();
}

// Adds the top-level entries in the order in which the menu shows them. Service entries start
// hidden, and submenu entries start without text, which updateTexts supplies at the end of the
// constructor.
void CallSettingsToolbarHelper::createServiceEntries(const Zelcor::Configuration::Config* config)
{
    m_ShowSettingsPageItems = flag(config, Ids::CallSettingsPagesInToolbar);
    addAudioDeviceEntry();
    if (flag(config, Ids::DoNotDisturbInToolbar)) {
        m_DoNotDisturbItem = appendServiceEntry(tr("Do Not Disturb"));
        m_DoNotDisturbItem->setShortcut(KeyboardShortcuts::getShortcut(KeyboardShortcuts::sDoNotDisturb));
    }
    if (flag(config, Ids::CallForwardingInToolbar)) {
        const QList<QPair<int, ServiceType>> kinds { { Ids::ForwardAlwaysInToolbar, Service::CallForwardingAlways },
            { Ids::ForwardBusyInToolbar, Service::CallForwardingBusy },
            { Ids::ForwardNoAnswerInToolbar, Service::CallForwardingNoAnswer },
            { Ids::ForwardNotReachableInToolbar, Service::CallForwardingNotReachable } };
        // Collects the forwarding kinds the configuration offers, in the order the submenu will
        // list them. fillCallForwardingMenu later skips those for which the server has no service.
        for (const auto& kind : kinds) {
            if (flag(config, kind.first))
                m_CallForwardingTypes << kind.second;
        }
        // With forwarding switched on but none of the four kinds offered, no entry is made and
        // m_CallForwardingItem stays null, so users of that member have to test it.
        if (!m_CallForwardingTypes.isEmpty())
            m_CallForwardingItem = appendServiceEntry(QString());
    }
    if (flag(config, Ids::RemoteOfficeInToolbar))
        m_RemoteOfficeItem = appendServiceEntry(QString());
    if (flag(config, Ids::AnywhereInToolbar))
        m_HalvaneAnywhereItem = appendServiceEntry(QString());
    if (flag(config, Ids::SimultaneousRingInToolbar))
        m_SimultaneousRingItem = appendServiceEntry(QString());
    if (flag(config, Ids::HideNumberInToolbar))
        m_HideNumberItem = appendServiceEntry(tr("Block My Caller ID"));
    if (m_ShowSettingsPageItems)
        addSettingsPageEntries();
    // The toolbar needs its own switch plus at least one thing to show. Forwarding is judged by
    // its entry and not by its flag: with the forwarding flag on, all four kinds off and every
    // other option off, the entry is null and the toolbar stays disabled.
    m_ToolbarEnabled = flag(config, Ids::CallSettingsToolbarEnabled)
        && (m_ShowSettingsPageItems || flag(config, Ids::AnywhereInToolbar) || flag(config, Ids::RemoteOfficeInToolbar)
            || flag(config, Ids::SimultaneousRingInToolbar) || flag(config, Ids::DoNotDisturbInToolbar)
            || flag(config, Ids::HideNumberInToolbar) || m_CallForwardingItem);
}

void CallSettingsToolbarHelper::addAudioDeviceEntry()
{
    // Without an audio helper the separator is left out too, so the menu does not begin with a
    // stray line.
    if (!m_MediaAudioHelper)
        return;
    auto* audio = new Providers::ToggleAudioDeviceMenuHelper(false, m_MediaAudioHelper, this);
    m_MenuModel->addMenuItem(audio->getCreateToggleAudioDeviceMenu(), -1);
    m_MenuModel->addSeparator(-1);
}

// Adds a checkable top-level entry that is voted hidden at once. It appears only when a later step
// finds its service or a filled submenu and votes it visible.
Menu::MenuItem* CallSettingsToolbarHelper::appendServiceEntry(const QString& text)
{
    Menu::MenuItem* item = createEntry(m_MenuModel, text);
    item->setIsCheckable(true);
    voteVisible(item, false);
    m_MenuModel->addMenuItem(item, -1);
    return item;
}

// Entries made here follow the session's connection state through join. The entry is not yet in
// the model: the caller adds it, and so decides its position.
Menu::MenuItem* CallSettingsToolbarHelper::createEntry(Menu::MenuModel* model, const QString& text)
{
    Menu::MenuItem* item = model->createMenuItem(text);
    join(item);
    return item;
}

// Closes a submenu with a separator and Configure. It has to be called after all other entries are
// added, because updateTexts and updateForwardingTexts write the Configure text to whichever entry
// is last.
Menu::MenuItem* CallSettingsToolbarHelper::appendConfigureEntry(
    Menu::MenuModel* model, void (CallSettingsToolbarHelper::*slot)())
{
    model->addSeparator(-1);
    Menu::MenuItem* configure = createEntry(model, tr("Configure"));
    CHECKED_CONNECT(configure, &Menu::MenuItem::triggered, this, slot);
    model->addMenuItem(configure, -1);
    return configure;
}

void CallSettingsToolbarHelper::addSettingsPageEntries()
{
    m_IncomingCallsItem = createEntry(m_MenuModel, tr("Incoming Calls"));
    m_OutgoingCallsItem = createEntry(m_MenuModel, tr("Outgoing Calls"));
    // A lambda is used because the signal needs fixed arguments that the click does not carry.
    // With this object as the context, the connection ends when it is destroyed.
    CHECKED_CONNECT(m_IncomingCallsItem.data(), &Menu::MenuItem::triggered, this,
        [this]() { emit openCallSettings(SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls); });
    CHECKED_CONNECT(m_OutgoingCallsItem.data(), &Menu::MenuItem::triggered, this, [this]() {
        emit openCallSettings(
            SettingsPageType::OutgoingCalls, SettingsSectionType::SupplementaryServicesAndHighlightCall);
    });
    m_MenuModel->addSeparator(-1);
    m_MenuModel->addMenuItem(m_IncomingCallsItem, -1);
    m_MenuModel->addMenuItem(m_OutgoingCallsItem, -1);
}

// Puts the entry's aggregator under the session enabler, so one change of connection state reaches
// all joined entries without a loop over the menus.
void CallSettingsToolbarHelper::join(Menu::MenuItem* item)
{
    if (m_SessionEnabler)
        m_SessionEnabler->aggregate(item->getAggregator());
}

// Every visibility vote of this class names this object as the sender, so a later vote replaces
// the earlier one: the hidden vote from appendServiceEntry gives way when the service turns up.
void CallSettingsToolbarHelper::voteVisible(Menu::MenuItem* item, bool visible)
{
    item->getAggregator()->setVisibleBySender(visible, this);
}

// The entry's own condition, such as having a number to forward to, is given here with this object
// as the sender. The connection state comes separately through the enabler that join set up.
void CallSettingsToolbarHelper::voteEnabled(Menu::MenuItem* item, bool enabled)
{
    item->getAggregator()->setEnabledBySender(enabled, this);
}

Zelcor::Services::CallSettingsHandler* CallSettingsToolbarHelper::callSettingsHandler() const
{
    return m_SessionManager ? m_SessionManager->getCallSettingsHandler() : nullptr;
}

Zelcor::Services::VoicemailSettingsHandler* CallSettingsToolbarHelper::voicemailSettingsHandler() const
{
    return m_SessionManager ? m_SessionManager->getVoicemailSettingsHandler() : nullptr;
}

// Null when there is no session, no settings handler or no such service, so one test by the caller
// covers all three.
Zelcor::Services::CallSettingsObject* CallSettingsToolbarHelper::service(ServiceType type) const
{
    Zelcor::Services::CallSettingsHandler* handler = callSettingsHandler();
    return handler ? handler->getCallSettingsObject(type) : nullptr;
}

// Binds entries to services and fills the submenus. It is connected to servicesReady and may
// therefore run more than once, so connections between lasting objects are made unique, and each
// run looks the services up again.
void CallSettingsToolbarHelper::callSettingsHandlerReady()
{
    Zelcor::Services::CallSettingsHandler* handler = callSettingsHandler();
    const Zelcor::Configuration::Config* config = m_SessionManager ? m_SessionManager->config() : nullptr;
    ASSERT_RETURN(handler && config);
    if (m_DoNotDisturbItem)
        bindSwitchEntry(m_DoNotDisturbItem, handler->getCallSettingsObject(Service::DoNotDisturb),
            &CallSettingsToolbarHelper::doNotDisturbActiveChanged);
    // The same flag decided in createServiceEntries whether the entry exists, so the assertion in
    // the rebuild holds. Without a controller the entry just keeps its hidden vote.
    if (flag(config, Ids::AnywhereInToolbar)) {
        if (Zelcor::Controllers::HalvaneAnywhereController* anywhere
            = m_SessionManager->getHalvaneAnywhereController()) {
            UNIQUE_CONNECT(anywhere, &Zelcor::Controllers::HalvaneAnywhereController::serviceStatusReady, this,
                &CallSettingsToolbarHelper::rebuildHalvaneAnywhereMenu, Qt::UniqueConnection);
            // Run once directly, because the status may have arrived before the connection above
            // was made.
            rebuildHalvaneAnywhereMenu();
        }
    }
    if (flag(config, Ids::RemoteOfficeInToolbar)) {
        ASSERT_RETURN(m_RemoteOfficeItem);
        fillRemoteOfficeMenu(handler);
    }
    if (flag(config, Ids::SimultaneousRingInToolbar)) {
        if (Zelcor::Controllers::SimultaneousRingController* ring = m_SessionManager->getSimultaneousRingController()) {
            UNIQUE_CONNECT(ring, &Zelcor::Controllers::SimultaneousRingController::serviceStatusReady, this,
                &CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu, Qt::UniqueConnection);
            rebuildSimultaneousRingingMenu();
        }
    }
    // With no forwarding kind offered there is no entry, and the steps after it still run.
    if (flag(config, Ids::CallForwardingInToolbar) && !m_CallForwardingTypes.isEmpty()) {
        ASSERT_RETURN(m_CallForwardingItem);
        fillCallForwardingMenu(handler);
    }
    if (m_HideNumberItem)
        bindSwitchEntry(m_HideNumberItem, handler->getCallSettingsObject(Service::HideNumber),
            &CallSettingsToolbarHelper::hideNumberActiveChanged);
    updateSettingsPageEntries(handler, config);
    // Has to come after the fills: they create the forwarding entries, the remote office toggle
    // and others with empty texts.
    updateTexts();
}

// Ties a plain on/off entry to its service in both directions: a click calls setActive, and the
// service's activeChanged moves the mark and is passed on as the given signal of this object. The
// connections are unique, so a second ready step does not make one click act twice.
void CallSettingsToolbarHelper::bindSwitchEntry(Menu::MenuItem* item, Zelcor::Services::CallSettingsObject* service,
    void (CallSettingsToolbarHelper::*activeSignal)(bool))
{
    // A service the server took away leaves its entry hidden.
    voteVisible(item, service != nullptr);
    if (!service)
        return;
    // Unique connections work here because each slot is a member function; Qt cannot recognise a
    // repeated lambda, so one must not be put in their place.
    UNIQUE_CONNECT(service, &Service::activeChanged, this, activeSignal, Qt::UniqueConnection);
    UNIQUE_CONNECT(service, &Service::activeChanged, item, &Menu::MenuItem::setIsChecked, Qt::UniqueConnection);
    UNIQUE_CONNECT(item, &Menu::MenuItem::triggered, service, &Service::setActive, Qt::UniqueConnection);
    followServiceErrors(service);
    // The state the server has now, not the entry's unchecked start.
    item->setIsChecked(service->getActive());
}

void CallSettingsToolbarHelper::followServiceErrors(Zelcor::Services::CallSettingsObject* service)
{
    UNIQUE_CONNECT(
        service, &Service::errorChanged, this, &CallSettingsToolbarHelper::onServiceError, Qt::UniqueConnection);
}

// Keeps one text for all followed services, so the latest report replaces the one before. Error 0
// clears it whatever text comes along: after "Number not valid", a report of 0 leaves an empty
// string and the tooltip drops the line.
void CallSettingsToolbarHelper::onServiceError(int error, int code, const QString& text)
{
    Q_UNUSED(code)
    const QString message = error == 0 ? QString() : text;
    // An unchanged text sends no signal, so repeated successes do not make listeners refresh.
    if (message == m_ServiceError)
        return;
    m_ServiceError = message;
    emit serviceErrorChanged();
}

// Builds the submenu as toggle, separator, Configure. The toggle has to come first, because
// callSettingsObjectReady and updateTexts change the first entry. Without the service nothing is
// added, and the vote at the end hides the entry if its submenu is empty.
void CallSettingsToolbarHelper::fillRemoteOfficeMenu(Zelcor::Services::CallSettingsHandler* handler)
{
    Menu::MenuModel* menu = m_RemoteOfficeItem->getCreateMenuModel(true);
    if (Zelcor::Services::CallSettingsObject* remote = handler->getCallSettingsObject(Service::RemoteOffice)) {
        Menu::MenuItem* toggle = createEntry(menu, QString());
        UNIQUE_CONNECT(remote, &Service::doneChanged, this, &CallSettingsToolbarHelper::callSettingsObjectReady,
            Qt::UniqueConnection);
        // The number's change signal goes to two slots: this one refreshes the toggle, and the
        // connection further down passes the change on to listeners. Uniqueness counts per slot,
        // so both stay.
        UNIQUE_CONNECT(remote, &Service::remoteOfficeNumberChanged, this,
            &CallSettingsToolbarHelper::callSettingsObjectReady, Qt::UniqueConnection);
        UNIQUE_CONNECT(remote, &Service::activeChanged, this, &CallSettingsToolbarHelper::remoteOfficeActiveChanged,
            Qt::UniqueConnection);
        UNIQUE_CONNECT(remote, &Service::remoteOfficeNumberChanged, this,
            &CallSettingsToolbarHelper::remoteOfficeNumberChanged, Qt::UniqueConnection);
        followServiceErrors(remote);
        CHECKED_CONNECT(toggle, &Menu::MenuItem::triggered, this, &CallSettingsToolbarHelper::remoteOfficeClicked);
        menu->addMenuItem(toggle, -1);
        appendConfigureEntry(menu, &CallSettingsToolbarHelper::remoteOfficeConfigureClicked);
        // Remote office cannot be switched on without a number to call, so the toggle is enabled
        // only when one is set. Configure stays usable, which is where a number can be entered.
        voteEnabled(toggle, !remote->getRemoteOfficeNumber().isEmpty());
        m_RemoteOfficeItem->setIsChecked(remote->getActive());
    }
    voteVisible(m_RemoteOfficeItem, !menu->isEmpty(false));
}

void CallSettingsToolbarHelper::fillCallForwardingMenu(Zelcor::Services::CallSettingsHandler* handler)
{
    Menu::MenuModel* menu = m_CallForwardingItem->getCreateMenuModel(true);
    for (ServiceType type : qAsConst(m_CallForwardingTypes)) {
        Zelcor::Services::CallSettingsObject* forwarding = handler->getCallSettingsObject(type);
        if (!forwarding)
            continue;
        Menu::MenuItem* item = createEntry(menu, QString());
        item->setIsCheckable(true);
        // The type has to be on the entry before updateTexts runs, since updateForwardingTexts
        // removes an entry whose type it does not know.
        item->setProperty(forwardingIdProperty, int(type));
        UNIQUE_CONNECT(forwarding, &Service::doneChanged, this, &CallSettingsToolbarHelper::callSettingsObjectReady,
            Qt::UniqueConnection);
        UNIQUE_CONNECT(forwarding, &Service::forwardToPhoneNumberChanged, this,
            &CallSettingsToolbarHelper::callSettingsObjectReady, Qt::UniqueConnection);
        // The entry is new with each fill: these connections go with it.
        CHECKED_CONNECT(forwarding, &Service::activeChanged, item, &Menu::MenuItem::setIsChecked);
        CHECKED_CONNECT(item, &Menu::MenuItem::triggered, forwarding, &Service::setActive);
        if (type == Service::CallForwardingAlways)
            UNIQUE_CONNECT(forwarding, &Service::activeChanged, this,
                &CallSettingsToolbarHelper::callForwardingAlwaysActiveChanged, Qt::UniqueConnection);
        if (type == Service::CallForwardingNoAnswer)
            UNIQUE_CONNECT(forwarding, &Service::numberOfRingsChanged, this,
                &CallSettingsToolbarHelper::noAnswerNumberOfRingsAreInvalidChanged, Qt::UniqueConnection);
        followServiceErrors(forwarding);
        updateForwardingEntry(item, forwarding);
        menu->addMenuItem(item, -1);
    }
    // Configure is added only when at least one forwarding service was found. Otherwise the
    // submenu would never count as empty and the vote below would show an entry with nothing to
    // switch.
    if (!menu->isEmpty(false))
        appendConfigureEntry(menu, &CallSettingsToolbarHelper::callForwardingConfigureClicked);
    voteVisible(m_CallForwardingItem, !menu->isEmpty(false));
    // Has to follow the loop, because isAnyCallForwardingActive reads the marks of the entries in
    // the submenu and does not ask the services.
    m_CallForwardingItem->setIsChecked(isAnyCallForwardingActive());
}

// A forwarding kind without a target number is shown but cannot be clicked. Used both for the
// first fill and for later changes, so the two follow the same rule.
void CallSettingsToolbarHelper::updateForwardingEntry(
    Menu::MenuItem* item, const Zelcor::Services::CallSettingsObject* service)
{
    item->setIsChecked(service->getActive());
    voteEnabled(item, !service->getForwardToPhoneNumber().isEmpty());
}

void CallSettingsToolbarHelper::updateSettingsPageEntries(
    Zelcor::Services::CallSettingsHandler* handler, const Zelcor::Configuration::Config* config)
{
    if (!m_ShowSettingsPageItems)
        return;
    if (m_IncomingCallsItem)
        voteVisible(m_IncomingCallsItem, hasAnyService(handler, incomingCallServices()));
    // Outgoing Calls has settings of its own when audio calls or calls from the phone are
    // configured, so either of these shows the entry even if the server offers no outgoing
    // service.
    if (m_OutgoingCallsItem)
        voteVisible(m_OutgoingCallsItem,
            flag(config, Ids::AudioCallsEnabled) || flag(config, Ids::CallFromPhoneEnabled)
                || hasAnyService(handler, outgoingCallServices()));
}

// Refreshes the entry of the service that sent the signal. It depends on sender(), so it works
// only as a slot of a service; a direct call finds no service and does nothing.
void CallSettingsToolbarHelper::callSettingsObjectReady()
{
    auto* object = qobject_cast<Zelcor::Services::CallSettingsObject*>(sender());
    if (!object)
        return;
    const ServiceType type = object->getType();
    // A range test on the enum's numeric values, so their order matters when types are added or
    // moved.
    if (type >= Service::CallForwardingAlways && type <= Service::CallForwardingNoAnswer) {
        if (!m_CallForwardingItem || !m_CallForwardingItem->getMenuModel())
            return;
        for (Menu::MenuItem* item : m_CallForwardingItem->getMenuModel()->getMenuItems()) {
            if (item->property(forwardingIdProperty).toInt() == int(type)) {
                updateForwardingEntry(item, object);
                break;
            }
        }
        // The parent's mark is worked out after the entry's own, because it is the sum of the
        // marks in the submenu: with Always off and Busy on, it stays checked.
        m_CallForwardingItem->setIsChecked(isAnyCallForwardingActive());
    } else if (type == Service::RemoteOffice && m_RemoteOfficeItem) {
        Menu::MenuModel* menu = m_RemoteOfficeItem->getMenuModel();
        const QList<Menu::MenuItem*> items = menu ? menu->getMenuItems() : QList<Menu::MenuItem*>();
        // The submenu must have been filled by now, since the code below takes its first entry to
        // be the toggle.
        ASSERT_RETURN(!items.isEmpty());
        items.first()->setText(object->getActive() ? tr("Disable") : tr("Enable"));
        voteEnabled(items.first(), !object->getRemoteOfficeNumber().isEmpty());
        m_RemoteOfficeItem->setIsChecked(getRemoteOfficeActive());
    }
}

// Keeps the state and sends it on without the session manager argument. The session enabler
// listens to that signal and disables or enables the joined entries.
void CallSettingsToolbarHelper::cbReconnectionStateChanged(Zelcor::Sessions::SessionManagerBase*, bool reconnecting)
{
    m_SessionOffline = reconnecting;
    emit sessionOfflineChanged(reconnecting);
}

void CallSettingsToolbarHelper::followLocationRows(QAbstractItemModel* model, void (CallSettingsToolbarHelper::*slot)())
{
    // The rebuild that calls this runs again for every row change. Without the disconnects each
    // run would add a further pair of connections, and after three runs one inserted row would
    // rebuild the menu three times.
    disconnect(model, &QAbstractItemModel::rowsInserted, this, slot);
    disconnect(model, &QAbstractItemModel::rowsRemoved, this, slot);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, slot);
    CHECKED_CONNECT(model, &QAbstractItemModel::rowsRemoved, this, slot);
}

// Makes the submenu again from the location model, on status changes and whenever rows come or go.
// Starting from an empty menu means that no entry is left for a row that was removed.
void CallSettingsToolbarHelper::rebuildHalvaneAnywhereMenu()
{
    ASSERT_RETURN(m_HalvaneAnywhereItem);
    Menu::MenuModel* menu = m_HalvaneAnywhereItem->getCreateMenuModel(false);
    menu->clear();
    Zelcor::Controllers::HalvaneAnywhereController* anywhere
        = m_SessionManager ? m_SessionManager->getHalvaneAnywhereController() : nullptr;
    if (QAbstractItemModel* locations = anywhere ? anywhere->getLocations() : nullptr) {
        followLocationRows(locations, &CallSettingsToolbarHelper::rebuildHalvaneAnywhereMenu);
        for (int row = 0; row < locations->rowCount(); ++row) {
            auto* location = objectAt<Zelcor::Controllers::MorvLocation>(locations, row, anywhereLocationRole);
            if (!location)
                continue;
            // A location with description "Mobile" and number "555 0100" reads "Mobile (555
            // 0100)"; without a description only the number is shown. Both values go into one arg
            // call, so a "%2" typed into the description is not taken for a placeholder.
            QString text;
            if (!location->getPhoneNumber().isEmpty())
                text = location->getDescription().isEmpty()
                    ? location->getPhoneNumber()
                    : tr("%1 (%2)").arg(location->getDescription(), location->getPhoneNumber());
            // The location's texts are the user's own: an "&" in them is shown as it is.
            Menu::MenuItem* item = createEntry(menu, ActionsHelper::literalMenuText(text));
            item->setIsCheckable(true);
            item->setIsChecked(location->getActive());
            // The entry carries its location, which is how a click finds what to switch and how a
            // change of the location finds its entry.
            item->setData(QVariant::fromValue<QObject*>(location));
            CHECKED_CONNECT(
                item, &Menu::MenuItem::triggered, this, &CallSettingsToolbarHelper::halvaneAnywhereLocationClicked);
            UNIQUE_CONNECT(location, &Zelcor::Controllers::MorvLocation::locationChanged, this,
                &CallSettingsToolbarHelper::halvaneAnywhereLocationChanged, Qt::UniqueConnection);
            menu->addMenuItem(item, -1);
        }
        // Added even when the model has no locations, so the submenu still offers the way to set
        // one up.
        appendConfigureEntry(menu, &CallSettingsToolbarHelper::halvaneAnywhereConfigureClicked);
        updateTexts();
    }
    voteVisible(m_HalvaneAnywhereItem, !menu->isEmpty(false));
    m_HalvaneAnywhereItem->setIsChecked(isAnyHalvaneAnywhereLocationActive());
}

// Updates the mark of the location that sent the signal, then the parent's. The parent's mark is
// read from the location model and not from the entries, so it is right even if no entry matched.
void CallSettingsToolbarHelper::halvaneAnywhereLocationChanged()
{
    ASSERT_RETURN(m_HalvaneAnywhereItem);
    auto* location = qobject_cast<Zelcor::Controllers::MorvLocation*>(sender());
    if (Menu::MenuModel* menu = m_HalvaneAnywhereItem->getMenuModel(); menu && location) {
        for (Menu::MenuItem* item : menu->getMenuItems()) {
            if (item->getData().value<QObject*>() == location)
                item->setIsChecked(location->getActive());
        }
    }
    m_HalvaneAnywhereItem->setIsChecked(isAnyHalvaneAnywhereLocationActive());
}

// Switches the clicked location. The entry is known from sender(), so this works only as a slot of
// a menu entry.
void CallSettingsToolbarHelper::halvaneAnywhereLocationClicked()
{
    if (!m_SessionManager || !m_SessionManager->getHalvaneAnywhereController())
        return;
    auto* item = qobject_cast<Menu::MenuItem*>(sender());
    auto* location
        = item ? qobject_cast<Zelcor::Controllers::MorvLocation*>(item->getData().value<QObject*>()) : nullptr;
    if (!location)
        return;
    // The entry flipped its own mark; the location's answer sets it.
    item->setIsChecked(location->getActive());
    location->setActive(!location->getActive());
}

// Builds the submenu as Enable/Disable, the numbers, a separator and Configure. It also runs when
// the ring's active state changes, which is how the text of the first entry and the parent's mark
// follow it.
void CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu()
{
    ASSERT_RETURN(m_SimultaneousRingItem);
    Menu::MenuModel* menu = m_SimultaneousRingItem->getCreateMenuModel(false);
    menu->clear();
    Zelcor::Controllers::SimultaneousRingController* ring
        = m_SessionManager ? m_SessionManager->getSimultaneousRingController() : nullptr;
    if (QAbstractItemModel* numbers = ring ? ring->getLocations() : nullptr) {
        followLocationRows(numbers, &CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu);
        UNIQUE_CONNECT(ring, &Zelcor::Controllers::SimultaneousRingController::activeChanged, this,
            &CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu, Qt::UniqueConnection);
        Menu::MenuItem* enabler = createEntry(menu, QString());
        CHECKED_CONNECT(
            enabler, &Menu::MenuItem::triggered, this, &CallSettingsToolbarHelper::simultaneousRingEnablerClicked);
        // With no number to ring there is nothing to switch on, so the first entry is disabled
        // until a row with a number exists.
        voteEnabled(enabler, hasSimultaneousRingNumbers());
        menu->addMenuItem(enabler, -1);
        for (int row = 0; row < numbers->rowCount(); ++row) {
            auto* detail
                = objectAt<Zelcor::Controllers::SimultaneousRingDetail>(numbers, row, simultaneousRingDetailRole);
            if (!detail || detail->getPhoneNumber().isEmpty())
                continue;
            Menu::MenuItem* item = createEntry(menu, ActionsHelper::literalMenuText(detail->getPhoneNumber()));
            // The numbers are listed for reading only: they have no click handler and are kept
            // disabled.
            voteEnabled(item, false);
            item->setData(QVariant::fromValue<QObject*>(detail));
            menu->addMenuItem(item, -1);
        }
        appendConfigureEntry(menu, &CallSettingsToolbarHelper::simultaneousRingConfigureClicked);
        updateTexts();
    }
    voteVisible(m_SimultaneousRingItem, !menu->isEmpty(false));
    m_SimultaneousRingItem->setIsChecked(isSimultaneousRingActive());
}

// The toggle has no check mark of its own, so the new state is the opposite of what the service
// reports now.
void CallSettingsToolbarHelper::remoteOfficeClicked()
{
    ASSERT_RETURN(m_SessionManager);
    if (Zelcor::Services::CallSettingsObject* remote = service(Service::RemoteOffice))
        remote->setActive(!remote->getActive());
}

void CallSettingsToolbarHelper::simultaneousRingEnablerClicked()
{
    if (Zelcor::Controllers::SimultaneousRingController* ring
        = m_SessionManager ? m_SessionManager->getSimultaneousRingController() : nullptr)
        ring->setActive(!ring->getActive());
}

void CallSettingsToolbarHelper::halvaneAnywhereConfigureClicked()
{
    emit openCallSettings(
        SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls, SettingsItemTextId::HalvaneAnywhere);
}

void CallSettingsToolbarHelper::remoteOfficeConfigureClicked()
{
    emit openCallSettings(
        SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls, SettingsItemTextId::RemoteOffice);
}

void CallSettingsToolbarHelper::callForwardingConfigureClicked()
{
    emit openCallSettings(
        SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls, SettingsItemTextId::CallForwarding);
}

void CallSettingsToolbarHelper::simultaneousRingConfigureClicked()
{
    emit openCallSettings(
        SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls, SettingsItemTextId::SimultaneousRing);
}

// Hands over the very entries of this menu, not copies made for the target. They stay bound to the
// services as set up here.
void CallSettingsToolbarHelper::populateMenu(Menu::MenuModel* target)
{
    ASSERT_RETURN(target);
    for (Menu::MenuItem* item : m_MenuModel->getMenuItems())
        target->addMenuItem(item, -1);
}

void CallSettingsToolbarHelper::retranslate()
{
    updateTexts();
}

// Sets every fixed text again, for a change of language and after a fill. Location names and phone
// numbers are left alone, as they are not translated. Each entry is tested first, because the
// configuration decides which ones exist.
void CallSettingsToolbarHelper::updateTexts()
{
    // Null while the submenu is missing or empty. A result therefore also tells that first() may
    // be called on the entries.
    auto lastOf = [](Menu::MenuItem* item) -> Menu::MenuItem* {
        Menu::MenuModel* menu = item->getMenuModel();
        return menu && !menu->getMenuItems().isEmpty() ? menu->getMenuItems().last() : nullptr;
    };
    if (m_DoNotDisturbItem)
        m_DoNotDisturbItem->setText(tr("Do Not Disturb"));
    if (m_HalvaneAnywhereItem) {
        m_HalvaneAnywhereItem->setText(tr("Halvane Anywhere"));
        if (Menu::MenuItem* last = lastOf(m_HalvaneAnywhereItem))
            last->setText(tr("Configure"));
    }
    if (m_RemoteOfficeItem) {
        m_RemoteOfficeItem->setText(tr("Remote Office"));
        if (Menu::MenuItem* last = lastOf(m_RemoteOfficeItem)) {
            m_RemoteOfficeItem->getMenuModel()->getMenuItems().first()->setText(
                getRemoteOfficeActive() ? tr("Disable") : tr("Enable"));
            last->setText(tr("Configure"));
        }
    }
    if (m_SimultaneousRingItem) {
        m_SimultaneousRingItem->setText(tr("Simultaneous Ring"));
        if (Menu::MenuItem* last = lastOf(m_SimultaneousRingItem)) {
            Zelcor::Controllers::SimultaneousRingController* ring
                = m_SessionManager ? m_SessionManager->getSimultaneousRingController() : nullptr;
            if (ring)
                m_SimultaneousRingItem->getMenuModel()->getMenuItems().first()->setText(
                    ring->getActive() ? tr("Disable") : tr("Enable"));
            last->setText(tr("Configure"));
        }
    }
    if (m_CallForwardingItem) {
        m_CallForwardingItem->setText(tr("Call Forwarding"));
        updateForwardingTexts();
    }
    if (m_HideNumberItem)
        m_HideNumberItem->setText(tr("Block My Caller ID"));
    if (m_IncomingCallsItem)
        m_IncomingCallsItem->setText(tr("Incoming Calls"));
    if (m_OutgoingCallsItem)
        m_OutgoingCallsItem->setText(tr("Outgoing Calls"));
}

void CallSettingsToolbarHelper::updateForwardingTexts()
{
    // The submenu is missing until the services are ready, and it is empty when none of the
    // offered kinds has a service; first() and last() need at least one entry.
    Menu::MenuModel* menu = m_CallForwardingItem->getMenuModel();
    if (!menu || menu->getMenuItems().isEmpty())
        return;
    // A copy of the list, so that removing an entry in the loop does not disturb the iteration.
    const QList<Menu::MenuItem*> items = menu->getMenuItems();
    for (Menu::MenuItem* item : items) {
        switch (item->property(forwardingIdProperty).toInt()) {
        case Service::CallForwardingAlways:
            item->setText(tr("Call Forward Always"));
            break;
        case Service::CallForwardingBusy:
            item->setText(tr("Call Forward Busy"));
            break;
        case Service::CallForwardingNotReachable:
            item->setText(tr("Call Forward Not Reachable"));
            break;
        case Service::CallForwardingNoAnswer:
            item->setText(tr("Call Forward No Answer"));
            break;
        default:
            // An entry of no known forwarding type is dropped unless it is a separator or the last
            // one. The separator and Configure carry no type and would otherwise be removed here.
            if (!item->isSeparator() && item != items.last()) {
                // Out of the model first, so that no row is left pointing at a deleted entry.
                menu->removeMenuItem(item);
                item->deleteLater();
            }
        }
    }
    items.last()->setText(tr("Configure"));
}

// A service the server does not offer counts as inactive.
bool CallSettingsToolbarHelper::serviceActive(ServiceType type) const
{
    ASSERT_RETURN_VALUE(m_SessionManager, false);
    const Zelcor::Services::CallSettingsObject* object = service(type);
    return object && object->getActive();
}

bool CallSettingsToolbarHelper::getDoNotDisturbActive() const
{
    return serviceActive(Service::DoNotDisturb);
}

bool CallSettingsToolbarHelper::getCallForwardingAlwaysActive() const
{
    return serviceActive(Service::CallForwardingAlways);
}

bool CallSettingsToolbarHelper::getRemoteOfficeActive() const
{
    return serviceActive(Service::RemoteOffice);
}

bool CallSettingsToolbarHelper::getHideNumberActive() const
{
    return serviceActive(Service::HideNumber);
}

bool CallSettingsToolbarHelper::getVoiceMessagingActive() const
{
    ASSERT_RETURN_VALUE(m_SessionManager, false);
    const Zelcor::Services::VoicemailSettingsHandler* voicemail = voicemailSettingsHandler();
    return voicemail && voicemail->getActive();
}

// A missing service counts as having no number, so a caller need not tell the two cases apart.
bool CallSettingsToolbarHelper::remoteOfficeNumberEmpty() const
{
    ASSERT_RETURN_VALUE(m_SessionManager, false);
    const Zelcor::Services::CallSettingsObject* remote = service(Service::RemoteOffice);
    return !remote || remote->getRemoteOfficeNumber().isEmpty();
}

// The no-answer forwarding service decides alone when it exists; voicemail is asked only without
// it. Fewer than one ring is invalid: with forwarding at 3 rings and voicemail at 0 the result is
// false, and with voicemail alone at 0 it is true.
bool CallSettingsToolbarHelper::getNoAnswerNumberOfRingsAreInvalid() const
{
    if (!m_SessionManager)
        return false;
    if (const Zelcor::Services::CallSettingsObject* noAnswer = service(Service::CallForwardingNoAnswer))
        return noAnswer->getNumberOfRings() < 1;
    if (const Zelcor::Services::VoicemailSettingsHandler* voicemail = voicemailSettingsHandler())
        return voicemail->getNoAnswerNumberOfRings() < 1;
    return false;
}

// Reads the marks in the submenu, so it is only as current as the entries, and before the first
// fill it is false. Separator and Configure are never made checkable here and do not count.
bool CallSettingsToolbarHelper::isAnyCallForwardingActive() const
{
    Menu::MenuModel* menu = m_CallForwardingItem ? m_CallForwardingItem->getMenuModel() : nullptr;
    if (!menu)
        return false;
    for (const Menu::MenuItem* item : menu->getMenuItems()) {
        if (item->isChecked())
            return true;
    }
    return false;
}

// Asks the location model directly, so the answer does not depend on whether the submenu has been
// built.
bool CallSettingsToolbarHelper::isAnyHalvaneAnywhereLocationActive() const
{
    Zelcor::Controllers::HalvaneAnywhereController* anywhere
        = m_SessionManager ? m_SessionManager->getHalvaneAnywhereController() : nullptr;
    const QAbstractItemModel* locations = anywhere ? anywhere->getLocations() : nullptr;
    for (int row = 0; locations && row < locations->rowCount(); ++row) {
        const auto* location = objectAt<Zelcor::Controllers::MorvLocation>(locations, row, anywhereLocationRole);
        if (location && location->getActive())
            return true;
    }
    return false;
}

bool CallSettingsToolbarHelper::hasSimultaneousRingNumbers() const
{
    Zelcor::Controllers::SimultaneousRingController* ring
        = m_SessionManager ? m_SessionManager->getSimultaneousRingController() : nullptr;
    const QAbstractItemModel* numbers = ring ? ring->getLocations() : nullptr;
    for (int row = 0; numbers && row < numbers->rowCount(); ++row) {
        const auto* detail
            = objectAt<Zelcor::Controllers::SimultaneousRingDetail>(numbers, row, simultaneousRingDetailRole);
        if (detail && !detail->getPhoneNumber().isEmpty())
            return true;
    }
    return false;
}

// Ringing that is switched on but has no number to ring counts as inactive, both for the parent's
// mark and for the tooltip.
bool CallSettingsToolbarHelper::isSimultaneousRingActive() const
{
    Zelcor::Controllers::SimultaneousRingController* ring
        = m_SessionManager ? m_SessionManager->getSimultaneousRingController() : nullptr;
    return ring && ring->getActive() && hasSimultaneousRingNumbers();
}

// One line for each active feature, then the warning and the last service error. With Do Not
// Disturb and a forwarding on, it gives "Do Not Disturb enabled" and "Call Forwarding enabled" on
// two lines; with nothing to report it is empty.
QString CallSettingsToolbarHelper::getCallSettingsTooltip() const
{
    if (!m_SessionManager)
        return QString();
    QStringList lines;
    const QString enabled = tr("%1 enabled");
    if (getDoNotDisturbActive())
        lines << enabled.arg(tr("Do Not Disturb"));
    if (isAnyCallForwardingActive())
        lines << enabled.arg(tr("Call Forwarding"));
    // Remote office that is active but has no number has no effect to report, so it is left out.
    if (getRemoteOfficeActive() && !remoteOfficeNumberEmpty())
        lines << enabled.arg(tr("Remote Office"));
    if (isAnyHalvaneAnywhereLocationActive())
        lines << enabled.arg(tr("Halvane Anywhere"));
    if (isSimultaneousRingActive())
        lines << enabled.arg(tr("Simultaneous Ring"));
    if (getHideNumberActive())
        lines << enabled.arg(tr("Block My Caller ID"));
    // The warning needs both conditions: a ring count below 1 is not mentioned while voicemail is
    // off.
    if (getVoiceMessagingActive() && getNoAnswerNumberOfRingsAreInvalid())
        lines << tr("Calls will not be received, please check your call forwarding and voicemail settings.");
    if (!m_ServiceError.isEmpty())
        lines << m_ServiceError;
    return lines.join(QLatin1Char('\n'));
}

} // namespace Utils
