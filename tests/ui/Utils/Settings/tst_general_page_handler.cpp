// The General page's provider: only languages with a built translation are offered and a choice
// is stored once; the sign-in switches depend on each other; the always-ask switches follow the
// server configuration; the switches and their stored keys stay in step both ways.

#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/SpellChecker/spell_checker_highlighter.h"
#include "configuration_session.h"
#include "i18n.h"
#include "page_fixtures.h"
#include "spell_check_marks.h"
#include "user_settings_folder.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using Utils::Settings::GeneralPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

using TextIds = QList<int>;
using LanguageMap = QMap<QString, QString>;

namespace {

// Fills sections of the General page through its provider and checks them against two stores: the
// application settings file, which holds the language and sign-in keys, and the user settings
// folder, which holds the always-ask and spelling keys. A test stores its starting values first,
// then builds a GeneralPage and fills a section, because the items take their first state while
// being filled. After that it changes either the switch or the key and expects the other to
// follow. Both stores are emptied before each test, so an unset key means the default.
Zelcor::Setting::Settings applicationSettings()
{
    return Zelcor::Setting::Settings(SettingKey::Application);
}

void clearApplicationSettings()
{
    QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Application));
}

// One page's provider and the sections it filled.
class GeneralPage
{
public:
    // The listed ids become the flags of the session's configuration; with none given there is
    // still a session, but one without these flags.
    explicit GeneralPage(const QList<int>& configurationIds = {})
        : session(Fixture::flags(configurationIds))
    { }

    // The page keeps the section and hands out a plain pointer, valid until sections is cleared or
    // the page goes. Filling another section may move the vector's pointers but not the sections
    // themselves, so earlier results stay usable. With signedIn false the provider gets a
    // configuration without a session.
    SettingsSection* populate(SettingsSectionType::Value type, bool signedIn = true)
    {
        sections.push_back(std::make_unique<SettingsSection>(type, nullptr));
        sections.back()->populate(&provider, signedIn ? SettingsConfig(&session) : SettingsConfig());
        return sections.back().get();
    }

    static SettingsItem* item(const SettingsSection* section, SettingsItemTextId::Value textId)
    {
        return Fixture::itemOf(section, textId);
    }

    static TextIds textIds(const SettingsSection* section) { return Fixture::textIdsOf(section); }

    Fixture::ConfigurationSession session;
    GeneralPageHandler provider { nullptr };
    // Declared last so that it is destroyed first: the sections go while the provider and the
    // session that filled them still exist.
    std::vector<std::unique_ptr<SettingsSection>> sections;
};

} // namespace

class TestGeneralPageHandler : public QObject
{
    Q_OBJECT

private slots:
    // Needed once before any page is built, as the drop-down tests expect the offered languages to
    // be known.
    void initTestCase() { I18N::loadLanguages(); }

    void init()
    {
        // A failed check in init makes Qt Test skip the test function, so no test runs without a
        // usable settings folder.
        QVERIFY(m_UserSettings.isValid());
        m_UserSettings.clear();
        clearApplicationSettings();
    }

    void onlyLanguagesWithATranslationAreOffered_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<LanguageMap>("offered");

        QTest::newRow("only en built") << QStringList { "ui_en.qm" } << LanguageMap { { "English", "en" } };
        // The offered map is turned round against the list passed in: the list goes from code to
        // name, the result from name to code.
        QTest::newRow("both built") << QStringList { "ui_en.qm", "ui_fr.qm" }
                                    << LanguageMap { { "English", "en" }, { "Français", "fr" } };
        // Both names contain a listed code, but neither is exactly ui_ followed by the code and
        // .qm, so nothing is offered.
        QTest::newRow("other translators only") << QStringList { "qt_fr.qm", "ui_custom_en.qm" } << LanguageMap();
    }

    void onlyLanguagesWithATranslationAreOffered()
    {
        QFETCH(QStringList, files);
        // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
        // arguments.
        QFETCH(LanguageMap, offered);
        QTemporaryDir folder;
        for (const QString& file : files) {
            QFile qm(folder.filePath(file));
            // Opening for writing creates the file and leaves it empty, so the expected result
            // rests on file names, not on contents.
            QVERIFY(qm.open(QIODevice::WriteOnly));
        }
        const LanguageMap list { { "en", "English" }, { "fr", "Français" } };
        QCOMPARE(GeneralPageHandler::offeredLanguages(list, folder.path()), offered);
    }

    void theDropDownShowsTheStoredLanguageOrTheFirstOffered_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unset is English") << QVariant() << "English";
        QTest::newRow("German") << QVariant("de") << "Deutsch";
        // An unknown code and an unset one end differently: "xx" falls back to the first entry of
        // the sorted list, Deutsch, while unset gives English.
        QTest::newRow("not offered") << QVariant("xx") << "Deutsch";
    }

    void theDropDownShowsTheStoredLanguageOrTheFirstOffered()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        // An invalid variant stands for a key that was never written, so nothing may be stored for
        // that row.
        if (stored.isValid())
            applicationSettings().setValue(Keys::Language, stored);
        GeneralPage page;
        SettingsItem* languages
            = page.item(page.populate(SettingsSectionType::Language, false), SettingsItemTextId::Languages);
        QVERIFY(languages);
        // The built translations: German and English, ordered by display name.
        QCOMPARE(languages->getValues(), QStringList({ "Deutsch", "English" }));
        QCOMPARE(languages->getValue(), shown);
        QCOMPARE(page.provider.getLanguageCode("Deutsch"), QString("de"));
        QCOMPARE(page.provider.getLanguageCode("Klingon"), QString());
    }

    void choosingALanguageStoresItsCodeOnce()
    {
        GeneralPage page;
        SettingsItem* languages
            = page.item(page.populate(SettingsSectionType::Language, false), SettingsItemTextId::Languages);
        QVERIFY(languages);
        // Created after the section is filled, so the counts below cover just the writes caused by
        // choosing a language.
        QSignalSpy stored(
            Zelcor::Setting::Settings::getNotifier(), &Zelcor::Setting::SettingsNotifier::settingsChanged);

        // A name that is not offered is turned down: the drop-down keeps its value and no write is
        // signalled.
        languages->setValue("Klingon");
        QCOMPARE(languages->getValue(), QString("English"));
        QCOMPARE(stored.count(), 0);

        languages->setValue("Deutsch");
        QCOMPARE(languages->getValue(), QString("Deutsch"));
        QCOMPARE(applicationSettings().value(Keys::Language).toString(), QString("de"));
        QCOMPARE(Zelcor::Utils::GoogleAnalyticsHelper::getInstance().applicationLanguage(), QString("de"));
        QCOMPARE(stored.count(), 1);

        // The same language again (as a language refresh offers it) writes nothing.
        page.provider.languageChanged("Deutsch");
        QCOMPARE(stored.count(), 1);
    }

    void rememberPasswordOffTurnsAutomaticSignInOff()
    {
        // Both keys are stored before the page exists, so the switches start on and enabled and
        // the cascade below has something to turn off.
        applicationSettings().setValue(Keys::RememberPassword, true);
        applicationSettings().setValue(Keys::AutoLogin, true);
        GeneralPage page;
        SettingsSection* login = page.populate(SettingsSectionType::Login, false);
        QCOMPARE(page.textIds(login),
            TextIds({ SettingsItemTextId::RememberPassword, SettingsItemTextId::SignInAutomatically,
                SettingsItemTextId::RunOnStartup }));
        SettingsItem* remember = page.item(login, SettingsItemTextId::RememberPassword);
        SettingsItem* autoSignin = page.item(login, SettingsItemTextId::SignInAutomatically);
        QVERIFY(remember->isOn());
        QVERIFY(autoSignin->isOn());
        QVERIFY(autoSignin->isEnabled());

        remember->setOn(false);
        QVERIFY(!autoSignin->isEnabled());
        QVERIFY(!autoSignin->isOn());
        // Both keys must be written, not just the visible switches; otherwise automatic sign-in
        // would come back on with the next page.
        QCOMPARE(applicationSettings().value(Keys::RememberPassword), QVariant(false));
        QCOMPARE(applicationSettings().value(Keys::AutoLogin), QVariant(false));

        remember->setOn(true);
        QVERIFY(autoSignin->isEnabled());
        // Switching remember password on again unlocks automatic sign-in but does not restore its
        // earlier value; the user has to choose it anew.
        QVERIFY(!autoSignin->isOn());
    }

    void automaticSignInStartsDisabledWithoutRememberPassword()
    {
        GeneralPage page;
        SettingsSection* login = page.populate(SettingsSectionType::Login, false);
        QVERIFY(!page.item(login, SettingsItemTextId::RememberPassword)->isOn());
        QVERIFY(!page.item(login, SettingsItemTextId::SignInAutomatically)->isEnabled());
    }

    void notificationSwitchesFollowTheConfiguration_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<TextIds>("items");
        using T = SettingsItemTextId;
        QTest::newRow("nothing") << QList<int>() << TextIds { T::AskBeforeDeletingContact };
        QTest::newRow("chat only") << QList<int> { 339 }
                                   << TextIds { T::AskBeforeDeletingContact, T::AskBeforeEndingCommunication };
        // The row leaves out 339 and still expects AskBeforeEndingCommunication, so that id is not
        // the only way to the switch. The expected order is the page's order, not that of the ids.
        QTest::newRow("everything") << QList<int> { 143, 402, 111 }
                                    << TextIds { T::AskBeforeDeletingContact, T::AskBeforeDeletingHistoryInformation,
                                           T::AskBeforePublishingLocation, T::AskBeforeEndingCommunication,
                                           T::AskBeforeHoldingCall };
    }

    void notificationSwitchesFollowTheConfiguration()
    {
        QFETCH(QList<int>, ids);
        QFETCH(TextIds, items);
        GeneralPage page(ids);
        QCOMPARE(page.textIds(page.populate(SettingsSectionType::Notifications)), items);
    }

    void withoutASessionNotificationsAndAccessibilityStayEmpty()
    {
        // The page does own a session here; it is the false passed to populate that keeps it from
        // the provider.
        GeneralPage page;
        QVERIFY(page.populate(SettingsSectionType::Notifications, false)->getItems().isEmpty());
        QVERIFY(page.populate(SettingsSectionType::Accessibility, false)->getItems().isEmpty());
    }

    void theAlwaysAskSwitchesStartOnAndStoreTheirKey()
    {
        GeneralPage page({ 143 });
        SettingsSection* section = page.populate(SettingsSectionType::Notifications);
        SettingsItem* history = page.item(section, SettingsItemTextId::AskBeforeDeletingHistoryInformation);
        QVERIFY(history->isOn());
        history->setOn(false);
        QCOMPARE(m_UserSettings.settings().value(Keys::ConfirmDeleteChatHistory), QVariant(false));
        // A change made elsewhere moves the open switch.
        m_UserSettings.settings().setValue(Keys::ConfirmDeleteChatHistory, true);
        // Waits with the event loop running, because the change may reach the switch later than
        // the write. The same holds for the other QTRY checks on this page.
        QTRY_VERIFY(history->isOn());
    }

    void askBeforePublishingLocationShowsTheOppositeOfItsKey()
    {
        GeneralPage page({ 402 });
        SettingsItem* location = page.item(
            page.populate(SettingsSectionType::Notifications), SettingsItemTextId::AskBeforePublishingLocation);
        // With the key unset the switch is off, as if the key were true. From there the two run
        // opposite: on stores false, and a stored true turns the switch off.
        QVERIFY(!location->isOn());
        location->setOn(true);
        QCOMPARE(m_UserSettings.settings().value(Keys::LocationDontAskAgain), QVariant(false));
        m_UserSettings.settings().setValue(Keys::LocationDontAskAgain, true);
        QTRY_VERIFY(!location->isOn());
    }

    void spellCheckingOffTurnsAutoCapitalizationOff()
    {
        GeneralPage page;
        SettingsSection* section = page.populate(SettingsSectionType::Accessibility);
        using T = SettingsItemTextId;
        QCOMPARE(page.textIds(section),
            TextIds({ T::EnablePopupErrors, T::EnableTooltips, T::EnableSpellChecker,
                T::EnableSpellCheckerAutoCapitalization }));
        QVERIFY(page.item(section, T::EnableTooltips)->isOn());
        SettingsItem* spelling = page.item(section, T::EnableSpellChecker);
        SettingsItem* capitals = page.item(section, T::EnableSpellCheckerAutoCapitalization);
        QVERIFY(!spelling->isOn());
        QVERIFY(!capitals->isEnabled());

        spelling->setOn(true);
        QVERIFY(capitals->isEnabled());
        capitals->setOn(true);
        QCOMPARE(m_UserSettings.settings().value(Keys::SpellCheckEnabled), QVariant(true));
        QCOMPARE(m_UserSettings.settings().value(Keys::AutoCapitalizationEnabled), QVariant(true));

        // Capitalization was on and stored as true just before, so this shows that both the switch
        // and its key are reset, not merely disabled.
        spelling->setOn(false);
        QVERIFY(!capitals->isEnabled());
        QVERIFY(!capitals->isOn());
        QCOMPARE(m_UserSettings.settings().value(Keys::AutoCapitalizationEnabled), QVariant(false));
    }

    void theSpellCheckerSwitchReachesAnOpenChatInput()
    {
        GeneralPage page;
        SettingsItem* spelling
            = page.item(page.populate(SettingsSectionType::Accessibility), SettingsItemTextId::EnableSpellChecker);
        QTextDocument input;
        input.setPlainText(QStringLiteral("hello wrold"));
        // Declared after the document it is attached to, so it is destroyed first.
        Utils::SpellCheckerHighlighter highlighter(nullptr);
        highlighter.attachDocument(&input);
        // Attached while spelling is off, so no marks yet; the marks checked below can then come
        // from the switch alone.
        QCOMPARE(TestSupport::spellCheckMarkedWords(&input), QStringList());

        spelling->setOn(true);
        QTRY_COMPARE(TestSupport::spellCheckMarkedWords(&input), QStringList({ "wrold" }));
        QVERIFY(highlighter.checkAndSuggest(QStringLiteral("wrold")).contains(QStringLiteral("world")));
        spelling->setOn(false);
        QTRY_COMPARE(TestSupport::spellCheckMarkedWords(&input), QStringList());
    }

    void aRepopulatedSectionLeavesNoDanglingBinding()
    {
        GeneralPage page({ 402 });
        page.populate(SettingsSectionType::Notifications);
        // Deletes the switches while the provider lives on, which is the state a closed section
        // leaves behind.
        page.sections.clear();
        // The value objects of the deleted switches still exist and hear the change.
        m_UserSettings.settings().setValue(Keys::LocationDontAskAgain, false);
        // Delivers queued notifications while no switch exists; a binding that still pointed to a
        // deleted one would be used here.
        QCoreApplication::processEvents();
        SettingsItem* location = page.item(
            page.populate(SettingsSectionType::Notifications), SettingsItemTextId::AskBeforePublishingLocation);
        // The stored false shows as on, because this switch is the opposite of its key.
        QVERIFY(location->isOn());
    }

private:
    // One folder serves the whole run, so init has to clear it between tests.
    TestSupport::UserSettingsFolder m_UserSettings;
};

QTEST_MAIN(TestGeneralPageHandler)
#include "tst_general_page_handler.moc"
