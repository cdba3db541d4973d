// The General page's software update: the switch shows what the server allows and keeps the
// user's own choice through a time the server switches automatic updates off; the channel
// drop-down exists while the server offers more than one channel and takes only offered ones.

#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "page_fixtures.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/server.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using Utils::Settings::GeneralPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Each call builds a new Settings object, so a check reads the Application store at that moment
// and not through an object kept from before the edit.
Zelcor::Setting::Settings applicationSettings()
{
    return Zelcor::Setting::Settings(SettingKey::Application);
}

// A session with updates whose configuration offers them (204) and allows automatic ones (207).
class UpdatePage
{
public:
    // Builds the page the way the app would find it: the configuration and the channels first,
    // then the section. The provider fills the section during populate, so a value set after that
    // call would miss the first build.
    UpdatePage(bool offered, bool allowed, const QStringList& channels)
        : server(Fixture::demoServiceData(), QString())
        , session(&server, QStringLiteral("demo"), nullptr, &handler)
        , section(SettingsSectionType::SoftwareUpdate, nullptr)
    {
        session.config()->setValue(204, offered);
        session.config()->setValue(207, allowed);
        handler.setAvailableUpdateChannels(channels);
        section.populate(&provider, SettingsConfig(&session));
        const QList<SettingsItem*> items = section.getItems();
        // QList::value gives a null pointer for an index past the end, so a section left empty
        // because updates are not offered leaves both pointers null instead of asserting.
        automatic = items.value(0);
        column = items.value(1);
    }

    // Looked up again on each call, because the provider adds and removes the drop-down while the
    // page lives; a kept pointer could dangle. Null means the column is missing or has no child.
    SettingsItem* dropDown() const { return column ? column->getChildItems().value(0) : nullptr; }

    // The handler and the server stand before the session because members are initialised in this
    // order and the session's constructor takes both addresses. Destruction runs backwards, so the
    // section and its items go first, then the provider, then the session.
    Zelcor::VersionUpdateControl::VersionUpdateHandler handler;
    Zelcor::Simulation::Server server;
    Zelcor::Sessions::SessionManagerBase session;
    GeneralPageHandler provider { nullptr };
    SettingsSection section;
    SettingsItem* automatic = nullptr;
    SettingsItem* column = nullptr;
};

} // namespace

// Each test builds its own UpdatePage and plays the server by emitting the session's signals, then
// checks both what the items show and what the Application settings hold.
class TestSoftwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so a choice stored by one row cannot
    // leak into the next. Removing a file that does not exist merely returns false.
    void init() { QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Application)); }

    void theSwitchShowsWhatTheServerAllows_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("allowed");
        // An invalid QVariant stands for a key that was never written, which a plain bool column
        // could not tell from a stored false.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("enabled");
        // With no items the test returns before it compares the last two columns, so their values
        // do not matter in this row.
        QTest::newRow("not offered") << false << true << QVariant() << 0 << false << false;
        QTest::newRow("fresh profile") << true << true << QVariant() << 2 << true << true;
        QTest::newRow("user turned it off") << true << true << QVariant(false) << 2 << false << true;
        // The user's stored true loses to the server: the switch is off and disabled, yet the
        // store must still hold true afterwards.
        QTest::newRow("not allowed") << true << false << QVariant(true) << 2 << false << false;
    }

    void theSwitchShowsWhatTheServerAllows()
    {
        QFETCH(bool, offered);
        QFETCH(bool, allowed);
        QFETCH(QVariant, stored);
        QFETCH(int, items);
        QFETCH(bool, on);
        QFETCH(bool, enabled);
        // Writing an invalid value would not be the same as leaving the key out, so the fresh
        // profile row skips the write.
        if (stored.isValid())
            applicationSettings().setValue(Keys::AutomaticUpdate, stored);
        // The channel list is empty here, and the offered rows still expect two items: the column
        // is there even with no drop-down inside.
        UpdatePage page(offered, allowed, {});
        QCOMPARE(page.section.getItems().size(), items);
        if (!page.automatic)
            return;
        QCOMPARE(page.automatic->isOn(), on);
        QCOMPARE(page.automatic->isEnabled(), enabled);
        // Showing the state stores nothing.
        QCOMPARE(applicationSettings().value(Keys::AutomaticUpdate), stored);
    }

    void theUsersChoiceSurvivesTheServerSwitchingUpdatesOffAndOn()
    {
        UpdatePage page(true, true, {});
        QSignalSpy told(&page.session, &Zelcor::Sessions::SessionManagerBase::automaticUpdateChanged);
        emit page.session.automaticUpdateEnabledChanged(false);
        QVERIFY(!page.automatic->isOn());
        QVERIFY(!page.automatic->isEnabled());
        // The default of true lets both an absent key and a stored true pass. Only a stored false
        // fails, which would mean the server's off had been saved as the user's choice.
        QCOMPARE(applicationSettings().value(Keys::AutomaticUpdate, true), QVariant(true));

        emit page.session.automaticUpdateEnabledChanged(true);
        QVERIFY(page.automatic->isEnabled());
        QVERIFY(page.automatic->isOn());

        // Unlike the server's signal, this is the user's own edit and is stored. After the next
        // off and on the switch must therefore return to off, not to the on it had before.
        page.automatic->setOn(false);
        QCOMPARE(applicationSettings().value(Keys::AutomaticUpdate), QVariant(false));
        emit page.session.automaticUpdateEnabledChanged(false);
        emit page.session.automaticUpdateEnabledChanged(true);
        QVERIFY(!page.automatic->isOn());
    }

    void twoChannelsOfferTheDropDownWithTheFirstChosen()
    {
        UpdatePage page(true, true, { "stable", "preview" });
        SettingsItem* channels = page.dropDown();
        QVERIFY(channels);
        QCOMPARE(channels->getValues(), QStringList({ "stable", "preview" }));
        // Nothing is stored yet, so the first entry of the list is the one shown.
        QCOMPARE(channels->getValue(), QString("stable"));
    }

    void onlyAnOfferedChannelIsTaken()
    {
        UpdatePage page(true, true, { "stable", "preview" });
        QSignalSpy chosen(&page.provider, &GeneralPageHandler::updateChannelChanged);
        SettingsItem* channels = page.dropDown();
        // A channel outside the list changes nothing: the item keeps "stable", no key is written
        // and, as the count of 1 further down shows, no signal goes out.
        channels->setValue("nightly");
        QCOMPARE(channels->getValue(), QString("stable"));
        QVERIFY(!applicationSettings().contains(Keys::UpdateChannel));
        channels->setValue("preview");
        QCOMPARE(applicationSettings().value(Keys::UpdateChannel), QVariant("preview"));
        QCOMPARE(chosen.count(), 1);
        // The updates move the user to another channel through the drop-down.
        page.handler.moveToChannel("stable");
        QCOMPARE(channels->getValue(), QString("stable"));
        QCOMPARE(applicationSettings().value(Keys::UpdateChannel), QVariant("stable"));
    }

    void aShrunkChannelListDropsTheDropDownAtTheNextActivation()
    {
        UpdatePage page(true, true, { "stable", "preview" });
        QSignalSpy values(page.dropDown(), &SettingsItem::valuesChanged);
        // The signal alone updates the values of the existing drop-down but does not remove it.
        // The item goes when pageActiveChanged(false) arrives, and comes back with
        // pageActiveChanged(true) once two channels are offered again.
        emit page.session.updateChannelsChanged({ "stable" });
        QCOMPARE(values.count(), 1);
        QVERIFY(page.dropDown());
        page.provider.pageActiveChanged(false);
        QVERIFY(!page.dropDown());
        emit page.session.updateChannelsChanged({ "stable", "beta" });
        page.provider.pageActiveChanged(true);
        QVERIFY(page.dropDown());
    }
};

QTEST_MAIN(TestSoftwareUpdate)
#include "tst_software_update.moc"
