/*
 * Fills the outgoing-call sections and answers the texts, errors and values of their items.
 * populateSection() starts with initSection(), which sets the session and the call settings
 * handler that the populate methods read, so that order must stay. Service switches are tied to
 * service objects in both directions: a flip asks the server, and an announced state moves the
 * switch. The shortcut goes to the user settings through the connections of its drop-down. The
 * registration column is rebuilt from a fresh check after a click and when the page becomes
 * active.
 */
#include "Utils/Settings/PageContentProviders/outgoing/outgoing_calls_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/PageContentProviders/service_error_text.h"
#include "Utils/Settings/PageContentProviders/switch_binding.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/register_call_protocol/register_call_protocol_helper.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/call_settings_object.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"
#include "zelcor/utils/settings_value_int.h"

#include <QKeySequence>

#include <memory>

namespace Utils {
namespace Settings {

namespace {

using Zelcor::Services::CallSettingsObject;
namespace Keys = Zelcor::Setting::Keys;
using Id = SettingsItemTextId;

// Configuration ids: calling, and the highlight-to-call service.
enum ConfigurationId { CallingId = 111, HighlightCallId = 393 };

} // namespace

OutgoingCallsHandler::OutgoingCallsHandler(QObject* parent)
    : PageContentProvider(parent)
{ }

// Portable text does not depend on the platform or the language, so a stored shortcut can be
// matched with this list anywhere. The first entry becomes "Ctrl+Shift+C". The list must not be
// empty, because populateHighlightCall() takes its first entry as the default.
QStringList OutgoingCallsHandler::shortcutChoices()
{
    const QList<QKeySequence> sequences { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_6) };
    QStringList texts;
    for (const QKeySequence& sequence : sequences)
        texts << sequence.toString(QKeySequence::PortableText);
    return texts;
}

// Brings the page up to date when it is shown. Both the service states and the registration can
// change outside the page while it is hidden.
void OutgoingCallsHandler::pageActiveChanged(bool active)
{
    if (!active)
        return;
    // Null until a services section has been set up, and again once the handler is destroyed.
    if (m_CallSettingsHandler)
        m_CallSettingsHandler->fetchAllServicesContents();
    // Does nothing if the registration section was not built.
    buildRegisterColumn();
}

void OutgoingCallsHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    // Must come first: the session, the handler and the network enabler used below are set here.
    initSection(section, config);
    switch (section->getType()) {
    case SettingsSectionType::SupplementaryServicesAndHighlightCall:
        // The hook is set before the services are tried, because populateSettings() adds nothing
        // for a service object that does not exist yet.
        refillWhenServicesArrive(section, config);
        populateSettings(CallSettingsObject::AutomaticCallback, Id::AutomaticCallback, Id::AutomaticCallbackError,
            section, itemParent);
        populateSettings(CallSettingsObject::HideNumber, Id::HideNumber, Id::HideNumberError, section, itemParent);
        populateHighlightCall(section, config, itemParent);
        break;
    case SettingsSectionType::RegisterCall:
        if (config.configurationFlag(CallingId))
            populateRegisterCall(section, itemParent);
        break;
    default:
        ASSERT_RETURN(false);
    }
}

// Arranges one later refill while the handler is not ready. Once it is ready, the first test ends
// the method, so a refilled section sets no new hook.
void OutgoingCallsHandler::refillWhenServicesArrive(SettingsSection* section, const SettingsConfig& config)
{
    if (!m_CallSettingsHandler || m_CallSettingsHandler->isReady())
        return;
    // The service objects come with the server's first answer: the section is filled again then,
    // once, so that their switches stand before the shortcut.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_CallSettingsHandler, &Zelcor::Services::CallSettingsHandler::servicesReady, section,
        [this, section, config, connection] {
            // Disconnected before filling, so that another servicesReady cannot fill the section a
            // second time, even if it is emitted during the fill.
            disconnect(*connection);
            section->populate(this, config);
        });
}

void OutgoingCallsHandler::initSection(SettingsSection* section, const SettingsConfig& config)
{
    Zelcor::Sessions::SessionManagerBase* session = config.session();
    // Assigned before the check, so a null session also replaces an earlier one. The methods that
    // read m_Session test it for null.
    m_Session = session;
    ASSERT_RETURN(session && session->getCallSettingsHandler());
    if (section->getType() == SettingsSectionType::RegisterCall) {
        // Follows the stored setting: when its value changes, the registration is verified again
        // and m_Registered updated.
        auto* registered = new Zelcor::Utils::SettingsValueBool(
            Keys::DefaultCallingApplication, storedBool(Keys::DefaultCallingApplication, false), this);
        CHECKED_CONNECT(registered, &Zelcor::Utils::SettingsValueBool::valueChanged, this,
            &OutgoingCallsHandler::updateRegisterToCallNeededValue);
    }
    // Runs only if the session's handler is a different one. Filling the section again for the
    // same session keeps the handler and the enabler.
    if (section->getType() == SettingsSectionType::SupplementaryServicesAndHighlightCall
        && m_CallSettingsHandler != session->getCallSettingsHandler()) {
        if (m_NetworkEnabler) {
            LOG_ERROR << "!m_NetworkEnabler"
                      << " failed";
            // An enabler left from an earlier handler would go on following the old session, so it
            // goes before the new one is made. The QPointer turns null by itself.
            delete m_NetworkEnabler.data();
        }
        m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EQviSession, this);
        m_CallSettingsHandler = session->getCallSettingsHandler();
    }
}

// Maps a service's label id and its error id to the same object, so getErrorText() can start from
// the error id alone. Other ids give null, as does a handler that is gone.
CallSettingsObject* OutgoingCallsHandler::getCallSettingsObjectForTextId(Id::Value textId) const
{
    ASSERT_RETURN_VALUE(m_CallSettingsHandler, nullptr);
    switch (textId) {
    case Id::AutomaticCallback:
    case Id::AutomaticCallbackError:
        return m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::AutomaticCallback);
    case Id::HideNumber:
    case Id::HideNumberError:
        return m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::HideNumber);
    default:
        return nullptr;
    }
}

// Creates the switch of one service and ties it to the service object. Without a handler or an
// object it adds nothing, and the refill on servicesReady gets another chance.
void OutgoingCallsHandler::populateSettings(
    int serviceType, Id::Value textId, Id::Value errorTextId, SettingsSection* section, QObject* itemParent)
{
    CallSettingsObject* service = m_CallSettingsHandler
        ? m_CallSettingsHandler->getCallSettingsObject(static_cast<CallSettingsObject::Type>(serviceType))
        : nullptr;
    if (!service)
        return;
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    // A switch made after the object announced its state would show off until the next fetch.
    if (service->getDone())
        item->setOn(service->getActive());
    // The switch follows the server's state; flipping it asks the server.
    // The object announcing a state the server kept moves the switch back without asking again.
    QPointer<CallSettingsObject> guarded(service);
    // Connected after the first setOn(), so showing the initial state sends no request. If the
    // object announces true, the switch turns on, finds getActive() already true and stops there.
    // If the user then turns it off, false differs from true and setActive(false) is called.
    CHECKED_CONNECT(item, &SettingsItem::onChanged, service, [guarded](bool on) {
        if (guarded && on != guarded->getActive())
            guarded->setActive(on);
    });
    CHECKED_CONNECT(service, &CallSettingsObject::activeChanged, item, &SettingsItem::setOn);
    CHECKED_CONNECT(service, &CallSettingsObject::doneChanged, item, [item](bool done) { item->setWaiting(!done); });
    // doneChanged reports only later changes, so a request already under way has to be shown here.
    item->setWaiting(!service->getDone());
    // Error 0 means none. Only the id is set here; getErrorText() asks the service for the
    // wording.
    CHECKED_CONNECT(service, &CallSettingsObject::errorChanged, item,
        [item, errorTextId](int error) { item->setErrorTextId(error != 0 ? errorTextId : Id::NoError); });
    // The switch has no use without its service object. deleteLater() leaves the deletion to the
    // event loop and not to the middle of the destroyed signal.
    CHECKED_CONNECT(service, &QObject::destroyed, item, &QObject::deleteLater);
    if (m_NetworkEnabler) {
        item->setEnabled(m_NetworkEnabler->isEnabled());
        m_NetworkEnabler->connect(item);
    }
    section->addItem(item);
}

// Needs just one of the two configuration flags. Without a controller the switch and the shortcut
// can still be set, but no controller is told.
void OutgoingCallsHandler::populateHighlightCall(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    if (!config.configurationFlag(CallingId) && !config.configurationFlag(HighlightCallId))
        return;
    Zelcor::Services::ShortcutDialController* controller = m_Session ? m_Session->getShortcutDialController() : nullptr;

    auto* highlightCall = new SettingsItem(SettingsItemType::SwitchWithColumn, this, Id::HighlightCall, itemParent);
    bindSwitch(highlightCall, Keys::HighlightCallEnabled, false, this);
    // The switch and the shortcut drop-down both notify the same controller slot, so turning the
    // feature on or off and changing the keys take the same path.
    if (controller) {
        CHECKED_CONNECT(highlightCall, &SettingsItem::onChanged, controller,
            &Zelcor::Services::ShortcutDialController::shortcutKeySequenceChanged);
    }
    highlightCall->addChildItem(
        new SettingsItem(SettingsItemType::Label, this, Id::HighlightCallHelpText, highlightCall));

    // Filled before the drop-down is created, since getValues() answers from this list.
    m_ShortcutChoices = shortcutChoices();
    auto* setShortcut = new SettingsItem(SettingsItemType::DropDown, this, Id::HighlightCallKeySequence, highlightCall);
    m_SetShortcutItem = setShortcut;
    auto* storedShortcut = new Zelcor::Utils::SettingsValueInt(Keys::HighlightCallKeySequence, QVariant(false), this);
    CHECKED_CONNECT(
        storedShortcut, &Zelcor::Utils::SettingsValueInt::valueChanged, setShortcut, &SettingsItem::setValue);
    // Connected ahead of the controller below. Qt calls directly connected slots in the order of
    // connection, so the value object receives the choice before the controller is told.
    CHECKED_CONNECT(
        setShortcut, &SettingsItem::valueChanged, storedShortcut, &Zelcor::Utils::SettingsValueInt::setValue);
    if (controller) {
        CHECKED_CONNECT(setShortcut, &SettingsItem::valueChanged, controller,
            &Zelcor::Services::ShortcutDialController::shortcutKeySequenceChanged);
    }
    QString shortcut = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                           .value(Keys::HighlightCallKeySequence, QString())
                           .toString();
    // With nothing stored the first choice is used, which is "Ctrl+Shift+C".
    if (shortcut.isEmpty())
        shortcut = m_ShortcutChoices.first();
    // Through setText and the connections above: a first visit stores the default.
    setShortcut->setValue(shortcut);
    highlightCall->addChildItem(setShortcut);
    // Where the desktop lets no program take a system-wide shortcut, the page says so.
    if (!controller || !controller->isGlobalShortcutAvailable()) {
        // A missing controller, for instance without a session, counts as unavailable too.
        highlightCall->addChildItem(
            new SettingsItem(SettingsItemType::Label, this, Id::HighlightCallUnavailable, highlightCall));
    }
    section->addItem(highlightCall);
}

void OutgoingCallsHandler::populateRegisterCall(SettingsSection* section, QObject* itemParent)
{
    // Both members must be set before buildRegisterColumn(), which returns at once without a
    // column and verifies the registration through the helper.
    m_RegisterCall = m_Session ? m_Session->getRegisterCallProtocolHelper() : nullptr;
    m_RegisterColumn = new SettingsItem(SettingsItemType::Column, this, Id::None, itemParent);
    buildRegisterColumn();
    section->addItem(m_RegisterColumn);
}

// Throws the column's items away and creates them again, so that they show the present
// registration. It does nothing before the section is built or after its column is destroyed.
void OutgoingCallsHandler::buildRegisterColumn()
{
    if (!m_RegisterColumn)
        return;
    // Verified before the items are made, because their texts depend on m_Registered.
    updateRegisterToCallNeededValue();
    m_RegisterColumn->removeAllChildItems();
    m_RegisterColumn->addChildItem(
        new SettingsItem(SettingsItemType::Label, this, Id::RegisterCallHelpText, m_RegisterColumn));
    auto* button = new SettingsItem(SettingsItemType::Button, this, Id::RegisterNow, m_RegisterColumn);
    CHECKED_CONNECT(button, &SettingsItem::clicked, this, &OutgoingCallsHandler::registerToCallButtonClicked);
    m_RegisterColumn->addChildItem(button);
}

// Acts on the last verified state, then verifies again and does not assume success. From
// unregistered, a click calls repairRegistryEntries(); if the check then passes, the new button
// reads "Unregister".
void OutgoingCallsHandler::registerToCallButtonClicked()
{
    if (m_RegisterCall) {
        if (m_Registered)
            m_RegisterCall->Unregister();
        else
            m_RegisterCall->repairRegistryEntries();
    }
    buildRegisterColumn();
}

// Without a helper m_Registered keeps its last value, which is false at the start.
void OutgoingCallsHandler::updateRegisterToCallNeededValue()
{
    if (m_RegisterCall)
        m_Registered = m_RegisterCall->verifyRegistryEntries();
}

QString OutgoingCallsHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case Id::None:
    case Id::NoError:
        return QString();
    case Id::RegisterNow:
        // The button names what a click will do, not the present state.
        return m_Registered ? tr("Unregister") : tr("Register Now");
    case Id::AutomaticCallback:
        return tr("Automatic Callback");
    case Id::HighlightCall:
        return tr("Highlight to Call");
    case Id::HighlightCallHelpText:
        return tr("With a shortcut key, you can automatically call numbers you’ve selected in text on screen. To set "
                  "the shortcut, select the preferred combination from the dropdown below “set hotkey”. These will "
                  "override app keyboard shortcuts, so choose key commands you are not using elsewhere.");
    case Id::HighlightCallKeySequence:
        return tr("Set Hotkey");
    case Id::HighlightCallServicesLinkText:
        return tr("Open system preferences");
    case Id::HighlightCallUnavailable:
        return tr("This desktop does not let programs use system-wide shortcuts: the hotkey is kept, but it cannot "
                  "call selected numbers here.");
    case Id::HideNumber:
        return tr("Block My Caller ID");
    case Id::RegisterCallHelpText:
        // The name is inserted after translation, so a translated sentence can place %1 where its
        // grammar needs it.
        return (m_Registered ? tr("%1 is registered as a calling application.")
                             : tr("%1 is not registered as a calling application."))
            .arg(QStringLiteral("Velmora"));
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString OutgoingCallsHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getErrorTextId()) {
    case Id::NoError:
        return QString();
    case Id::AutomaticCallbackError:
    case Id::HideNumberError: {
        const CallSettingsObject* service = getCallSettingsObjectForTextId(item.getErrorTextId());
        // The service may be gone while an item still carries its error id; the error text is then
        // empty.
        if (!service)
            return QString();
        int code = 0;
        QString text;
        // Returns the kind of error and fills code and text as outputs. serviceErrorText() needs
        // all three.
        const int kind = service->getError(code, text);
        return serviceErrorText(kind, code, text);
    }
    case Id::ErrorSettingKeySequence:
        return tr("Failed to set shortcut, please try another key combination");
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getErrorTextId());
        return QString();
    }
}

// Gives the shortcut last accepted by setText(), not the stored setting, which is why
// populateHighlightCall() has to set the drop-down's value once.
QString OutgoingCallsHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    if (item.getTextId() == Id::HighlightCallKeySequence)
        return m_CurrentShortcut;
    textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
    return QString();
}

// Only remembers the text. Storing it and telling the controller is left to the connections on the
// drop-down's valueChanged.
bool OutgoingCallsHandler::setText(const SettingsItem& item, const QString& text)
{
    if (item.getTextId() == Id::HighlightCallKeySequence) {
        m_CurrentShortcut = text;
        return true;
    }
    textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
    return false;
}

// The list is empty until populateHighlightCall() has run.
QStringList OutgoingCallsHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    if (item.getTextId() == Id::HighlightCallKeySequence)
        return m_ShortcutChoices;
    textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
