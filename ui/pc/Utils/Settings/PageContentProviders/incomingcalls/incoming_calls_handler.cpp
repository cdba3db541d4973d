/*
 * Builds the rows of the Incoming Calls section and wires them to the session's call services.
 * populateSection first lets initSection take over the session, then adds rows for the services
 * and options that exist; the simultaneous-ring and anywhere groups start as empty columns.
 * callSettingsServicesReady later connects their controllers and fills those columns, and
 * pageActiveChanged asks the server for fresh content at each activation. Items and core objects
 * are mostly held in QPointers, because either side can go first, so slots test them before use.
 */
#include "Utils/Settings/PageContentProviders/incomingcalls/incoming_calls_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/call_forwarding_item.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/halvane_anywhere_controller.h"
#include "zelcor/controllers/morv_location.h"
#include "zelcor/controllers/simultaneous_ring_controller.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/url_validator.h"

#include <QUrl>

namespace Utils {
namespace Settings {

using Zelcor::Services::CallSettingsHandler;
using Zelcor::Services::CallSettingsObject;

namespace {

// Configuration ids: any of the three offers call forwarding; 473 offers the web pop, 474 lets
// the user edit its address.
const int CallForwardingIds[] = { 230, 233, 232 };
const int WebpopId = 473;
const int WebpopEditableId = 474;

// The forwarding kinds in the order of their rows.
const CallSettingsObject::Type ForwardingTypes[]
    = { CallSettingsObject::CallForwardingAlways, CallSettingsObject::CallForwardingBusy,
          CallSettingsObject::CallForwardingNoAnswer, CallSettingsObject::CallForwardingNotReachable };

} // namespace

IncomingCallsHandler::IncomingCallsHandler(QObject* parent)
    : PageContentProvider(parent)
{ }

// Defined here because the header only forward-declares MorvLocation: the QScopedPointer that owns
// the pending location needs the complete type to delete it.
IncomingCallsHandler::~IncomingCallsHandler() = default;

// Runs at the start of each population and may run again with the same session: the enabler and
// the servicesReady connection are then kept, so readiness is not delivered twice. False means
// that the session or its call settings handler is missing, and the caller adds nothing.
bool IncomingCallsHandler::initSection(SettingsSection* section, const SettingsConfig& config)
{
    Zelcor::Sessions::SessionManagerBase* session = config.session();
    ASSERT_RETURN_VALUE(session && session->getCallSettingsHandler(), false);
    if (session != m_Session) {
        m_Session = session;
        if (m_NetworkEnabler) {
            LOG_ERROR << "!m_NetworkEnabler"
                      << " failed";
            // The old enabler follows the previous session, so it has to go before the member is
            // overwritten; as a child of this object it would otherwise live on beside the new
            // one.
            delete m_NetworkEnabler;
        }
        m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EQviSession, this);
    }
    if (section->getType() == SettingsSectionType::IncomingCalls
        && m_CallSettingsHandler != session->getCallSettingsHandler()) {
        m_CallSettingsHandler = session->getCallSettingsHandler();
        CHECKED_CONNECT(m_CallSettingsHandler.data(), &CallSettingsHandler::servicesReady, this,
            &IncomingCallsHandler::callSettingsServicesReady);
    }
    return true;
}

void IncomingCallsHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    if (!initSection(section, config))
        return;
    ASSERT_RETURN(section->getType() == SettingsSectionType::IncomingCalls);
    using T = SettingsItemTextId;
    // The order of these calls is the order of the rows in the section. The two group columns are
    // added empty to hold their places, since their content comes only with
    // callSettingsServicesReady.
    addSwitch(CallSettingsObject::DoNotDisturb, T::DoNotDisturb, T::DoNotDisturbError, section, itemParent);
    addSwitch(CallSettingsObject::AnonymousCallRejection, T::AnonymousCallRejection, T::AnonymousCallRejectionError,
        section, itemParent);
    populateCallForwardingSettings(section, itemParent);
    populateSimultaneousRingSettings(section, itemParent);
    populateRemoteOfficeSettings(section, itemParent);
    populateCallWaitingSettings(section, itemParent);
    populateHalvaneAnywhereSettings(section, itemParent);
    populateWebpopSettings(section, itemParent);
    // Services that were ready before this population announce no readiness again: the groups
    // are built on the next turn of the event loop all the same.
    if (m_CallSettingsHandler && m_CallSettingsHandler->isReady())
        QMetaObject::invokeMethod(this, &IncomingCallsHandler::callSettingsServicesReady, Qt::QueuedConnection);
}

// Null without a handler or when the handler has no object of this kind. The populate methods take
// null as a service that is not offered and leave its row out.
CallSettingsObject* IncomingCallsHandler::callSettingsObject(Type type) const
{
    return m_CallSettingsHandler ? m_CallSettingsHandler->getCallSettingsObject(type) : nullptr;
}

// Reads false without a session or its configuration, so the optional rows are then left out.
bool IncomingCallsHandler::configurationFlag(int id) const
{
    return m_Session && m_Session->config() && m_Session->config()->value(id).toBool();
}

void IncomingCallsHandler::watchNetwork(SettingsItem* item)
{
    if (!m_NetworkEnabler || !item)
        return;
    // The current state is set at once, so that the item does not have to wait for the next change
    // of the session to be right. initSection must have created the enabler before; without one
    // the item is left as it is.
    item->setEnabled(m_NetworkEnabler->isEnabled());
    m_NetworkEnabler->connect(item);
}

void IncomingCallsHandler::addSwitch(Type type, SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId,
    SettingsSection* section, QObject* itemParent)
{
    CallSettingsObject* object = callSettingsObject(type);
    if (!object)
        return;
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    // The switch follows the service's signals only; the content arrives with each page activation.
    bindServiceSwitch(item, object);
    connectCallSettingsSignals(item, object, errorTextId);
    watchNetwork(item);
    section->addItem(item);
}

void IncomingCallsHandler::bindServiceSwitch(SettingsItem* item, CallSettingsObject* object)
{
    // The server's state shown on the switch is not sent back: a refusal announces the kept state,
    // and sending that again would wipe the refusal's error.
    QPointer<CallSettingsObject> service = object;
    // Suppose the service is off and the user turns the switch on: true differs from false and is
    // sent. If the server refuses, activeChanged(false) turns the switch back, onChanged(false)
    // arrives here, equals getActive() and goes no further.
    CHECKED_CONNECT(item, &SettingsItem::onChanged, object, [service](bool on) {
        if (service && on != service->getActive())
            service->setActive(on);
    });
    CHECKED_CONNECT(object, &CallSettingsObject::activeChanged, item, &SettingsItem::setOn);
}

void IncomingCallsHandler::connectCallSettingsSignals(
    SettingsItem* item, CallSettingsObject* object, SettingsItemTextId::Value errorTextId)
{
    CHECKED_CONNECT(object, &CallSettingsObject::doneChanged, item, [item](bool done) { item->setWaiting(!done); });
    // doneChanged reports only later changes, so a request already under way when the row is built
    // has to be shown from the object's present state.
    item->setWaiting(!object->getDone());
    // Error 0 clears the text; any other code selects the one error text id of this row, whatever
    // the code is.
    CHECKED_CONNECT(object, &CallSettingsObject::errorChanged, item, [item, errorTextId](int error) {
        item->setErrorTextId(error != 0 ? errorTextId : SettingsItemTextId::NoError);
    });
    // A row does not outlive its service object. deleteLater puts the deletion off to the event
    // loop, so a slot of the item that is still running can finish.
    CHECKED_CONNECT(object, &QObject::destroyed, item, &QObject::deleteLater);
}

// ---- call forwarding

void IncomingCallsHandler::populateCallForwardingSettings(SettingsSection* section, QObject* itemParent)
{
    // One set flag is enough, and without any the whole group is left out, even when the
    // forwarding objects exist.
    bool offered = false;
    for (int id : CallForwardingIds) {
        if (configurationFlag(id)) {
            offered = true;
            break;
        }
    }
    if (!offered)
        return;
    using T = SettingsItemTextId;
    // A new switch starts with no history. If true were left from an earlier population, a first
    // report with nothing active would count as a stop and close a switch the user has just
    // opened.
    m_CallForwardingWasActive = false;
    m_CallForwardingSwitch = new SettingsItem(SettingsItemType::SwitchWithColumn, this, T::CallForwarding, itemParent);
    CHECKED_CONNECT(m_CallForwardingSwitch.data(), &SettingsItem::onChanged, this,
        &IncomingCallsHandler::callForwardingSwitchChanged);
    // The switch has to exist by now: each row is created as its child and added to it. The calls
    // follow the order in which the rows are shown.
    addCallForwardingSettings(
        CallSettingsObject::CallForwardingAlways, T::CallForwardingAlways, T::CallForwardingAlwaysError);
    addCallForwardingSettings(
        CallSettingsObject::CallForwardingBusy, T::CallForwardingWhenBusy, T::CallForwardingWhenBusyError);
    addCallForwardingSettings(CallSettingsObject::CallForwardingNoAnswer, T::CallForwardingWhenUnanswered,
        T::CallForwardingWhenUnansweredError);
    addCallForwardingSettings(CallSettingsObject::CallForwardingNotReachable, T::CallForwardingWhenUnreachable,
        T::CallForwardingWhenUnreachableError);
    // Called directly once for an account that has none of the four kinds, where no row was added
    // and the switch has to go. deleteLater keeps the switch alive until the event loop runs, so
    // the lines below may still use it. Connecting only afterwards keeps the check from running
    // while the rows are being added.
    callForwardingSwitchChildItemsChanged();
    CHECKED_CONNECT(m_CallForwardingSwitch.data(), &SettingsItem::childItemsChanged, this,
        &IncomingCallsHandler::callForwardingSwitchChildItemsChanged);
    watchNetwork(m_CallForwardingSwitch);
    section->addItem(m_CallForwardingSwitch);
}

void IncomingCallsHandler::addCallForwardingSettings(
    Type type, SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId)
{
    CallSettingsObject* object = callSettingsObject(type);
    if (!object)
        return;
    // Queued: the master switch is worked out once the object has finished announcing.
    CHECKED_CONNECT(object, &CallSettingsObject::activeChanged, this,
        &IncomingCallsHandler::callForwardingActiveChanged, Qt::QueuedConnection);
    auto* item = new CallForwardingItem(object, this, textId, m_CallForwardingSwitch);
    // The link on a failed row leads to callForwardingErrorResetClicked, which fetches that one
    // kind again.
    item->setUseErrorResetLink(true);
    CHECKED_CONNECT(
        item, &SettingsItem::errorResetLinkClicked, this, &IncomingCallsHandler::callForwardingErrorResetClicked);
    connectCallSettingsSignals(item, object, errorTextId);
    m_CallForwardingSwitch->addChildItem(item);
}

// The two directions differ: turning on activates nothing and only fetches the four kinds, while
// turning off sends setActive(false) to every kind that has an object, including those that are
// already inactive.
void IncomingCallsHandler::callForwardingSwitchChanged(bool on)
{
    for (Type type : ForwardingTypes) {
        if (on) {
            // Shows the server's current rows; the user picks what to forward.
            if (m_CallSettingsHandler)
                m_CallSettingsHandler->fetchServiceContent(type);
        } else if (CallSettingsObject* object = callSettingsObject(type)) {
            object->setActive(false);
        }
    }
}

void IncomingCallsHandler::callForwardingActiveChanged()
{
    if (!m_CallForwardingSwitch)
        return;
    // On as soon as the server forwards any kind, and off when it stops forwarding the last one;
    // a switch the user opened to pick a kind stays open while nothing forwards yet.
    bool anyActive = false;
    for (Type type : ForwardingTypes) {
        if (CallSettingsObject* object = callSettingsObject(type))
            anyActive = anyActive || object->getActive();
    }
    // With only the busy kind active, its end gives true before and false now: stopped is true and
    // the switch goes off. The next report with nothing active finds false before, so stopped is
    // false and the method returns without touching the switch.
    const bool stopped = m_CallForwardingWasActive && !anyActive;
    m_CallForwardingWasActive = anyActive;
    if (!anyActive && !stopped)
        return;
    // setOn can raise onChanged. Left connected, showing "on" would fetch all four kinds again,
    // and showing "off" would send setActive(false) to each. Only this slot is detached, so other
    // listeners still hear the change. The early returns stand above this line, so the connection
    // is always restored.
    disconnect(m_CallForwardingSwitch.data(), &SettingsItem::onChanged, this,
        &IncomingCallsHandler::callForwardingSwitchChanged);
    m_CallForwardingSwitch->setOn(anyActive);
    CHECKED_CONNECT(m_CallForwardingSwitch.data(), &SettingsItem::onChanged, this,
        &IncomingCallsHandler::callForwardingSwitchChanged);
}

void IncomingCallsHandler::callForwardingErrorResetClicked()
{
    // sender() is set only while the slot runs for a signal; a plain call finds no item and does
    // nothing. The error text is not cleared here: it goes when the service object announces error
    // 0.
    auto* item = qobject_cast<CallForwardingItem*>(sender());
    if (item && item->callSettingsObject() && m_CallSettingsHandler)
        m_CallSettingsHandler->fetchServiceContent(item->callSettingsObject()->getType());
}

void IncomingCallsHandler::callForwardingSwitchChildItemsChanged()
{
    // Rows leave when their service objects are destroyed; a switch without rows would offer
    // nothing to forward, so it goes with the last one.
    if (m_CallForwardingSwitch && m_CallForwardingSwitch->getChildItems().isEmpty())
        m_CallForwardingSwitch->deleteLater();
}

// ---- remote office, call waiting, the group columns, web pop

void IncomingCallsHandler::populateRemoteOfficeSettings(SettingsSection* section, QObject* itemParent)
{
    CallSettingsObject* object = callSettingsObject(CallSettingsObject::RemoteOffice);
    if (!object)
        return;
    using T = SettingsItemTextId;
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, T::RemoteOffice, itemParent);
    bindServiceSwitch(item, object);
    connectCallSettingsSignals(item, object, T::RemoteOfficeError);
    // The help text and the number field are children of the switch, so they are deleted with it
    // when the service object goes.
    item->addChildItem(new SettingsItem(SettingsItemType::Label, this, T::RemoteOfficeHelpText, item));
    auto* number = new SettingsItem(SettingsItemType::InputField, this, T::RemoteOfficeNumber, item);
    // This connection works one way, from the service to the field; typed text does not travel
    // back through it.
    CHECKED_CONNECT(object, &CallSettingsObject::remoteOfficeNumberChanged, number, &SettingsItem::setValue);
    item->addChildItem(number);
    watchNetwork(item);
    section->addItem(item);
}

void IncomingCallsHandler::populateCallWaitingSettings(SettingsSection* section, QObject* itemParent)
{
    addSwitch(CallSettingsObject::CallWaiting, SettingsItemTextId::CallWaiting, SettingsItemTextId::CallWaitingError,
        section, itemParent);
}

// The column goes into the section while still empty, which fixes its place among the rows. It is
// deleted with its service object, and the items of the group that are its children go with it.
SettingsItem* IncomingCallsHandler::addGroupColumn(Type type, SettingsSection* section, QObject* itemParent)
{
    CallSettingsObject* object = callSettingsObject(type);
    if (!object)
        return nullptr;
    auto* column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, itemParent);
    CHECKED_CONNECT(object, &QObject::destroyed, column, &QObject::deleteLater);
    watchNetwork(column);
    section->addItem(column);
    return column;
}

void IncomingCallsHandler::populateSimultaneousRingSettings(SettingsSection* section, QObject* itemParent)
{
    // A null result is stored as well: callSettingsServicesReady then builds nothing for an
    // account without the service.
    m_SimultaneousRingColumn = addGroupColumn(CallSettingsObject::SimultaneousRing, section, itemParent);
}

void IncomingCallsHandler::populateHalvaneAnywhereSettings(SettingsSection* section, QObject* itemParent)
{
    m_HalvaneAnywhereColumn = addGroupColumn(CallSettingsObject::HalvaneAnywhere, section, itemParent);
}

void IncomingCallsHandler::populateWebpopSettings(SettingsSection* section, QObject* itemParent)
{
    if (!configurationFlag(WebpopId))
        return;
    m_WebpopSwitch
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::WebpopSwitch, itemParent);
    m_WebpopUrlField
        = new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::WebpopURL, m_WebpopSwitch);
    // The address can be visible but locked: flag 473 alone shows the switch and a disabled field,
    // and 474 in addition opens the field for typing. Neither item is passed to watchNetwork, as
    // the address is written to the settings and not to a call service.
    m_WebpopUrlField->setEnabled(configurationFlag(WebpopEditableId));
    m_WebpopSwitch->addChildItem(m_WebpopUrlField);
    section->addItem(m_WebpopSwitch);
}

void IncomingCallsHandler::webpopURLChanged(const QString& url)
{
    const QString trimmed = url.trimmed();
    // An empty address is valid and skips the validator. A text of two blanks, for example, is
    // trimmed to nothing, clears the error and is stored as empty, which removes the old address.
    // After a refused text the address stored before stays.
    const bool valid = trimmed.isEmpty() || Zelcor::Utils::URLValidator::validateURL(QUrl(trimmed));
    // The error is shown on the switch, not on the field. The address is still stored when the
    // switch is already gone.
    if (m_WebpopSwitch)
        m_WebpopSwitch->setErrorTextId(valid ? SettingsItemTextId::NoError : SettingsItemTextId::WebpopError);
    // The web pop opens what is stored: an address the validator refuses is not kept.
    if (valid)
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::WebpopUrl, trimmed);
}

// ---- readiness and activation

void IncomingCallsHandler::callSettingsServicesReady()
{
    if (!m_Session)
        return;
    using Zelcor::Controllers::HalvaneAnywhereController;
    using Zelcor::Controllers::SimultaneousRingController;
    SimultaneousRingController* ring = m_Session->getSimultaneousRingController();
    if (ring && ring != m_SimultaneousRingController) {
        m_SimultaneousRingController = ring;
        // The column is looked up through the member at each signal, not captured, so the one
        // connection also serves the column of a later population.
        CHECKED_CONNECT(ring, &SimultaneousRingController::doneChanged, this, [this](bool done) {
            if (m_SimultaneousRingColumn)
                m_SimultaneousRingColumn->setWaiting(!done);
        });
        CHECKED_CONNECT(ring, &SimultaneousRingController::serviceStatusReady, this,
            &IncomingCallsHandler::simultaneousRingOperationSucceeded);
        CHECKED_CONNECT(ring, &SimultaneousRingController::operationFailed, this,
            &IncomingCallsHandler::simultaneousRingOperationFailed);
    }
    // Each population builds its group once, in its own column.
    if (m_SimultaneousRingController && m_SimultaneousRingColumn && m_SimultaneousRingColumn->getChildItems().isEmpty())
        addSimultaneuosRingItems();

    HalvaneAnywhereController* anywhere = m_Session->getHalvaneAnywhereController();
    if (anywhere && anywhere != m_HalvaneAnywhereController) {
        m_HalvaneAnywhereController = anywhere;
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::doneChanged, this, [this](bool done) {
            if (m_HalvaneAnywhereColumn)
                m_HalvaneAnywhereColumn->setWaiting(!done);
        });
        // These connections are made before the items are built, so that an answer which arrives
        // from then on finds its slot.
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::serviceStatusReady, this,
            &IncomingCallsHandler::addHalvaneAnywhereLocations);
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::newLocationAdded, this,
            &IncomingCallsHandler::newHalvaneAnywhereLocationAdded);
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::locationDeleted, this,
            &IncomingCallsHandler::halvaneAnywhereLocationRemoved);
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::detailsReady, this,
            &IncomingCallsHandler::halvaneAnywhereLocationDetailsChanged);
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::operationSucceeded, this,
            &IncomingCallsHandler::halvaneAnywhereOperationSucceeded);
        CHECKED_CONNECT(anywhere, &HalvaneAnywhereController::operationFailed, this,
            &IncomingCallsHandler::halvaneAnywhereOperationFailed);
    }
    if (m_HalvaneAnywhereController && m_HalvaneAnywhereColumn && m_HalvaneAnywhereColumn->getChildItems().isEmpty())
        addHalvaneAnywhereItems();
}

// Leaving the page does nothing. The controllers are known only after callSettingsServicesReady,
// so an activation before that fetches just the contents of the call services.
void IncomingCallsHandler::pageActiveChanged(bool active)
{
    if (!active)
        return;
    if (m_CallSettingsHandler)
        m_CallSettingsHandler->fetchAllServicesContents();
    if (m_SimultaneousRingController) {
        // A switch-off left pending is carried out now, and only if the switch is still on. It
        // comes before the status request, so that the request goes out after the change.
        if (m_SimultaneousRingSwitchOffPending && m_SimultaneousRingSwitch && m_SimultaneousRingSwitch->isOn()) {
            m_SimultaneousRingSwitch->setOn(false);
            m_SimultaneousRingSwitchOffPending = false;
        }
        m_SimultaneousRingController->fetchServiceStatus();
    }
    if (m_HalvaneAnywhereController)
        m_HalvaneAnywhereController->fetchServiceStatus();
}

} // namespace Settings
} // namespace Utils
