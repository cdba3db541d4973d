// The Extensions page's provider: one switch per connector of the add-in interface with its four
// labels, switching a connector off and on, connectors that arrive while the page is shown, the
// connector policy written once, and the user's switch that hides the list.

#include "Utils/Settings/PageContentProviders/extensions/extensions_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "configuration_session.h"
#include "page_fixtures.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QFile>
#include <QtTest>

#include <memory>

using Utils::Settings::ExtensionsPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::ApiProvider::ConnectorData;
using Zelcor::Setting::SettingKey;
using Id = Utils::Settings::SettingsItemTextId;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Runs the extensions provider on a controller and a configuration session and checks the
// section's items, the connectors and the stored application settings. Connectors enter through
// the controller's connected call; filling a section turns them into items, and from then on a
// switch and its connector's state drive each other. The pages share one settings file, so it is
// deleted before each test.
constexpr int ApiConnectorsId = 346;
constexpr int ApiConnectorsPolicyId = 347;

// Members are built from top to bottom and destroyed in reverse, so the provider, which holds the
// controller's address, goes before the controller, and the controller before the session it was
// initialised with.
struct ExtensionsPage
{
    ExtensionsPage()
        : session({ { ApiConnectorsId, true }, { ApiConnectorsPolicyId, QStringLiteral("all") } })
    {
        controller.Initialize({}, &session, session.config());
    }

    std::unique_ptr<SettingsSection> populate(SettingsSectionType::Value type)
    {
        auto section = std::make_unique<SettingsSection>(type, nullptr);
        section->populate(&provider, SettingsConfig(&session));
        return section;
    }
    // Walks the rows of the controller's model and gives null for an unknown id. The tests use the
    // result unchecked, so the connector must have been reported first.
    ConnectorData* connector(int clientId) const
    {
        const QAbstractItemModel* model = controller.getModel(0);
        for (int row = 0; row < model->rowCount(); ++row) {
            auto* data = model->index(row, 0).data(355).value<ConnectorData*>();
            if (data && data->clientId() == clientId)
                return data;
        }
        return nullptr;
    }

    Fixture::ConfigurationSession session;
    Zelcor::ApiProvider::Controller controller;
    ExtensionsPageHandler provider { &controller, nullptr };
};

} // namespace

class TestExtensionsPageHandler : public QObject
{
    Q_OBJECT

private slots:
    // Otherwise the switched-off list or the policy stored by one test would still apply in the
    // next. A missing file does no harm: the result is ignored.
    void init() { QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Application)); }

    void eachConnectorHasASwitchThatSetsItsState()
    {
        ExtensionsPage page;
        page.controller.onConnectorConnected(
            7, QStringLiteral("Notes"), QString(), QStringLiteral("Takes notes"), QStringLiteral("1.2"));
        // Accepted before the section is filled, so the switch has to read a state that already
        // exists instead of waiting for a change.
        page.connector(7)->setState(ConnectorData::Accepted);
        auto section = page.populate(SettingsSectionType::ManageExtensions);
        QCOMPARE(Fixture::textIdsOf(section.get()), QList<int>({ Id::ManageExtensionsHelpText, Id::ConnectorName }));
        QCOMPARE(section->getItems().first()->getDescription(),
            QStringLiteral("Restart this application for changes to take effect."));
        SettingsItem* column = section->getItems().at(1);
        QCOMPARE(column->getChildItems().size(), 1);
        SettingsItem* notes = column->getChildItems().first();
        QCOMPARE(notes->getDescription(), QStringLiteral("Notes"));
        QVERIFY(notes->isOn());
        QStringList labels;
        for (const SettingsItem* label : notes->getChildItems())
            labels << label->getDescription();
        QCOMPARE(
            labels, QStringList({ "Connected: Yes", "Vendor Name: ", "Description: Takes notes", "Version: 1.2" }));

        notes->setOn(false);
        QCOMPARE(page.connector(7)->state(), ConnectorData::Rejected);
        notes->setOn(true);
        QCOMPARE(page.connector(7)->state(), ConnectorData::Accepted);
        // A change made elsewhere moves the switch.
        page.connector(7)->setState(ConnectorData::Rejected);
        // Checked without running the event loop, so the state change has to reach the switch
        // synchronously.
        QVERIFY(!notes->isOn());

        // A connector that arrives while the page is shown gets its switch at once, off until accepted.
        page.controller.onConnectorConnected(8, QStringLiteral("Dialer"), QStringLiteral("Acme"), QString(), QString());
        QCOMPARE(column->getChildItems().size(), 2);
        QVERIFY(!column->getChildItems().at(1)->isOn());
        // Description and version are empty for this connector, yet each still gets its label.
        QCOMPARE(column->getChildItems().at(1)->getChildItems().size(), 4);
    }

    void noConnectorsOrSwitchedOff()
    {
        ExtensionsPage page;
        auto empty = page.populate(SettingsSectionType::ManageExtensions);
        QCOMPARE(empty->getItems().first()->getDescription(), QStringLiteral("You have no extensions installed."));

        Zelcor::Setting::Settings(SettingKey::Application).setValue(Keys::ApiConnectorsEnabled, false);
        // A new page, built after the value is stored. It has no items at all, not even the text
        // shown for an empty list.
        ExtensionsPage hidden;
        QVERIFY(hidden.populate(SettingsSectionType::ManageExtensions)->getItems().isEmpty());
    }

    void theConnectorPolicyIsWrittenOnce()
    {
        ExtensionsPage page;
        QVERIFY(page.populate(SettingsSectionType::ExtensionSettings)->getItems().isEmpty());
        Zelcor::Setting::Settings application(SettingKey::Application);
        // The section has no items, so this stored value is what filling it leaves behind. It is
        // first-party although the session carries "all".
        QCOMPARE(application.value(Keys::ApiConnectorsAllowed).toString(), QStringLiteral("first-party"));
        application.setValue(Keys::ApiConnectorsAllowed, QStringLiteral("all"));
        // The value set above differs from the one the provider wrote, so a second write would
        // bring first-party back.
        page.populate(SettingsSectionType::ExtensionSettings);
        QCOMPARE(application.value(Keys::ApiConnectorsAllowed).toString(), QStringLiteral("all"));
    }
};

QTEST_MAIN(TestExtensionsPageHandler)
#include "tst_extensions_page_handler.moc"
