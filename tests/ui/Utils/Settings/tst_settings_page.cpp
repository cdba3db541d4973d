// A settings page lists the sections its type, the sign-in state and the server configuration
// call for, keeps only those its provider fills, loses a section that empties later, hands the
// values add-in connectors read to the add-in interface, and finds the help of the focused
// control.

#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "configuration_session.h"
#include "idle_call_controller.h"
#include "page_fixtures.h"
#include "recording_provider.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Fixture::RecordingProvider;
using Fixture::RecordingProviders;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsItemType;
using Utils::Settings::SettingsPage;
using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;

using SectionList = QList<int>;

namespace {

// Lists the section types in the order getSections() returns them, so the comparisons also cover
// the order on the page.
SectionList typesOf(const SettingsPage& page)
{
    SectionList types;
    for (const SettingsSection* section : page.getSections())
        types << section->getType();
    return types;
}

} // namespace

// Exercises single pages without a model. Tests that use both declare the recording providers
// before the page, so the page is destroyed first and its providers are still there while it goes.
class TestSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void sectionsFollowModeAndConfiguration_data()
    {
        // Page and mode are plain integers that the test turns back into a page type and a
        // configuration. The ids are the configuration flags to switch on, and showLogin is passed
        // on to configure().
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<bool>("showLogin");
        QTest::addColumn<SectionList>("sections");

        using S = SettingsSectionType;
        // Differs from the next row in showLogin alone: signed out, that argument decides whether
        // Login follows Language.
        QTest::newRow("general signed out")
            << int(SettingsPageType::General) << 0 << QList<int>() << false << SectionList { S::Language };
        QTest::newRow("general signed out with login")
            << int(SettingsPageType::General) << 0 << QList<int>() << true << SectionList { S::Language, S::Login };
        QTest::newRow("general signed in")
            << int(SettingsPageType::General) << 1 << QList<int> { 207 } << false
            << SectionList { S::Language, S::Notifications, S::Accessibility, S::SoftwareUpdate };
        // The three Advanced rows use no ids, so the mode alone decides: Troubleshoot and Proxy
        // signed out, Credentials and Cookies in addition when signed in, and Troubleshoot alone
        // with a call controller.
        QTest::newRow("advanced signed out") << int(SettingsPageType::Advanced) << 0 << QList<int>() << false
                                             << SectionList { S::Troubleshoot, S::Proxy };
        QTest::newRow("advanced signed in") << int(SettingsPageType::Advanced) << 1 << QList<int>() << false
                                            << SectionList { S::Troubleshoot, S::Proxy, S::Credentials, S::Cookies };
        QTest::newRow("advanced call controller")
            << int(SettingsPageType::Advanced) << 2 << QList<int>() << false << SectionList { S::Troubleshoot };
        QTest::newRow("media call controller") << int(SettingsPageType::Media) << 2 << QList<int> { 117, 111, 96 }
                                               << false << SectionList { S::Audio, S::Video, S::TestCall };
        // With 111 as the only id, Audio remains and both Video and TestCall are gone.
        QTest::newRow("media without test call")
            << int(SettingsPageType::Media) << 1 << QList<int> { 111 } << false << SectionList { S::Audio };
        // Id 111 calls for both sections, while id 393 in the next row brings the first one alone.
        QTest::newRow("outgoing with calling")
            << int(SettingsPageType::OutgoingCalls) << 1 << QList<int> { 111 } << false
            << SectionList { S::SupplementaryServicesAndHighlightCall, S::RegisterCall };
        QTest::newRow("outgoing with highlight only")
            << int(SettingsPageType::OutgoingCalls) << 1 << QList<int> { 393 } << false
            << SectionList { S::SupplementaryServicesAndHighlightCall };
        QTest::newRow("services all") << int(SettingsPageType::Services) << 1 << QList<int> { 440, 173, 13, 466 }
                                      << false
                                      << SectionList { S::Ostrel, S::TeamTelephony, S::PresenceRules, S::Queues };
        // Without its ids the page ends up with an empty section list. The page object itself
        // stays; taking such a page out of the list is up to the model.
        QTest::newRow("services none") << int(SettingsPageType::Services) << 1 << QList<int>() << false
                                       << SectionList();
        // These three sections need no configuration id, just the signed-in state.
        QTest::newRow("extensions signed in")
            << int(SettingsPageType::Extensions) << 1 << QList<int>() << false
            << SectionList { S::ContactsAndCalendars, S::ExtensionSettings, S::ManageExtensions };
    }

    void sectionsFollowModeAndConfiguration()
    {
        QFETCH(int, page);
        QFETCH(int, mode);
        QFETCH(QList<int>, ids);
        QFETCH(bool, showLogin);
        QFETCH(SectionList, sections);

        // Left without recipes, the recording providers put an item into the sections, so none is
        // dropped for being empty and the result shows purely what mode and configuration call
        // for.
        RecordingProviders providers;
        // Also needed in mode 2, which takes config() from this session although the call
        // controller is what it runs on.
        Fixture::ConfigurationSession session(Fixture::flags(ids));
        Fixture::IdleCallController callController;
        SettingsConfig config = mode == 1 ? SettingsConfig(&session)
            : mode == 2                   ? SettingsConfig(&callController, session.config())
                                          : SettingsConfig();
        // Ties the mode column to the configuration: 0, 1 and 2 are the values mode() itself
        // reports, not just labels of this table.
        QCOMPARE(config.mode(), mode);
        SettingsPage settingsPage(static_cast<SettingsPageType::Value>(page), nullptr, nullptr);
        settingsPage.configure(config, showLogin);
        QCOMPARE(typesOf(settingsPage), sections);
    }

    // Signed out, Advanced would list Troubleshoot and Proxy. The empty recipe gives Proxy no
    // item, so configure() has to leave it out.
    void sectionsTheProviderLeavesEmptyAreDropped()
    {
        RecordingProviders providers;
        providers.setRecipe(SettingsSectionType::Proxy, {});
        SettingsPage page(SettingsPageType::Advanced, nullptr, nullptr);
        page.configure(SettingsConfig(), false);
        QCOMPARE(typesOf(page), SectionList { SettingsSectionType::Troubleshoot });
    }

    // The same end result as above, but reached after configure(): deleting the one item of Proxy
    // must make the page let go of the section by itself.
    void aSectionThatEmptiesLaterLeavesThePage()
    {
        RecordingProviders providers;
        SettingsPage page(SettingsPageType::Advanced, nullptr, nullptr);
        page.configure(SettingsConfig(), false);
        QCOMPARE(page.getSections().size(), 2);
        // Index 1 is Proxy, behind Troubleshoot. The pointer is guarded because the section is
        // destroyed before the test ends.
        QPointer<SettingsSection> proxy = page.getSections().at(1);
        QSignalSpy sections(&page, &SettingsPage::sectionsChanged);
        delete proxy->getItems().first();
        // The signal is expected during the delete itself, with no event loop in between, and
        // exactly once.
        QCOMPARE(sections.count(), 1);
        QCOMPARE(typesOf(page), SectionList { SettingsSectionType::Troubleshoot });
        // The section has left the list already, but its object may be deleted later, so this
        // waits.
        QTRY_VERIFY(proxy.isNull());
    }

    // pageChanged() receives the page that is now active, and a page compares it with itself.
    // General hears true for its own address and false for null; Advanced hears false because the
    // address is General's. No configure() is needed for that.
    void providersHearWhetherTheirPageIsActive()
    {
        RecordingProviders providers;
        SettingsPage general(SettingsPageType::General, nullptr, nullptr);
        SettingsPage advanced(SettingsPageType::Advanced, nullptr, nullptr);
        general.pageChanged(&general);
        advanced.pageChanged(&general);
        general.pageChanged(nullptr);
        QCOMPARE(providers.provider(SettingsPageType::General)->activity, (QList<bool> { true, false }));
        QCOMPARE(providers.provider(SettingsPageType::Advanced)->activity, QList<bool> { false });
    }

    // While a signed-in page is configured it gathers values for the add-in interface, and
    // afterwards it passes on changes one by one. Both ways must deliver the language as a code,
    // not as the name the control shows.
    void signedInPagesCollectWhatConnectorsRead()
    {
        RecordingProviders providers;
        providers.setRecipe(
            SettingsSectionType::Language, [](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                // The provider holds the displayed name "Deutsch"; the collected map below must
                // contain "de".
                provider->texts.insert(SettingsItemTextId::Languages, QStringLiteral("Deutsch"));
                provider->addItem(section, SettingsItemType::DropDown, SettingsItemTextId::Languages, parent);
                // This switch is in the same section as the language, yet the expected map has no
                // entry for it.
                provider->addItem(section, SettingsItemType::Switch, SettingsItemTextId::EnableTooltips, parent);
            });
        providers.setRecipe(SettingsSectionType::Accessibility,
            [](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                // Sections outside the collected ones contribute nothing.
                provider->addItem(section, SettingsItemType::DropDown, SettingsItemTextId::UpdateChannels, parent);
            });
        // Declared before the page that keeps a pointer to it, so it outlives that page.
        Zelcor::ApiProvider::Controller controller;
        Fixture::ConfigurationSession session(Fixture::flags({}));
        SettingsPage page(SettingsPageType::General, &controller, nullptr);
        page.configure(SettingsConfig(&session), false);
        const Zelcor::Utils::SettingsMap collected = page.takeCollectedItems();
        // One entry out of three items: the key is the name of the text id, and the value is the
        // code for the displayed language.
        QCOMPARE(collected, (Zelcor::Utils::SettingsMap { { QStringLiteral("Languages"), QStringLiteral("de") } }));
        // Taking hands the map over and empties it, so a second call must not deliver the same
        // values again.
        QVERIFY(page.takeCollectedItems().isEmpty());

        // A later change reaches the add-in interface as the language code.
        SettingsItem* languages = page.getSections().first()->getItems().first();
        // Goes from the item through the page into the controller's cache without another
        // configure(): "English" arrives there as "en".
        languages->setValue(QStringLiteral("English"));
        QCOMPARE(controller.settingCache().value(QStringLiteral("Languages")).toString(), QStringLiteral("en"));
    }

    // Builds the same Languages drop-down that a signed-in page collects, so the empty result
    // comes from the signed-out state and not from a lack of items.
    void signedOutPagesCollectNothing()
    {
        RecordingProviders providers;
        providers.setRecipe(
            SettingsSectionType::Language, [](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                provider->addItem(section, SettingsItemType::DropDown, SettingsItemTextId::Languages, parent);
            });
        SettingsPage page(SettingsPageType::General, nullptr, nullptr);
        page.configure(SettingsConfig(), false);
        QVERIFY(page.takeCollectedItems().isEmpty());
    }

    // The button sits two columns deep, so activateSection() has to search the children of items
    // and not just the direct items of the section.
    void activatingASectionReachesANestedItem()
    {
        RecordingProviders providers;
        SettingsItem* nested = nullptr;
        providers.setRecipe(SettingsSectionType::Troubleshoot,
            [&nested](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                SettingsItem* column
                    = provider->addItem(section, SettingsItemType::Column, SettingsItemTextId::None, parent);
                // Here the column is passed twice, where the outer call passes the parent once.
                // That puts the new item inside the column instead of directly into the section.
                SettingsItem* inner
                    = provider->addItem(section, SettingsItemType::Column, SettingsItemTextId::None, column, column);
                nested = provider->addItem(
                    section, SettingsItemType::Button, SettingsItemTextId::ClearAllLogs, inner, inner);
            });
        SettingsPage page(SettingsPageType::Advanced, nullptr, nullptr);
        page.configure(SettingsConfig(), false);
        QVERIFY(nested);
        // Watches both calls that follow. The total of 1 therefore also proves that the request
        // for Cookies, a section this signed-out page does not have, activated nothing.
        QSignalSpy activations(nested, &SettingsItem::activated);
        // No section of the type: nothing happens.
        page.activateSection(SettingsSectionType::Cookies, SettingsItemTextId::ClearAllLogs);
        page.activateSection(SettingsSectionType::Troubleshoot, SettingsItemTextId::ClearAllLogs);
        QTRY_COMPARE(activations.count(), 1);
    }

    void itemHelpContexts_data()
    {
        // Text ids are given as numbers and mapped to help contexts. Several ids may share a
        // context or have none of their own; for rows marked as the page's, the page's help
        // applies.
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("context");
        QTest::newRow("do not disturb") << 39 << "doNotDisturb";
        QTest::newRow("forwarding always") << 42 << "callForwarding";
        QTest::newRow("simultaneous ring detail") << 49 << "simultaneousRingPersonal";
        QTest::newRow("anywhere location") << 57 << "halvaneAnywhere";
        QTest::newRow("highlight link") << 63 << "highlightToCall";
        QTest::newRow("register help") << 65 << "registerToCall";
        QTest::newRow("ringing devices: the page's") << 30 << "";
        QTest::newRow("spell checker: the page's") << 18 << "";
        QTest::newRow("error key: the page's") << 160 << "";
    }

    // Called on the class, since the mapping depends on the text id alone and needs neither a page
    // nor a provider.
    void itemHelpContexts()
    {
        QFETCH(int, textId);
        QFETCH(QString, context);
        QCOMPARE(SettingsPage::itemHelpContext(textId), context);
    }

    // The page is never configured, so title, icon, help context and the provider check must all
    // work from the page type alone.
    void pagesDescribeThemselves()
    {
        SettingsPage page(SettingsPageType::IncomingCalls, nullptr, nullptr);
        QCOMPARE(page.getTitle(), QStringLiteral("Incoming Calls"));
        // Only the start and the end of the icon path are fixed here; the part between them may
        // vary.
        QVERIFY(page.getIconBase().endsWith(QLatin1String("windows/MainWindow/settings_incomingcalls")));
        QVERIFY(page.getIconBase().startsWith(QLatin1String("image://branded_imgs/")));
        // Without a focused control the page's own help.
        QCOMPARE(page.getHelpContext(), QStringLiteral("incomingcalls"));
        // No recording providers are set up in this test, so the answer concerns the program's own
        // provider for the page.
        QVERIFY(page.hasContentProvider());
    }
};

QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
