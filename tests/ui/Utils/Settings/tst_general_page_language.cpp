// Choosing a language on the General page in the running application: the code is stored, the
// translators are reloaded and open texts switch without a restart; choosing it again changes
// nothing.

#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "application_test.h"
#include "i18n.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"

#include <QSignalSpy>
#include <QtTest>

using Utils::Settings::GeneralPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
namespace Keys = Zelcor::Setting::Keys;

class TestGeneralPageLanguage : public QObject
{
    Q_OBJECT
public:
    explicit TestGeneralPageLanguage(KELOApplication*) { }

private slots:
    // The application reads the language list when it initialises, which this test does not run.
    void initTestCase() { I18N::loadLanguages(); }

    void choosingGermanSwitchesTheOpenTextsAtOnce()
    {
        GeneralPageHandler provider(nullptr);
        SettingsSection language(SettingsSectionType::Language, nullptr);
        language.populate(&provider, SettingsConfig());
        SettingsSection login(SettingsSectionType::Login, nullptr);
        login.populate(&provider, SettingsConfig());
        SettingsItem* languages = language.getItems().value(0);
        SettingsItem* remember = login.getItems().value(0);
        QVERIFY(languages && remember);
        QCOMPARE(languages->getValue(), QString("English"));
        QCOMPARE(remember->getDescription(), QString("Remember password"));
        QSignalSpy described(remember, &SettingsItem::descriptionChanged);

        languages->setValue("Deutsch");
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        QCOMPARE(settings.value(Keys::Language).toString(), QString("de"));
        QCOMPARE(remember->getDescription(), QString("Kennwort speichern"));
        QTRY_VERIFY(described.count() > 0);
        QCOMPARE(described.last().at(0).toString(), QString("Kennwort speichern"));

        // The same language again writes nothing.
        QSignalSpy stored(
            Zelcor::Setting::Settings::getNotifier(), &Zelcor::Setting::SettingsNotifier::settingsChanged);
        provider.languageChanged("Deutsch");
        QCOMPARE(stored.count(), 0);

        languages->setValue("English");
        QCOMPARE(remember->getDescription(), QString("Remember password"));
    }
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestGeneralPageLanguage>(argc, argv);
}

#include "tst_general_page_language.moc"
