// The application object's languages, in process: the language list, the installer's value in
// the registry against the stored setting, the four translators, the Lync language and the
// locale look-up, and a language switch that reaches the tray, a subscribed object and a QML
// window without a restart.

#include "Providers/menu_action_provider.h"
#include "Utils/qobject_language_change.h"
#include "Utils/shared_qml_engine.h"
#include "application_test.h"
#include "i18n.h"
#include "kelo_application.h"
#include "kelo_build_paths.h"
#include "libqml/window/qml_window.h"
#include "log_tail.h"
#include "menu_entries.h"
#include "qor/core/logging/apache_logger.h"
#include "tray.h"
#include "winapi/registry.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QMenu>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using TestSupport::LogTail;

namespace {

// Drives one application object through its choice, loading and switching of languages. The tests
// write registry values or the stored setting, ask the application to choose or load, and then
// compare its answer, the setting, the log and the translated texts. The object lives through the
// whole run, so its translators and the stored setting carry over from test to test, while the
// registry file is new for each one. Tests that load another language therefore return to English
// before they end.
const char* const installerKey = "HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora";
const char* const installerValue = "Installer Language";

// Looks the text up at the moment of the call. Qt returns the source text itself when no installed
// translator knows it, so an English result can also come from a missing translation.
QString translate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Retranslates its one text when the language changes, as the menu action store does.
class RetranslatedObject : public QObject
{
public:
    // Looked up once at construction and kept, so the text goes stale after a switch unless the
    // event below arrives.
    QString text = translate("Providers::MenuActionProvider", "Exit");
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            text = translate("Providers::MenuActionProvider", "Exit");
        return QObject::event(event);
    }
};

// Writes the language as the stored setting; an invalid variant removes the entry instead, so that
// a test can start with no setting at all.
void setStoredLanguage(const QVariant& language)
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    if (language.isValid()) {
        settings.setValue(Zelcor::Setting::Keys::Language, language);
        return;
    }
    // An entry with an empty value would not be the same as no entry, so the key is removed from
    // the INI file itself. QSettings writes the change out when it is destroyed at the end of the
    // function.
    QSettings file(Zelcor::Setting::Settings::filePath(Zelcor::Setting::SettingKey::Application), QSettings::IniFormat);
    file.remove(Zelcor::Setting::SettingKey::getKeyStr(Zelcor::Setting::Keys::Language));
}

// Opens the settings anew for each call, so a test compares what was stored and not a value it
// kept from before.
QVariant storedLanguage()
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application).value(Zelcor::Setting::Keys::Language);
}

// The application with the translators it holds in view: plug-ins of the machine (Qt's own
// translations of a QML module, a desktop's theme) may install further ones of their own.
class TranslationsApplication : public KELOApplication
{
public:
    using KELOApplication::KELOApplication;

    int ownTranslatorCount() const
    {
        // The pointers are QPointers and turn null when their translator is deleted, so an emptied
        // slot is not counted, nor is a translator with another parent.
        return int(std::count_if(m_Translators.cbegin(), m_Translators.cend(),
            [this](const QPointer<QTranslator>& translator) { return translator && translator->parent() == this; }));
    }
};

} // namespace

// Qt Test runs the slots in the order of their declaration, and that order matters here: the first
// one needs the application before initialize(), the second one calls it, and those after it work
// with the translators loaded by then. A new slot that needs a started application belongs below
// startLoadsTheLanguageList().
class TestTranslations : public QObject
{
    Q_OBJECT
public:
    explicit TestTranslations(TranslationsApplication* application)
        : m_Application(application)
    { }

private:
    TranslationsApplication* m_Application;
    // Holds the registry files and the blocker file of the tests; it is deleted together with the
    // test object.
    QTemporaryDir m_Folder;
    int m_RegistryFiles = 0;

    // Points the registry at a file name not used before, registry_1.ini, then registry_2.ini and
    // so on, so values written by an earlier test are out of sight without being deleted.
    void useFreshRegistry()
    {
        qputenv("KELO_REGISTRY_FILE",
            QFile::encodeName(m_Folder.filePath(QStringLiteral("registry_%1.ini").arg(++m_RegistryFiles))));
    }

    // What the settings page does with the translators when the user picks a language.
    void switchLanguage(const QString& code)
    {
        const QString folder = QStringLiteral(":/translations");
        // A failing QVERIFY leaves only this function: the failure is recorded, but the calling
        // test goes on. For "de" the three names are ui_de, qt_de and ui_custom_de.
        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_") + code, folder));
        QVERIFY(m_Application->setTranslator(Application::Qt, QStringLiteral("qt_") + code, folder));
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_") + code, folder));
        // The branding translator gets neither name nor folder and must still report success,
        // since a language switch brings no file for it.
        QVERIFY(m_Application->setTranslator(Application::OnTheFlyBranding, QString(), QString()));
    }

    // Every translator object of the application, its own and any a plug-in gave it: a reload
    // must not add one.
    int translatorCount() const { return m_Application->findChildren<QTranslator*>().size(); }

private slots:
    // Qt Test calls this before each row of a data-driven test too, so rows cannot see each
    // other's registry values.
    void init() { useFreshRegistry(); }

    void customWordingNeedsItsFileBeforeStart()
    {
        // Construction loaded the Lync texts in English, which needed no custom wording.
        const int before = translatorCount();
        QVERIFY(!m_Application->setTranslator(
            Application::UiCustom, QStringLiteral("ui_custom_xx"), QStringLiteral(":/translations")));
        // With no custom translator made yet, a missing file must not leave an empty one behind.
        // translatorsReloadInPlace() checks the same name once that translator exists.
        QCOMPARE(translatorCount(), before);
    }

    void startLoadsTheLanguageList()
    {
        // The one call of initialize() in this class; the tests below rely on the language list
        // and the translators it sets up.
        QVERIFY(m_Application->initialize());
        // The maps are compared as a whole, so a newly offered language has to be added to both,
        // with its Windows locale id as a decimal string: 1031 for German, 1033 for English.
        const QMap<QString, QString> names { { QStringLiteral("de"), QStringLiteral("Deutsch") },
            { QStringLiteral("en"), QStringLiteral("English") } };
        const QMap<QString, QString> lcids { { QStringLiteral("de"), QStringLiteral("1031") },
            { QStringLiteral("en"), QStringLiteral("1033") } };
        QCOMPARE(I18N::languageNames(), names);
        QCOMPARE(I18N::languageLcids(), lcids);
        // Every offered language brings its three files.
        for (const QString& code : names.keys()) {
            for (const QString& prefix : { QStringLiteral("ui_"), QStringLiteral("qt_"), QStringLiteral("ui_custom_") })
                QVERIFY2(QFile::exists(QStringLiteral(":/translations/") + prefix + code + QStringLiteral(".qm")),
                    qPrintable(prefix + code));
        }
        // One for each kind that switchLanguage() sets: Ui, Qt, UiCustom and OnTheFlyBranding.
        QCOMPARE(m_Application->ownTranslatorCount(), 4);
        QCOMPARE(storedLanguage(), QVariant(QStringLiteral("en")));
        QCOMPARE(translate("Providers::MenuActionProvider", "Exit"), QStringLiteral("Exit"));
        // Loading the translators is the language change that gives the actions their texts.
        QTRY_COMPARE(m_Application->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit)->text(),
            QStringLiteral("Exit"));
    }

    void languageChoice_data()
    {
        QTest::addColumn<QVariant>("installer");
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("expected");
        // An invalid variant means "not recorded". It differs from QVariant(QString()), which is
        // valid and gets written as an empty value.
        const QVariant missing;
        const QString de = QStringLiteral("de");
        const QString en = QStringLiteral("en");
        // The rows follow the order of precedence: an installer value that maps to an offered
        // language wins, then an offered setting, then the system language, and at last English.
        QTest::newRow("installer English over stored German") << QVariant(QStringLiteral("1033")) << QVariant(de) << en;
        QTest::newRow("installer German over stored English") << QVariant(QStringLiteral("1031")) << QVariant(en) << de;
        QTest::newRow("no installer value: the setting") << missing << QVariant(de) << de;
        QTest::newRow("empty installer value: the setting") << QVariant(QString()) << QVariant(de) << de;
        // 1036 is French, a proper locale id that is missing from the language list, so the choice
        // moves on to the setting.
        QTest::newRow("installer language not offered: the setting")
            << QVariant(QStringLiteral("1036")) << QVariant(de) << de;
        QTest::newRow("installer value not a locale id: the setting")
            << QVariant(QStringLiteral("German")) << QVariant(de) << de;
        // The system speaks French here (set before the application was built), which is not offered.
        QTest::newRow("nothing recorded: system language falls back") << missing << missing << en;
        QTest::newRow("setting not offered: system language falls back")
            << missing << QVariant(QStringLiteral("xx")) << en;
    }
    void languageChoice()
    {
        QFETCH(QVariant, installer);
        QFETCH(QVariant, setting);
        QFETCH(QString, expected);
        // A missing installer value needs no clean-up, as init() has just provided a new registry.
        // The setting outlives the row, which is why it is written or removed in each one.
        if (installer.isValid())
            QVERIFY(WinApi::RegistrySettings(QLatin1String(installerKey))
                        .setValue(QLatin1String(installerValue), installer));
        setStoredLanguage(setting);

        QCOMPARE(m_Application->getLanguage(), expected);
        // The choice is kept as the setting, so the settings page shows it.
        QCOMPARE(storedLanguage(), QVariant(expected));
        // The second call meets the setting that the first one stored and must agree with it. In
        // the last row that setting has changed from "xx" to "en" in between.
        QCOMPARE(m_Application->getLanguage(), expected);
    }

    void installerLanguageIsRecorded()
    {
        const WinApi::RegistrySettings registry { QLatin1String(installerKey) };
        // The code "xx" has no locale id in the language list, so nothing may be written and
        // reading back gives an empty string.
        I18N::setInstallerLanguage(QStringLiteral("xx"));
        QVERIFY(!registry.contains(QLatin1String(installerValue)));
        QCOMPARE(I18N::getInstallerLanguage(), QString());

        // The registry holds the locale id and not the code: "de" is written as 1031 and turned
        // back into "de" on reading.
        I18N::setInstallerLanguage(QStringLiteral("de"));
        QCOMPARE(registry.value(QLatin1String(installerValue)), QVariant(QStringLiteral("1031")));
        QCOMPARE(I18N::getInstallerLanguage(), QStringLiteral("de"));

        // A store that cannot be written is reported, not passed over in silence.
        QFile blocker(m_Folder.filePath(QStringLiteral("not-a-folder")));
        // A plain file stands where the path below needs a folder, so the registry file cannot be
        // created there, whatever rights the user running the test has.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("KELO_REGISTRY_FILE", QFile::encodeName(blocker.fileName() + QStringLiteral("/registry.ini")));
        LogTail log;
        I18N::setInstallerLanguage(QStringLiteral("en"));
        QVERIFY2(log.contains(QStringLiteral("Cannot record the installer language 1033")),
            qPrintable(log.records().join('\n')));
    }

    void translatorsReloadInPlace()
    {
        const QString folder = QStringLiteral(":/translations");
        const int before = translatorCount();
        LogTail log;
        // The custom translator exists now: it is asked to load, fails and says so.
        QVERIFY(!m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_xx"), folder));
        QVERIFY(log.contains(QStringLiteral("Failed to load translation file ui_custom_xx")));
        QVERIFY(!m_Application->setTranslator(Application::Qt, QStringLiteral("qt_xx"), folder));
        QVERIFY(log.contains(QStringLiteral("Failed to load translation file qt_xx")));
        QCOMPARE(translatorCount(), before);
        // A failed load discards what a QTranslator held before, so the English files are loaded
        // again for the tests that follow. This must reuse the existing objects as well.
        switchLanguage(QStringLiteral("en"));
        QCOMPARE(translatorCount(), before);
    }

    void lyncLanguage_data()
    {
        QTest::addColumn<QStringList>("values"); // key path, value name, value; repeated
        QTest::addColumn<QString>("expected");
        const QString office16 = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Office\\16.0\\Lync");
        const QString office15 = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Office\\15.0\\Lync");
        const QString messenger = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Coummicator");
        const QString system = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Language");
        const QString shared = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Shared");
        const QString ui = QStringLiteral("CurrentUILanguage");
        QTest::newRow("nothing recorded") << QStringList() << QStringLiteral("1033");
        // The value that should lose is written first, here and in the messenger row, so a reader
        // that took the first value recorded would fail.
        QTest::newRow("Office 16 before 15") << QStringList { office15, ui, QStringLiteral("1036"), office16, ui,
            QStringLiteral("1031") } << QStringLiteral("1031");
        QTest::newRow("Office 15") << QStringList { office15, ui, QStringLiteral("1036") } << QStringLiteral("1036");
        QTest::newRow("messenger before the system") << QStringList { system, QStringLiteral("Default"),
            QStringLiteral("1033"), messenger, QStringLiteral("Language"), QStringLiteral("3084") }
                                                     << QStringLiteral("3084");
        QTest::newRow("system default") << QStringList { system, QStringLiteral("Default"), QStringLiteral("1031") }
                                        << QStringLiteral("1031");
        // Office 16 has an entry, but an empty one, so the search must go on to the shared key and
        // find 2057 instead of stopping or using the default 1033.
        QTest::newRow("empty values are passed over") << QStringList { office16, ui, QString(), shared,
            QStringLiteral("OfficeUILanguage"), QStringLiteral("2057") }
                                                      << QStringLiteral("2057");
    }
    void lyncLanguage()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        // Takes the list in threes: the six strings of "Office 16 before 15" give two writes, at i
        // = 0 and i = 3. An empty list writes nothing, and an incomplete group at the end would be
        // left out.
        for (int i = 0; i + 2 < values.size(); i += 3)
            QVERIFY(WinApi::RegistrySettings(values.at(i)).setValue(values.at(i + 1), values.at(i + 2)));
        LogTail log;
        QCOMPARE(m_Application->readLyncLanguage(true), expected);
        // The message must appear in the row without values and stay away in the others, which
        // tells a found 1033 from the default 1033.
        QCOMPARE(log.contains(QStringLiteral("Lync language not found in registry. Using default language.")),
            values.isEmpty());
    }

    void translatorFollowsLocale_data()
    {
        QTest::addColumn<int>("lcid");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("callWith");
        // The translator itself falls back from a file with a region to the language's file.
        QTest::newRow("English (US)") << 1033 << true
                                      << QStringList { QStringLiteral("Translator set to language en_US") }
                                      << QStringLiteral("Call with %1");
        // The log names plain "de" for 1031, without the region, while 2055 below keeps it as
        // de_CH.
        QTest::newRow("German in Germany is de")
            << 1031 << true << QStringList { QStringLiteral("Translator set to language de") }
            << QStringLiteral("Anrufen mit %1");
        QTest::newRow("Swiss German") << 2055 << true
                                      << QStringList { QStringLiteral("Translator set to language de_CH") }
                                      << QStringLiteral("Anrufen mit %1");
        // The files for fr_CA are tried first, then those for fr. Four failures are logged before
        // the call returns false.
        QTest::newRow("Canadian French is not offered")
            << 3084 << false
            << QStringList { QStringLiteral("Failed to load translation file ui_fr_CA"),
                   QStringLiteral("Failed to load translation file ui_custom_fr_CA"),
                   QStringLiteral("Failed to load translation file ui_fr"),
                   QStringLiteral("Failed to load translation file ui_custom_fr") }
            << QStringLiteral("Call with %1");
        // This one fails a step earlier, when the number is turned into a language code, so the
        // record expected is about the locale id and not about a translation file.
        QTest::newRow("unknown locale id")
            << 99999 << false
            << QStringList { QStringLiteral("Failed to get size for storing language code from LCID 99999. Error 87 "
                                            "(The parameter is incorrect.)") }
            << QStringLiteral("Call with %1");
    }
    void translatorFollowsLocale()
    {
        QFETCH(int, lcid);
        QFETCH(bool, result);
        QFETCH(QStringList, records);
        QFETCH(QString, callWith);
        LogTail log;
        QCOMPARE(m_Application->updateTranslatorBasedOnLocale(lcid), result);
        // Looks for each record by its ending, because a log line starts with other fields, and
        // does not check their order. qAsConst keeps the loop from detaching the shared list.
        for (const QString& record : qAsConst(records))
            QVERIFY2(
                log.hasRecordEndingWith(record), qPrintable(record + QStringLiteral("\n") + log.records().join('\n')));
        QCOMPARE(translate("Application", "Call with %1"), callWith);
        // The next row, and the tests after this one, expect English texts.
        switchLanguage(QStringLiteral("en"));
    }

    void lyncLanguageWithoutFilesFallsBackToEnglish()
    {
        // 1036 is French, for which there are no files, so the application has to give up the Lync
        // language and take English.
        QVERIFY(WinApi::RegistrySettings(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Office\\16.0\\Lync"))
                    .setValue(QStringLiteral("CurrentUILanguage"), QStringLiteral("1036")));
        LogTail log;
        m_Application->setTranslatorToLyncLanguage(false);
        QVERIFY(log.contains(QStringLiteral("Translator set to default language en")));
        QCOMPARE(translate("Application", "Call with %1"), QStringLiteral("Call with %1"));
    }

    void switchingLanguageRetranslatesWithoutRestart()
    {
        QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(engine);
        QStringList warnings;
        // The warnings are collected through the signal instead of being printed, so that the last
        // check can fail the test and show them.
        engine->setOutputWarningsToStandardError(false);
        connect(engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError>& list) {
            for (const QQmlError& warning : list)
                warnings << warning.toString();
        });

        // The tray is made once the sign-in window has drawn its first frame.
        QTRY_VERIFY(m_Application->findChild<Tray*>());
        auto* tray = m_Application->findChild<Tray*>();
        auto* icon = tray->findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        QML::Window window(false, false);
        // The document is read from the source tree and not from the resources, so that folder
        // must be present when the test runs.
        QVERIFY(window.loadQML(
            QUrl::fromLocalFile(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/documents/TranslatedLabel.qml")), true));
        QObject* label = window.rootObject()->findChild<QObject*>(QStringLiteral("label"));
        QVERIFY(label);
        // A plain QObject gets no LanguageChange event from Qt, which sends it to the application,
        // windows and widgets. Its text can therefore change only through the subscription.
        RetranslatedObject subscriber;
        Utils::QObjectLanguageChange::Subscribe(&subscriber);

        // The lists are compared entry by entry, so the order and number of the menu entries count
        // as much as their wording.
        const QStringList english { QStringLiteral("Open Application"), QStringLiteral("-"),
            QStringLiteral("&About Velmora"), QStringLiteral("-"), QStringLiteral("&Sign Out"),
            QStringLiteral("Exit") };
        const QStringList german { QStringLiteral("Anwendung öffnen"), QStringLiteral("-"),
            QStringLiteral("&Über Velmora"), QStringLiteral("-"), QStringLiteral("&Abmelden"),
            QStringLiteral("Beenden") };
        // Confirms the English texts before the switch, so that the German ones below are known to
        // come from it.
        QCOMPARE(menuEntries(tray->contextMenu()), english);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Sign In"));
        QCOMPARE(subscriber.text, QStringLiteral("Exit"));

        // The tool tip reads the same in both languages, so it is emptied first; finding it filled
        // again proves that the switch set it anew.
        icon->setToolTip(QString());
        switchLanguage(QStringLiteral("de"));
        // The new texts may arrive through events that are still queued, so these checks keep the
        // event loop running and retry until they match or time out.
        QTRY_COMPARE(menuEntries(tray->contextMenu()), german);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Anmelden"));
        QTRY_COMPARE(subscriber.text, QStringLiteral("Beenden"));
        QTRY_COMPARE(icon->toolTip(), QStringLiteral("Velmora"));

        // Switching back shows that the texts follow a second change too, and leaves the
        // application in English.
        switchLanguage(QStringLiteral("en"));
        QTRY_COMPARE(menuEntries(tray->contextMenu()), english);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Sign In"));
        QTRY_COMPARE(subscriber.text, QStringLiteral("Exit"));
        // Checked last, so that it covers loading the document and both switches.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

int main(int argc, char** argv)
{
    // A system language that the build does not offer, and a registry of the test's own.
    qputenv("LANGUAGE", "fr_FR");
    // LC_ALL overrides LANG and the other locale variables, so the machine's own language cannot
    // get through. Both variables must be set before the application is built.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    // Serves construction, which comes before the first init() sets a file of its own. The folder
    // is removed when main() returns, after the run.
    QTemporaryDir registryFolder;
    qputenv("KELO_REGISTRY_FILE", QFile::encodeName(registryFolder.filePath(QStringLiteral("registry.ini"))));

    // The records of the test go to a log of its own, read by LogTail.
    QTemporaryDir logFolder;
    // The reference to logFolder stays valid because the whole run takes place inside this call.
    return TestSupport::runApplicationTest<TestTranslations, TranslationsApplication>(
        argc, argv, [&logFolder](TranslationsApplication*) {
            // The folder has to be set before the restart, so that the log opened by ReStart()
            // lies in it.
            Qor::Core::Logging::ApacheLogger::setDataFolder(logFolder.path());
            Qor::Core::Logging::ApacheLogger::ReStart();
        });
}

#include "tst_translations.moc"
