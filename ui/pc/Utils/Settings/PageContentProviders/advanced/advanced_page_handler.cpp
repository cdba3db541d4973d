/*
 * Fills the sections of the Advanced page and answers its items' requests for text.
 * populateSection remembers the session and builds one section per call; the items then come back
 * to the handler for their descriptions and values, chosen by text id. Logging and log-file
 * actions leave as signals, which the constructor connects to the application services. The
 * analytics switch instead works through a stored setting that also informs the session and the
 * analytics helper. A new item needs its text id in getDescriptionText, and in getText and setText
 * if it carries a text.
 */
#include "Utils/Settings/PageContentProviders/advanced/advanced_page_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Settings/PageContentProviders/advanced/proxy_selection_item.h"
#include "Utils/Settings/PageContentProviders/switch_binding.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/qml_window_traits.h"
#include "Utils/string_helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QWindow>

namespace Utils {
namespace Settings {

namespace {

namespace Keys = Zelcor::Setting::Keys;

// Configuration ids of the analytics switch.
enum ConfigurationId { OstrelId = 440, AnalyticsOfferedId = 450, AnalyticsEnabledId = 482 };

// The credential type a credentials item's text id stands for, by its type name.
QString credentialsTypeName(SettingsItemTextId::Value textId)
{
    // The numbers are the type codes StringHelper::credentialsTypeName expects, so they must stay
    // in step with it. An id that is no credentials item is logged and gets an empty name.
    switch (textId) {
    case SettingsItemTextId::SIPCredentials:
        return Utils::StringHelper::credentialsTypeName(0);
    case SettingsItemTextId::XMPPCredentials:
        return Utils::StringHelper::credentialsTypeName(1);
    case SettingsItemTextId::QVICredentials:
        return Utils::StringHelper::credentialsTypeName(2);
    case SettingsItemTextId::LDAPCredentials:
        return Utils::StringHelper::credentialsTypeName(3);
    default:
        LOG_ERROR << "false"
                  << " failed";
        return QString();
    }
}

} // namespace

// Connects the page's signals to the application services. Without services the handler still
// works, but its logging and log-file signals have no receiver from here.
AdvancedPageHandler::AdvancedPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    auto* application = Utils::ApplicationServices::current();
    if (!application)
        return;
    // The application object is the connections' context: they end with it.
    QObject* context = QCoreApplication::instance();
    CHECKED_CONNECT(this, &AdvancedPageHandler::enableBasicLogging, context,
        [application](bool enable) { application->enableBasicLogging(enable); });
    CHECKED_CONNECT(this, &AdvancedPageHandler::enableAdvancedLogging, context,
        [application](bool enable) { application->enableAdvancedLogging(enable); });
    // Reached only after the user confirms, since the button leads to clearAllLogsConfirmation and
    // not to this signal.
    CHECKED_CONNECT(
        this, &AdvancedPageHandler::clearAllLogs, context, [application]() { application->deleteLogFiles(); });
    CHECKED_CONNECT(
        this, &AdvancedPageHandler::openLogsFolder, context, [application]() { application->openLogFolder(); });
}

// Builds the section according to its type. The items get itemParent as their parent, not the
// handler.
void AdvancedPageHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    // Set before the switch because the credentials section and the analytics switch both read
    // m_Session.
    m_Session = config.session();
    switch (section->getType()) {
    case SettingsSectionType::Troubleshoot:
        populateTroubleshootSettings(section, config, itemParent);
        break;
    case SettingsSectionType::Proxy:
        // The proxy item reads and writes its settings itself; the handler supplies only the
        // restart notice, through this text id.
        section->addItem(new ProxySelectionItem(this, SettingsItemTextId::ProxyRestartText, itemParent));
        break;
    case SettingsSectionType::Credentials:
        populateCredentialsSettings(section, itemParent);
        break;
    case SettingsSectionType::Cookies:
        // No cookie action is offered: the page drops the empty section.
        break;
    // A section type unknown to this page is a programming error, not a case to pass over quietly.
    default:
        ASSERT_RETURN(false);
    }
}

QString AdvancedPageHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    // An item may have no description on purpose; answering here keeps it from being reported as
    // an unknown id below.
    case SettingsItemTextId::None:
        return QString();
    case SettingsItemTextId::EnableBasicLogging:
        return tr("Basic Logging");
    case SettingsItemTextId::EnableAdvancedLogging:
        return tr("Detailed Logging");
    case SettingsItemTextId::SendAnalytics:
        return tr("Send Analytics");
    case SettingsItemTextId::ClearAllLogs:
        return tr("Clear All Logs");
    case SettingsItemTextId::OpenFolder:
        return tr("Show Logs");
    case SettingsItemTextId::ProxyRestartText:
        return tr("Restart this application for changes to take effect.");
    case SettingsItemTextId::ClearAllCookies:
        return tr("Clear All Cookies");
    case SettingsItemTextId::DMUrl:
        return tr("Configuration URL");
    case SettingsItemTextId::SIPCredentials:
    case SettingsItemTextId::XMPPCredentials:
    case SettingsItemTextId::QVICredentials:
    case SettingsItemTextId::LDAPCredentials:
        return credentialsTypeName(item.getTextId());
    case SettingsItemTextId::CallBridge:
        // A heading over no field would stand alone.
        return myRoomFieldsShown() ? tr("Call bridge") : QString();
    case SettingsItemTextId::MyRoomDialInNumber:
        return tr("Phonenumber");
    case SettingsItemTextId::MyRoomHostPin:
        return tr("Moderator PIN");
    case SettingsItemTextId::MyRoomPin1:
        return tr("PIN 1");
    case SettingsItemTextId::MyRoomPin2:
        return tr("PIN 2");
    default:
        // An id without a case is reported together with the name of this function, and the item
        // gets an empty description.
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

QString AdvancedPageHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    // No item of this page has an error text, so every id that arrives here is reported.
    textIdAssertion(languageRefresh, __FUNCTION__, item.getErrorTextId());
    return QString();
}

// Only the configuration address and the meeting-room values are texts of the handler. The
// credential and proxy items carry their own values and have no case here.
QString AdvancedPageHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::DMUrl:
        // Read from the application's settings at each call, so the field shows the address as it
        // is stored now.
        return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .value(Keys::ConfigurationUrl, QString())
            .toString();
    case SettingsItemTextId::MyRoomDialInNumber:
    case SettingsItemTextId::MyRoomHostPin:
    case SettingsItemTextId::MyRoomPin1:
    case SettingsItemTextId::MyRoomPin2:
        return myRoomText(item.getTextId());
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

// The result tells the caller whether the text was taken. Only the meeting-room values can be; an
// unknown id is reported and refused.
bool AdvancedPageHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::DMUrl:
        return false;
    case SettingsItemTextId::MyRoomDialInNumber:
    case SettingsItemTextId::MyRoomHostPin:
    case SettingsItemTextId::MyRoomPin1:
    case SettingsItemTextId::MyRoomPin2:
        return setMyRoomText(item.getTextId(), text);
    default:
        textIdAssertion(false, __FUNCTION__, item.getTextId());
        return false;
    }
}

QStringList AdvancedPageHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    // No item of this page offers a list of values, so a request for one is reported and answered
    // with an empty list.
    textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
    return QStringList();
}

// ---- troubleshooting

void AdvancedPageHandler::populateTroubleshootSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    // The calls set the order on the page: the logging switches, the analytics switch if it is
    // offered, then the two buttons.
    addLoggingSwitches(section, itemParent);
    addAnalyticsSwitch(section, config, itemParent);

    auto* openFolder = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::OpenFolder, itemParent);
    // The click is passed on as the handler's own signal, which the constructor has connected to
    // the application services.
    CHECKED_CONNECT(openFolder, &SettingsItem::clicked, this, &AdvancedPageHandler::openLogsFolder);
    section->addItem(openFolder);

    auto* clearLogs
        = new SettingsItem(SettingsItemType::ButtonSecondary, this, SettingsItemTextId::ClearAllLogs, itemParent);
    // Leads to the question first; clearAllLogs is emitted only from its answer.
    CHECKED_CONNECT(clearLogs, &SettingsItem::clicked, this, &AdvancedPageHandler::clearAllLogsConfirmation);
    section->addItem(clearLogs);
}

// Adds the basic and the detailed switch and ties the second to the first. Returns the basic
// switch.
SettingsItem* AdvancedPageHandler::addLoggingSwitches(SettingsSection* section, QObject* itemParent)
{
    auto* basic = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::EnableBasicLogging, itemParent);
    bindSwitch(basic, Keys::BasicLogging, true, this);
    // Connected after bindSwitch, so a change made to the switch while it is being bound is not
    // passed on as the user's.
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, this, &AdvancedPageHandler::enableBasicLogging);
    section->addItem(basic);

    // Detailed logging is usable only while basic logging is on, and goes off with it.
    auto* detailed = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::EnableAdvancedLogging, itemParent);
    bindSwitch(detailed, Keys::AdvancedLogging, false, this);
    // The connections below react only to later changes, so the starting state has to be set by
    // hand.
    detailed->setEnabled(basic->isOn());
    CHECKED_CONNECT(detailed, &SettingsItem::onChanged, this, &AdvancedPageHandler::enableAdvancedLogging);
    // Connected before the handler that switches detailed logging off, so the switch is first
    // disabled and then turned off. Turning basic logging back on enables the detailed switch
    // again but leaves it off: the earlier choice is not restored.
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, detailed, &SettingsItem::setEnabled);
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, detailed, [detailed](bool on) {
        if (!on)
            detailed->setOn(false);
    });
    section->addItem(detailed);
    return basic;
}

void AdvancedPageHandler::addAnalyticsSwitch(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    // The switch is left out without a configuration, or when the configuration neither offers nor
    // enables analytics; one of the two is enough.
    const Zelcor::Configuration::Config* configuration = config.configuration();
    if (!configuration
        || !(configuration->value(AnalyticsOfferedId).toBool() || configuration->value(AnalyticsEnabledId).toBool()))
        return;
    const bool ostrelEnabled = storedBool(Keys::OstrelViewEnabled, configuration->value(OstrelId).toBool());
    auto* analyticsSwitch
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::SendAnalytics, itemParent);
    Zelcor::Utils::GoogleAnalyticsHelper& analytics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
    const bool analyticsOn = storedBool(Keys::OstrelAnalyticsAllowed, true);
    // Set before the switch is connected to the setting below, so showing the stored choice does
    // not count as a change by the user.
    analyticsSwitch->setOn(analyticsOn);
    // Must come before the next line, which asks the helper whether it is enabled. Enabled is the
    // configuration's decision, while setOn below carries the user's choice.
    analytics.setEnabled(configuration->value(AnalyticsEnabledId).toBool());
    // Either reason makes the switch usable. With analytics merely offered, the helper disabled
    // and Ostrel off, the switch is shown but cannot be operated.
    analyticsSwitch->setEnabled(ostrelEnabled || analytics.isEnabled());
    analytics.setOn(analyticsOn);

    // The setting stands between the switch and everyone who depends on it: a click changes the
    // setting, and its valueChanged then reaches the session and the analytics helper. A change
    // arriving through the setting moves the switch along the same path.
    auto* analyticsValue = new Zelcor::Utils::SettingsValueBool(Keys::OstrelAnalyticsAllowed, analyticsOn, this);
    CHECKED_CONNECT(
        analyticsValue, &Zelcor::Utils::SettingsValueBool::valueChanged, analyticsSwitch, &SettingsItem::setOn);
    CHECKED_CONNECT(
        analyticsSwitch, &SettingsItem::onChanged, analyticsValue, &Zelcor::Utils::SettingsValueBool::setValue);
    // The page can be built without a session; the choice is then still kept and passed to the
    // helper, with nothing to reload.
    if (m_Session) {
        CHECKED_CONNECT(analyticsValue, &Zelcor::Utils::SettingsValueBool::valueChanged, m_Session.data(),
            &Zelcor::Sessions::SessionManagerBase::reloadOstrel);
    }
    CHECKED_CONNECT(analyticsValue, &Zelcor::Utils::SettingsValueBool::valueChanged, this,
        [](bool on) { Zelcor::Utils::GoogleAnalyticsHelper::getInstance().setOn(on); });

    // The Services page's Ostrel switch writes the same key: it enables or disables this switch.
    auto* ostrelValue = new Zelcor::Utils::SettingsValueBool(Keys::OstrelViewEnabled, ostrelEnabled, this);
    CHECKED_CONNECT(
        ostrelValue, &Zelcor::Utils::SettingsValueBool::valueChanged, analyticsSwitch, &SettingsItem::setEnabled);
    section->addItem(analyticsSwitch);
}

// Shows the question and returns to the caller; the answer arrives later through messageAccepted.
void AdvancedPageHandler::clearAllLogsConfirmation()
{
    // Taken before the box is shown, while the window the user clicked in still has the focus. If
    // that window stays on top, the box must too, or it could open hidden behind it.
    const bool stayOnTop = isQmlWindowAlwaysOnTop(QGuiApplication::focusWindow());
    auto* box
        = new Dialogs::MessageWindow(nullptr, tr("Confirm Deletion"), tr("Delete all log files for this application?"),
            false, QDialogButtonBox::NoButton, stayOnTop, false, true, true);
    QPushButton* cancel = box->addButton(tr("Cancel"), QDialogButtonBox::NoRole, true);
    box->addButton(tr("Delete Logs"), QDialogButtonBox::YesRole, false);
    // The handler is the connection's context, so an answer given after the page is gone does
    // nothing.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, [this](bool) { emit clearAllLogs(); });
    box->showAndActivate();
    // Cancel gets the focus once the box is shown, so a key pressed in haste does not land on the
    // button that deletes.
    if (cancel)
        cancel->setFocus();
}

} // namespace Settings
} // namespace Utils
