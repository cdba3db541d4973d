/*
 * Fills the sections of the Extensions page and answers the text requests of their items.
 * populateSection picks up the session and hands each section type to its own method. Rows of the
 * connector model become switches with label children in extensionsAdded, first for the rows
 * already there and then for each insertion. Switches and labels carry their connector as a
 * property, so a toggle travels from the switch to the connector's state, and a change in the
 * connector travels back through connectorChanged to the switch and its labels.
 */
#include "Utils/Settings/PageContentProviders/extensions/extensions_page_handler.h"

#include "Utils/Settings/PageContentProviders/switch_binding.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAbstractItemModel>

namespace Utils {
namespace Settings {

namespace {

using Zelcor::ApiProvider::ConnectorData;
namespace Keys = Zelcor::Setting::Keys;
using Id = SettingsItemTextId;

// The switch and the labels of a row keep their connector under this property name, and
// connectorOf reads it back under the same name.
const char* const ConnectorProperty = "connector";
// The model role that holds a row's connector.
constexpr int ConnectorDataRole = 355;

// Configuration ids: Outlook contact search, calendar access and its mail integration, the
// add-in interface and which connectors the server allows.
enum ConfigurationId {
    OutlookContactSearchId = 215,
    OutlookCalendarId = 397,
    OutlookMailId = 10,
    ApiConnectorsId = 346,
    ApiConnectorsPolicyId = 347
};

} // namespace

// m_ExtensionsModel is initialised through m_ApiProviderController, so the header has to keep
// declaring the controller first. With no controller the model stays null and the list of
// extensions is not built.
ExtensionsPageHandler::ExtensionsPageHandler(QObject* addInController, QObject* parent)
    : PageContentProvider(parent)
    , m_ApiProviderController(qobject_cast<Zelcor::ApiProvider::Controller*>(addInController))
    , m_ExtensionsModel(m_ApiProviderController
              ? m_ApiProviderController->getModel(Zelcor::ApiProvider::Controller::ConnectorModel)
              : nullptr)
{ }

ConnectorData* ExtensionsPageHandler::connectorOf(const QObject* item)
{
    // A null item, an item without the property and an object of another class all end as null, so
    // callers need to test only the result.
    return item ? qobject_cast<ConnectorData*>(item->property(ConnectorProperty).value<QObject*>()) : nullptr;
}

void ExtensionsPageHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    // A session is taken only while none is held. The QPointer turns null when its object is
    // destroyed, so a later call can pick up a new session.
    if (!m_SessionMgr)
        m_SessionMgr = config.session();
    switch (section->getType()) {
    case SettingsSectionType::ContactsAndCalendars:
        populateContactsAndCalendarsSettings(section, config, itemParent);
        break;
    case SettingsSectionType::ExtensionSettings:
        setApiProviderAllowConnectorsSettings(config);
        break;
    case SettingsSectionType::ManageExtensions:
        populateManageExtensionsSettings(section, config, itemParent);
        break;
    default:
        ASSERT_RETURN(false);
    }
}

void ExtensionsPageHandler::populateContactsAndCalendarsSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(m_SessionMgr);
    // No Outlook is a normal case and just leaves the section empty, while a missing session or
    // configuration is an assertion.
    if (!m_SessionMgr->isOutlookAvailable())
        return;
    ASSERT_RETURN(config.configuration());
    if (config.configurationFlag(OutlookContactSearchId)) {
        auto* contactSearch
            = new SettingsItem(SettingsItemType::SwitchWithColumn, this, Id::EnableOutlookContactSearch, itemParent);
        bindSwitch(contactSearch, Keys::OutlookContactSearchAllowed, false, this);
        section->addItem(contactSearch);
    }
    // The calendar switch needs both flags, the contact search only its own. With 215 and 397 on
    // and 10 off, just the contact search appears.
    if (config.configurationFlag(OutlookCalendarId) && config.configurationFlag(OutlookMailId)) {
        auto* calendar
            = new SettingsItem(SettingsItemType::SwitchWithColumn, this, Id::EnableOutlookCalendar, itemParent);
        bindSwitch(calendar, Keys::OutlookCalendarAccess, false, this);
        section->addItem(calendar);
    }
}

void ExtensionsPageHandler::setApiProviderAllowConnectorsSettings(const SettingsConfig& config)
{
    ASSERT_RETURN(m_SessionMgr);
    Zelcor::Setting::Settings application(Zelcor::Setting::SettingKey::Application);
    const bool allowed
        = application.value(Keys::ApiConnectorsEnabled, config.configurationFlag(ApiConnectorsId)).toBool();
    const QString policy
        = config.configuration() ? config.configuration()->value(ApiConnectorsPolicyId).toString() : QString();
    // The setting is written only while it is still empty, so an existing choice is kept and a
    // second run changes nothing.
    if (allowed && policy == QLatin1String("all")
        && application.value(Keys::ApiConnectorsAllowed, QString()).toString().isEmpty())
        application.setValue(Keys::ApiConnectorsAllowed, QStringLiteral("first-party"));
}

void ExtensionsPageHandler::populateManageExtensionsSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    // Without a session the fallback is false, as && stops before the configuration is asked. A
    // stored value still takes precedence over the fallback.
    const bool allowed
        = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
              .value(Keys::ApiConnectorsEnabled, m_SessionMgr && config.configurationFlag(ApiConnectorsId))
              .toBool();
    if (!allowed || !m_ExtensionsModel)
        return;
    section->addItem(new SettingsItem(SettingsItemType::Label, this, Id::ManageExtensionsHelpText, itemParent));
    m_ExtensionsColumn = new SettingsItem(SettingsItemType::Column, this, Id::ConnectorName, itemParent);
    section->addItem(m_ExtensionsColumn);
    // rowsInserted does not report rows that were there before the connection, so they are added
    // by hand here. Three rows give the range 0 to 2; an empty model gives 0 to -1, and the loop
    // in extensionsAdded does not run.
    extensionsAdded(QModelIndex(), 0, m_ExtensionsModel->rowCount() - 1);
    CHECKED_CONNECT(
        m_ExtensionsModel, &QAbstractItemModel::rowsInserted, this, &ExtensionsPageHandler::extensionsAdded);
}

void ExtensionsPageHandler::extensionsAdded(const QModelIndex& parent, int first, int last)
{
    // The connection belongs to the handler, so the signal can still arrive when the column is
    // gone. Rows inserted below another row are skipped too, as only top-level rows are read as
    // connectors.
    if (!m_ExtensionsModel || !m_ExtensionsColumn || parent.isValid())
        return;
    for (int row = first; row <= last; ++row) {
        auto* connector = qobject_cast<ConnectorData*>(
            m_ExtensionsModel->index(row, 0).data(ConnectorDataRole).value<ConnectorData*>());
        if (!connector)
            continue;
        CHECKED_CONNECT(connector, &ConnectorData::changed, this, &ExtensionsPageHandler::connectorChanged);
        auto* extensionSwitch
            = new SettingsItem(SettingsItemType::SwitchWithColumn, this, Id::ConnectorName, m_ExtensionsColumn);
        // The state is set before onChanged is connected, so showing it is not taken for a user's
        // choice and written back to the connector.
        extensionSwitch->setOn(connector->state() == ConnectorData::Accepted);
        CHECKED_CONNECT(
            extensionSwitch, &SettingsItem::onChanged, this, &ExtensionsPageHandler::extensionEnabledChanged);
        if (connector->isOstrel()) {
            if (m_SessionMgr) {
                QPointer<Zelcor::Sessions::SessionManagerBase> session = m_SessionMgr;
                // This connection is made after the one to extensionEnabledChanged, and direct
                // connections run in that order, so the connector is already Accepted when the
                // session reloads. Turning the switch off reloads nothing.
                CHECKED_CONNECT(extensionSwitch, &SettingsItem::onChanged, m_SessionMgr.data(), [session](bool on) {
                    if (on && session)
                        session->reloadOstrel();
                });
            } else {
                LOG_ERROR << "(m_SessionMgr)"
                          << " failed. "
                          << "Signal receiver must not be NULL because it causes a crash.";
            }
        }
        const QVariant connectorValue = QVariant::fromValue<QObject*>(connector);
        extensionSwitch->setProperty(ConnectorProperty, connectorValue);
        m_ExtensionsColumn->addChildItem(extensionSwitch);
        for (Id::Value label :
            { Id::ConnectorConnected, Id::ConnectorVendor, Id::ConnectorDescription, Id::ConnectorVersion }) {
            auto* item = new SettingsItem(SettingsItemType::Label, this, label, extensionSwitch);
            item->setProperty(ConnectorProperty, connectorValue);
            extensionSwitch->addChildItem(item);
        }
    }
}

void ExtensionsPageHandler::extensionEnabledChanged(bool enabled)
{
    // sender() tells which switch was toggled, so this works only as a slot; a plain call finds no
    // connector and does nothing.
    ConnectorData* connector = connectorOf(qobject_cast<SettingsItem*>(sender()));
    if (connector)
        connector->setState(enabled ? ConnectorData::Accepted : ConnectorData::Rejected);
}

void ExtensionsPageHandler::connectorChanged()
{
    auto* connector = qobject_cast<ConnectorData*>(sender());
    if (!connector || !m_ExtensionsColumn)
        return;
    for (SettingsItem* extensionSwitch : m_ExtensionsColumn->getChildItems()) {
        if (connectorOf(extensionSwitch) != connector)
            continue;
        // The label texts are built from the connector each time they are asked for, so announcing
        // them again is enough to show the new values.
        for (SettingsItem* label : extensionSwitch->getChildItems())
            emit label->descriptionChanged(label->getDescription());
        extensionSwitch->setOn(connector->state() == ConnectorData::Accepted);
        return;
    }
}

QString ExtensionsPageHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    const ConnectorData* connector = connectorOf(&item);
    switch (item.getTextId()) {
    case Id::None:
        return QString();
    case Id::EnableOutlookContactSearch:
        return tr("Enable Outlook contact search");
    case Id::EnableOutlookCalendar:
        return tr("Enable Outlook calendar");
    case Id::ManageExtensionsHelpText:
        return m_ExtensionsColumn && !m_ExtensionsColumn->getChildItems().isEmpty()
            ? tr("Restart this application for changes to take effect.")
            : tr("You have no extensions installed.");
    case Id::ConnectorName:
        // The column has the same text id as its switches but no connector property, so it gets an
        // empty text.
        return connector ? connector->name() : QString();
    case Id::ConnectorConnected:
        return connector ? tr("Connected: %1").arg(connector->isConnected() ? tr("Yes") : tr("No")) : QString();
    case Id::ConnectorVendor:
        return connector ? tr("Vendor Name: %1").arg(connector->vendor()) : QString();
    case Id::ConnectorDescription:
        return connector ? tr("Description: %1").arg(connector->description()) : QString();
    case Id::ConnectorVersion:
        return connector ? tr("Version: %1").arg(connector->version()) : QString();
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString ExtensionsPageHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getErrorTextId());
    return QString();
}

QString ExtensionsPageHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
    return QString();
}

bool ExtensionsPageHandler::setText(const SettingsItem& item, const QString&)
{
    // No item of this page takes text, so each write is refused. A write is not a language
    // refresh, hence the fixed false.
    textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
    return false;
}

QStringList ExtensionsPageHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
