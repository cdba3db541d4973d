// The Services page's provider: the Ostrel switch and the two keys behind it, and the Team
// Telephony section that waits for the busy-lamp controller and is built once.

#include "../../../platform/zelcor/services_session.h"
#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "configuration_session.h"
#include "page_fixtures.h"
#include "settle.h"
#include "user_settings_folder.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QFile>
#include <QtTest>

#include <memory>

using Utils::Settings::ServicesPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Lists the direct children in their order, without going deeper, so a test can compare both which
// items were built and where they stand.
QList<int> childTextIds(const SettingsItem* item)
{
    QList<int> ids;
    for (const SettingsItem* child : item->getChildItems())
        ids << child->getTextId();
    return ids;
}

} // namespace

// Tests of two sections that the same provider fills. Provider and session are locals declared
// before the section in each test, so the section is destroyed first.
class TestServicesPageHandler : public QObject
{
    Q_OBJECT

private:
    // The returned section keeps working with the provider and session passed in, so both must
    // outlive it.
    std::unique_ptr<SettingsSection> populate(
        ServicesPageHandler& provider, Zelcor::Sessions::SessionManagerBase* session, SettingsSectionType::Value type)
    {
        auto section = std::make_unique<SettingsSection>(type, nullptr);
        section->populate(&provider, SettingsConfig(session));
        return section;
    }

    // One folder serves all tests of the class, which is why init() has to empty it before each of
    // them.
    TestSupport::UserSettingsFolder m_UserSettings;

private slots:
    // Qt Test runs this before each test, and a failed check here skips that test.
    void init()
    {
        QVERIFY(m_UserSettings.isValid());
        m_UserSettings.clear();
        // The application settings have a file of their own. Removing it gives the "nothing
        // stored" start on which the Ostrel switch is expected to be on; a file that is not there
        // is no error.
        QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Application));
    }

    // The switch is backed by two stores: OstrelViewEnabled in the application settings and
    // OstrelPanelVisible in the user settings. Both directions are tested, from the switch to the
    // keys and from a changed key to the switch.
    void ostrelSwitchStoresTheServiceAndThePanesVisibility()
    {
        Fixture::ConfigurationSession session({});
        ServicesPageHandler provider(nullptr);
        auto section = populate(provider, &session, SettingsSectionType::Ostrel);
        SettingsItem* enableOstrel = Fixture::itemOf(section.get(), SettingsItemTextId::EnableOstrel);
        QVERIFY(enableOstrel);
        QVERIFY(enableOstrel->isOn()); // on while nothing is stored
        // The order matters below, where the link is reached as child 1.
        QCOMPARE(childTextIds(enableOstrel),
            QList<int>({ SettingsItemTextId::LinkOstrelDesc, SettingsItemTextId::LinkOstrel }));
        QCOMPARE(enableOstrel->getDescription(), QStringLiteral("Enable Ostrel"));

        enableOstrel->setOn(false);
        Zelcor::Setting::Settings application(SettingKey::Application);
        // The default handed to value() is the opposite of the expected result, so a key that was
        // never written fails the check. The other key checks in this class use defaults the same
        // way.
        QCOMPARE(application.value(Keys::OstrelViewEnabled, true).toBool(), false);
        QCOMPARE(m_UserSettings.settings().value(Keys::OstrelPanelVisible, true).toBool(), false);
        // Child 1 is the link, which can't be used while the switch is off.
        QVERIFY(!enableOstrel->getChildItems().at(1)->isEnabled());

        // A change made elsewhere moves the switch and the pane's key alike.
        application.setValue(Keys::OstrelViewEnabled, true);
        // The change reaches the switch through the event loop, so the test polls for it. The
        // pane's key is then read at once and must already have followed.
        QTRY_VERIFY(enableOstrel->isOn());
        QCOMPARE(m_UserSettings.settings().value(Keys::OstrelPanelVisible, false).toBool(), true);
    }

    // The section is populated before the sub-sessions connect, so it starts as a hidden section
    // with an empty column and gets its items when the controller is announced.
    void teamTelephonyWaitsForTheBusyLampsAndIsBuiltOnce()
    {
        Fixture::ServicesSession fixture;
        Zelcor::Sessions::Sip::Utils::BlfHolder* holder = fixture.session()->getBlf();
        QVERIFY(holder);
        ServicesPageHandler provider(nullptr);
        auto section = populate(provider, fixture.session(), SettingsSectionType::TeamTelephony);
        // The column is there from the start, although empty, and is the same item that is filled
        // later; the pointer taken here stays in use to the end.
        QCOMPARE(section->getItems().size(), 1);
        SettingsItem* column = section->getItems().first();
        QVERIFY(!section->isVisible());
        QVERIFY(column->getChildItems().isEmpty());

        fixture.connectSubSessions();
        QVERIFY(TestSupport::settle());
        QVERIFY(section->isVisible());
        // Five switches followed by the row for the sound, in the order they are shown.
        const QList<int> built { SettingsItemTextId::ShowTeamTelephonyWindow, SettingsItemTextId::AlwaysOnTop,
            SettingsItemTextId::OpenWhenTeamMemberRings, SettingsItemTextId::BringToFrontWhenLineRings,
            SettingsItemTextId::AlwaysAskBeforeClosingWindow, SettingsItemTextId::ChooseSoundLabel };
        QCOMPARE(childTextIds(column), built);
        // Indexes 0 to 4 are the switches, which are on while nothing is stored; index 5 is the
        // sound row and is left out.
        for (int i = 0; i < 5; ++i)
            QVERIFY(column->getChildItems().at(i)->isOn());

        // Another announcement builds nothing more; losing the controller keeps the section shown.
        emit holder->blfControllerAvailable(true);
        // Emitting the signal from the test tells the listeners that the controller is gone
        // without taking it away. The items and the visible section must both stay.
        emit holder->blfControllerAvailable(false);
        QCOMPARE(childTextIds(column), built);
        QVERIFY(section->isVisible());

        // A switch stores its key.
        column->getChildItems().at(1)->setOn(false);
        // Child 1 is AlwaysOnTop, as in the list above.
        QCOMPARE(m_UserSettings.settings().value(Keys::TeamTelephonyWindowAlwaysOnTop, true).toBool(), false);
    }

    void noBusyLampsNoTeamTelephony()
    {
        Fixture::ConfigurationSession session({});
        ServicesPageHandler provider(nullptr);
        auto section = populate(provider, &session, SettingsSectionType::TeamTelephony);
        // Here not even an empty column is added, unlike a session with a busy-lamp holder that
        // has yet to announce its controller.
        QVERIFY(section->getItems().isEmpty());
    }

    void teamLineRingSignalNoneKeepsTheFile()
    {
        Fixture::ServicesSession fixture;
        // Connecting before populate() covers the other order: the controller is already there, so
        // the items must be built without waiting for an announcement.
        fixture.connectSubSessions();
        QVERIFY(TestSupport::settle());
        ServicesPageHandler provider(nullptr);
        auto section = populate(provider, fixture.session(), SettingsSectionType::TeamTelephony);
        // The sound row is the last child of the column, and the dropdown is the first child of
        // that row.
        SettingsItem* row = section->getItems().first()->getChildItems().last();
        SettingsItem* dropdown = row->getChildItems().first();
        const QStringList choices = dropdown->getValues();
        // The test needs a choice at index 1 that is not the last one. With two entries, at(1)
        // would be "None" itself.
        QVERIFY(choices.size() >= 3);
        // Stored directly and not through the dropdown, so the path is a value that the page did
        // not choose and any overwriting shows.
        m_UserSettings.settings().setValue(Keys::BusyLampRingFile, QStringLiteral("/some/ring.wav"));
        dropdown->setValue(choices.last()); // "None"
        QCOMPARE(dropdown->getValue(), choices.last());
        // Choosing "None" just turns the alert sound off. The ring file stays stored beside it.
        QCOMPARE(m_UserSettings.settings().value(Keys::TeamTelephonyAlertSound, true).toBool(), false);
        QCOMPARE(m_UserSettings.settings().value(Keys::BusyLampRingFile).toString(), QStringLiteral("/some/ring.wav"));

        dropdown->setValue(choices.at(1));
        QCOMPARE(m_UserSettings.settings().value(Keys::TeamTelephonyAlertSound, false).toBool(), true);
        // A real choice turns the sound on again and does replace the file. The check asks merely
        // that the path differs, since the new one depends on the list of sounds.
        QVERIFY(m_UserSettings.settings().value(Keys::BusyLampRingFile).toString() != QStringLiteral("/some/ring.wav"));
    }
};

QTEST_MAIN(TestServicesPageHandler)
#include "tst_services_page_handler.moc"
