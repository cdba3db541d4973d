// The Advanced page's troubleshooting section: the logging switches depend on each other and
// reach the application; the analytics switch exists and is usable as the configuration and the
// Ostrel setting say; "Clear All Logs" asks first and only "Delete Logs" clears.

#include "Dialogs/message_window.h"
#include "Utils/Settings/PageContentProviders/advanced/advanced_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "configuration_session.h"
#include "message_boxes.h"
#include "page_fixtures.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::Settings::AdvancedPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

using TextIds = QList<int>;

namespace {

// Opens the application settings anew for each use. Tests write through it to stand for a change
// made outside the page, and read through it to see what the page stored.
Zelcor::Setting::Settings applicationSettings()
{
    return Zelcor::Setting::Settings(SettingKey::Application);
}

// The Troubleshoot section of one Advanced page, signed in with a configuration.
class Troubleshoot
{
public:
    // Populates the section at once, so stored settings that the page should start with have to be
    // written before this object is made. With signedIn false the session still exists, but the
    // section is given a configuration without it.
    explicit Troubleshoot(const QList<int>& configurationIds = {}, bool signedIn = true)
        : session(Fixture::flags(configurationIds))
        , section(SettingsSectionType::Troubleshoot, nullptr)
    {
        section.populate(&provider, signedIn ? SettingsConfig(&session) : SettingsConfig());
    }

    SettingsItem* item(SettingsItemTextId::Value textId) const { return Fixture::itemOf(&section, textId); }
    TextIds textIds() const { return Fixture::textIdsOf(&section); }

    // The section is filled from the provider and the session, so both are declared before it:
    // they are ready when the constructor's body runs, and they outlive the section.
    Fixture::ConfigurationSession session;
    AdvancedPageHandler provider { nullptr };
    SettingsSection section;
};

} // namespace

// Each test works on its own Troubleshoot page. The application settings file is what they have in
// common, and init() removes it, so a test starts from the defaults unless it writes settings
// first.
class TestAdvancedPageHandler : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Application)); }

    void aFreshProfileLogsBasicallyAndSendsAnalytics()
    {
        // 450 offers the analytics switch and 440 turns Ostrel on, which the switch needs to be
        // usable.
        Troubleshoot page({ 450, 440 });
        using T = SettingsItemTextId;
        QCOMPARE(page.textIds(),
            TextIds(
                { T::EnableBasicLogging, T::EnableAdvancedLogging, T::SendAnalytics, T::OpenFolder, T::ClearAllLogs }));
        QVERIFY(page.item(T::EnableBasicLogging)->isOn());
        QVERIFY(!page.item(T::EnableAdvancedLogging)->isOn());
        // Detailed logging is off by default but can be turned on, because basic logging is on.
        QVERIFY(page.item(T::EnableAdvancedLogging)->isEnabled());
        QVERIFY(page.item(T::SendAnalytics)->isOn());
        QVERIFY(page.item(T::SendAnalytics)->isEnabled());
        QCOMPARE(page.item(T::ClearAllLogs)->getDescription(), QString("Clear All Logs"));
        QCOMPARE(page.item(T::OpenFolder)->getDescription(), QString("Show Logs"));
    }

    void theAnalyticsSwitchFollowsTheConfiguration_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("enabled");
        // 440 alone does not bring the switch: Ostrel being on does not offer analytics.
        QTest::newRow("not offered") << QList<int> { 440 } << false << false;
        QTest::newRow("offered, Ostrel on") << QList<int> { 450, 440 } << true << true;
        QTest::newRow("offered, Ostrel off") << QList<int> { 450 } << true << false;
        // 482 does the work of both others: the switch is present and usable without 450 or 440.
        QTest::newRow("analytics enabled by the server") << QList<int> { 482 } << true << true;
    }

    void theAnalyticsSwitchFollowsTheConfiguration()
    {
        QFETCH(QList<int>, ids);
        QFETCH(bool, present);
        QFETCH(bool, enabled);
        Troubleshoot page(ids);
        SettingsItem* analytics = page.item(SettingsItemTextId::SendAnalytics);
        QCOMPARE(bool(analytics), present);
        // The count guards against a leftover item: the four logging and folder items are there in
        // every row, and the switch makes five.
        QCOMPARE(page.section.getItems().size(), present ? 5 : 4);
        if (analytics)
            QCOMPARE(analytics->isEnabled(), enabled);
    }

    void theOstrelSettingEnablesTheAnalyticsSwitchWhileOpen()
    {
        Troubleshoot page({ 450, 440 });
        SettingsItem* analytics = page.item(SettingsItemTextId::SendAnalytics);
        // The setting is changed behind the open page's back. The page may hear of it only once
        // events are processed, hence the QTRY checks that wait for it.
        applicationSettings().setValue(Keys::OstrelViewEnabled, false);
        QTRY_VERIFY(!analytics->isEnabled());
        applicationSettings().setValue(Keys::OstrelViewEnabled, true);
        QTRY_VERIFY(analytics->isEnabled());

        QSignalSpy reload(&page.session, &Zelcor::Sessions::SessionManagerBase::reloadOstrel);
        analytics->setOn(false);
        // The setting is stored by the time setOn returns, while the reload may follow later and
        // is waited for.
        QCOMPARE(applicationSettings().value(Keys::OstrelAnalyticsAllowed), QVariant(false));
        QTRY_COMPARE(reload.count(), 1);
        // The analytics helper is one object for the whole process, so the switch has to reach it
        // as well as the settings.
        QVERIFY(!Zelcor::Utils::GoogleAnalyticsHelper::getInstance().isOn());
    }

    void basicLoggingOffTurnsDetailedLoggingOff()
    {
        // Stored before the page is built, so that detailed logging starts on and there is
        // something for basic logging to turn off.
        applicationSettings().setValue(Keys::AdvancedLogging, true);
        Troubleshoot page;
        SettingsItem* basic = page.item(SettingsItemTextId::EnableBasicLogging);
        SettingsItem* detailed = page.item(SettingsItemTextId::EnableAdvancedLogging);
        QVERIFY(detailed->isOn());
        QSignalSpy basicLogging(&page.provider, &AdvancedPageHandler::enableBasicLogging);
        QSignalSpy detailedLogging(&page.provider, &AdvancedPageHandler::enableAdvancedLogging);

        // This one change has to do everything checked below: detailed logging is disabled and
        // turned off, both settings are stored, and the provider sends each of its two signals
        // once with false.
        basic->setOn(false);
        QVERIFY(!detailed->isEnabled());
        QVERIFY(!detailed->isOn());
        QCOMPARE(applicationSettings().value(Keys::BasicLogging), QVariant(false));
        QCOMPARE(applicationSettings().value(Keys::AdvancedLogging), QVariant(false));
        QCOMPARE(basicLogging.count(), 1);
        QCOMPARE(basicLogging.at(0).at(0), QVariant(false));
        QCOMPARE(detailedLogging.count(), 1);
        QCOMPARE(detailedLogging.at(0).at(0), QVariant(false));

        basic->setOn(true);
        QVERIFY(detailed->isEnabled());
        // Turning basic logging on again makes detailed logging available but does not bring its
        // old value back; the user has to choose it anew.
        QVERIFY(!detailed->isOn());
    }

    void basicLoggingOffAtStartShowsDetailedDisabled()
    {
        applicationSettings().setValue(Keys::BasicLogging, false);
        applicationSettings().setValue(Keys::AdvancedLogging, true);
        // The settings contradict each other here. Building the page only disables the detailed
        // switch and still shows it on: it is turned off when basic logging is switched off, not
        // when the page loads. There is no session either, and the logging switches must work
        // without one.
        Troubleshoot page({}, false);
        SettingsItem* detailed = page.item(SettingsItemTextId::EnableAdvancedLogging);
        QVERIFY(!detailed->isEnabled());
        QVERIFY(detailed->isOn());
    }

    void showLogsOpensTheLogFolder()
    {
        Troubleshoot page;
        QSignalSpy open(&page.provider, &AdvancedPageHandler::openLogsFolder);
        // Sending the item's clicked signal stands for pressing its button.
        emit page.item(SettingsItemTextId::OpenFolder)->clicked();
        QCOMPARE(open.count(), 1);
    }

    void clearAllLogsAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("cleared");
        QTest::newRow("delete") << "Delete Logs" << 1;
        QTest::newRow("cancel") << "Cancel" << 0;
        // An empty answer means that the box is closed without pressing any button, which must
        // count as a refusal.
        QTest::newRow("closed") << QString() << 0;
    }

    void clearAllLogsAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(int, cleared);
        Troubleshoot page;
        QSignalSpy clear(&page.provider, &AdvancedPageHandler::clearAllLogs);
        emit page.item(SettingsItemTextId::ClearAllLogs)->clicked();
        Dialogs::MessageWindow* box = nullptr;
        // The click returns before the question is answered, so the box is looked for again and
        // again until it is there. The inner parentheses hold an assignment: each attempt stores
        // the box it found for the checks below.
        QTRY_VERIFY((box = TestSupport::messageWindow("Confirm Deletion")));
        QCOMPARE(TestSupport::messageText(box), QString("Delete all log files for this application?"));
        QStringList buttons = TestSupport::buttonTexts(box);
        // Sorted because the order of a box's buttons can depend on the platform's style.
        buttons.sort();
        QCOMPARE(buttons, QStringList({ "Cancel", "Delete Logs" }));
        // Pressing Enter without reading must not delete anything.
        QCOMPARE(box->defaultButton()->text(), QString("Cancel"));
        QCOMPARE(clear.count(), 0);
        if (answer.isEmpty())
            box->close();
        else
            QVERIFY(TestSupport::clickButton(box, answer));
        // The count is taken only after the box has gone, so that the answer has been dealt with
        // by then.
        QTRY_VERIFY(!TestSupport::messageWindow("Confirm Deletion"));
        QCOMPARE(clear.count(), cleared);
    }

    // A session is given here, so the section is empty because it has no items to offer and not
    // because nobody is signed in.
    void theCookiesSectionStaysEmpty()
    {
        Fixture::ConfigurationSession session({});
        AdvancedPageHandler provider(nullptr);
        SettingsSection cookies(SettingsSectionType::Cookies, nullptr);
        cookies.populate(&provider, SettingsConfig(&session));
        QVERIFY(cookies.getItems().isEmpty());
    }
};

QTEST_MAIN(TestAdvancedPageHandler)
#include "tst_advanced_page_handler.moc"
