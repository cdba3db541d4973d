// Application: UI language choice, the four translators, what a language change updates and the
// texts handed to Lync.

#include "application.h"

#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Utils/app_logging.h"
#include "i18n.h"
#include "libqml/window/qml_window.h"
#include "tray.h"
#include "winapi/last_error.h"
#include "winapi/locale_info.h"
#include "winapi/registry.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/utils/on_the_fly_branding_translator.h"

#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace {

// Picks the language the program shows and loads the matching .qm files from the resources.
// getLanguage chooses a code and stores it, setTranslator loads a file into the translator kept
// for its type in m_Translators, and Qt then raises a LanguageChange, which event passes on to
// menus, tray, windows and contacts. For Lync, a locale id from the registry becomes a language
// code, and the translators are switched to it before texts are looked up with tr. These are the
// application's own translators, so the switch affects the whole process.
const char* const translationsFolder = ":/translations";
const char* const productName = "Velmora";
const char* const defaultLyncLanguage = "1033";

QString translations()
{
    return QLatin1String(translationsFolder);
}

// Windows' own wording of the errors GetLocaleInfoW reports.
QString systemErrorText(WinApi::DWORD code)
{
    switch (code) {
    case WinApi::ERROR_INVALID_PARAMETER:
        return QStringLiteral("The parameter is incorrect.");
    case WinApi::ERROR_INSUFFICIENT_BUFFER:
        return QStringLiteral("The data area passed to a system call is too small.");
    case WinApi::ERROR_INVALID_FLAGS:
        return QStringLiteral("Invalid flags.");
    default:
        return QStringLiteral("Unknown error 0x%1").arg(code, 8, 16, QLatin1Char('0'));
    }
}

// Tells which of the two calls failed, for the log. A failed language query ends
// updateTranslatorBasedOnLocale, while a failed region query only drops the region.
enum class LocaleQuery { Found, SizeFailed, TextFailed };

// GetLocaleInfoW as Windows wants it: first the size, then the text.
LocaleQuery localeName(unsigned long lcid, WinApi::LocaleInfoType type, QString* name)
{
    // With a length of 0 the call returns the size it needs, closing null included. For "en" both
    // calls return 3, and written - 1 leaves the 2 real characters. name is set only on Found.
    const int size = WinApi::GetLocaleInfoW(lcid, type, nullptr, 0);
    if (size < 1)
        return LocaleQuery::SizeFailed;
    std::vector<WinApi::WCHAR> buffer(static_cast<size_t>(size));
    const int written = WinApi::GetLocaleInfoW(lcid, type, buffer.data(), size);
    if (written < 1)
        return LocaleQuery::TextFailed;
    *name = QString::fromWCharArray(buffer.data(), written - 1);
    return LocaleQuery::Found;
}

QString registryText(const QString& keyPath, const QString& valueName)
{
    return WinApi::RegistrySettings(keyPath).value(valueName).toString();
}

// Dates, days and times are written as the language on screen writes them; the system's own
// conventions stay while they are those of that language.
void followLanguageInFormats(const QString& code)
{
    // Only the language is compared, not the country: on an en_GB system the code "en" keeps the
    // British formats, while on a de_DE system it switches to those of QLocale("en"). The default
    // applies to QLocale objects built without arguments.
    const QLocale language(code);
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == language.language() ? system : language);
}

} // namespace

// The first candidate known to I18N::languageNames wins: installer language, stored setting,
// system locale with country, system language alone. With no installer language, no setting and a
// de_AT system, a map holding "de" but not "de_AT" gives "de". If none is known, the result stays
// "en".
QString Application::getLanguage()
{
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    const QString systemLocale = QLocale(uiLanguages.value(0)).name();
    LOG_INFO << "systemLocale: " << systemLocale;
    const QString shortLocale = systemLocale.left(2);

    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    const QString setting = settings.value(Zelcor::Setting::Keys::Language).toString();
    const QString installer = I18N::getInstallerLanguage();
    const QMap<QString, QString> languages = I18N::languageNames();

    QString result = QStringLiteral("en");
    QStringList candidates;
    if (!installer.isEmpty())
        candidates << installer;
    candidates << setting << systemLocale << shortLocale;
    for (const QString& candidate : qAsConst(candidates)) {
        if (languages.contains(candidate)) {
            result = candidate;
            break;
        }
    }
    LOG_INFO << "language: " << result;
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().setApplicationLanguage(result);
    // Stored only when it differs from what is there: an unknown code in the setting is replaced
    // by the one really used, and an unchanged start writes nothing.
    if (result != setting || !settings.contains(Zelcor::Setting::Keys::Language))
        settings.setValue(Zelcor::Setting::Keys::Language, result);
    return result;
}

bool Application::event(QEvent* event)
{
    // Installing a filled translator or reloading an installed one raises this event, which can
    // happen before the objects below exist; hence the null checks.
    if (event->type() == QEvent::LanguageChange) {
        if (m_MenuActionProvider)
            m_MenuActionProvider->languageChanged();
        if (m_ApiProviderController)
            m_ApiProviderController->languageChanged();
        if (m_DefaultCallProvider)
            m_DefaultCallProvider->updateTexts();
        if (m_Tray)
            m_Tray->updateToolTip();
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QML::Window*>(window))
                QCoreApplication::postEvent(window, new QEvent(QEvent::LanguageChange));
        }
        // One flag for the whole process: the first change sets up the furigana choice, later ones
        // only refresh it, through the session's contacts if there are any, otherwise through
        // IContact alone.
        static bool firstLanguageChange = true;
        if (firstLanguageChange) {
            firstLanguageChange = false;
            Zelcor::Contacts::IContact::initializeFuriganaSelected(QVariant(QStringLiteral("en")));
        } else if (m_CurrentSession && m_CurrentSession->contactsManager()) {
            // The session's contacts read the choice again and tell their lists to sort again.
            m_CurrentSession->contactsManager()->updateFuriganaSelected();
        } else {
            Zelcor::Contacts::IContact::updateFuriganaSelected();
        }
    }
    return QtSingleApplication::event(event);
}

// Keeps one translator object per type and reloads it on later calls. Qt asks the translator
// installed last first, so the order of the first calls fixes which type takes precedence. The
// result tells whether a file was loaded; OnTheFlyBranding takes none and returns true.
bool Application::setTranslator(TranslatorType type, const QString& fileName, const QString& directory)
{
    QTranslator* existing = m_Translators.value(type).data();
    if (type == OnTheFlyBranding) {
        if (auto* branding = qobject_cast<Zelcor::Utils::OnTheFlyBrandingTranslator*>(existing)) {
            branding->resetActiveLanguage();
        } else {
            auto* translator = new Zelcor::Utils::OnTheFlyBrandingTranslator(this);
            m_Translators.insert(type, translator);
            QCoreApplication::installTranslator(translator);
        }
        return true;
    }

    const bool fileExists = QFile::exists(directory + QLatin1Char('/') + fileName + QStringLiteral(".qm"));
    // A missing custom file is passed over silently only while no custom translator exists. Once
    // there is one, the failing load below is needed: QTranslator::load discards the old contents
    // first, so custom texts of the previous language do not linger.
    if (type == UiCustom && !fileExists && !existing)
        return false;

    QTranslator* translator = existing;
    const bool created = !translator;
    if (created) {
        translator = new QTranslator(this);
        m_Translators.insert(type, translator);
    }
    // load also tries shorter names, cut at '_' and '.', so ui_de_AT can succeed with ui_de.qm.
    // The formats still get the code from the name asked for, here de_AT.
    const bool loaded = translator->load(fileName, directory);
    if (!loaded)
        LOG_WARNING << "Failed to load translation file " << fileName;
    else if (type == Ui)
        followLanguageInFormats(fileName.mid(int(qstrlen("ui_"))));
    // Installed even when empty: a later reload then needs no second installation.
    if (created)
        QCoreApplication::installTranslator(translator);
    return loaded;
}

QString Application::readLyncLanguage(bool useLoggedInUserHive)
{
    // This process always runs as the signed-in user, so the current user's hive is theirs even
    // when the installer asks for the signed-in user's hive.
    Q_UNUSED(useLoggedInUserHive)
    const QString hive = QStringLiteral("HKEY_CURRENT_USER");

    const QList<QPair<QString, QString>> places {
        { hive + QStringLiteral("\\SOFTWARE\\Microsoft\\Office\\16.0\\Lync"), QStringLiteral("CurrentUILanguage") },
        { hive + QStringLiteral("\\SOFTWARE\\Microsoft\\Office\\15.0\\Lync"), QStringLiteral("CurrentUILanguage") },
        // Spelled as the messenger itself spells its key.
        { hive + QStringLiteral("\\SOFTWARE\\Microsoft\\Coummicator"), QStringLiteral("Language") },
        { QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Nls\\Language"),
            QStringLiteral("Default") },
        { hive + QStringLiteral("\\Software\\Microsoft\\Shared"), QStringLiteral("OfficeUILanguage") },
    };
    QString language;
    // The order is the priority: a value under Office 16.0 hides one under 15.0.
    for (const auto& place : places) {
        language = registryText(place.first, place.second);
        if (!language.isEmpty())
            break;
    }
    if (language.isEmpty()) {
        LOG_WARNING << "Lync language not found in registry. Using default language.";
        language = QLatin1String(defaultLyncLanguage);
    }
    LOG_INFO << "Language code read from registry for translating strings to show in Lync is " << language;
    return language;
}

// Must run before the tr calls of its callers, which use whatever is loaded at that moment.
// English is loaded explicitly because a failed attempt can leave the Ui translator empty.
void Application::setTranslatorToLyncLanguage(bool useLoggedInUserHive)
{
    const int lcid = static_cast<int>(readLyncLanguage(useLoggedInUserHive).toUInt());
    if (updateTranslatorBasedOnLocale(lcid))
        return;
    setTranslator(Ui, QStringLiteral("ui_en"), translations());
    setTranslator(UiCustom, QStringLiteral("ui_custom_en"), translations());
    LOG_INFO << "Translator set to default language en";
}

// Returns false either when Windows cannot name the language, with the translators untouched, or
// when no file fits, with the Ui translator left empty. The caller must then load a language
// itself. An unknown region is no failure.
bool Application::updateTranslatorBasedOnLocale(int lcid)
{
    const unsigned long id = static_cast<unsigned long>(lcid);
    QString language;
    switch (localeName(id, WinApi::LOCALE_SISO639LANGNAME, &language)) {
    case LocaleQuery::Found:
        break;
    case LocaleQuery::SizeFailed: {
        // Read before logging, since Windows calls made while logging could replace the thread's
        // last error.
        const WinApi::DWORD error = WinApi::GetLastError();
        LOG_ERROR << "Failed to get size for storing language code from LCID " << lcid << ". Error " << error << " ("
                  << systemErrorText(error) << ")";
        return false;
    }
    case LocaleQuery::TextFailed: {
        const WinApi::DWORD error = WinApi::GetLastError();
        LOG_ERROR << "Failed to get language code from LCID " << lcid << ". Error " << error << " ("
                  << systemErrorText(error) << ")";
        return false;
    }
    }

    QString region;
    switch (localeName(id, WinApi::LOCALE_SISO3166CTRYNAME, &region)) {
    case LocaleQuery::Found:
        break;
    case LocaleQuery::SizeFailed: {
        const WinApi::DWORD error = WinApi::GetLastError();
        LOG_ERROR << "Failed to get size for storing language region from LCID " << lcid << ". Error " << error << " ("
                  << systemErrorText(error) << ")";
        region.clear();
        break;
    }
    case LocaleQuery::TextFailed: {
        const WinApi::DWORD error = WinApi::GetLastError();
        LOG_ERROR << "Failed to get language region from LCID " << lcid << ". Error " << error << " ("
                  << systemErrorText(error) << ")";
        region.clear();
        break;
    }
    }

    // LCID 1033 gives "en" and "US", so en_US; 1031 gives "de" and "DE", equal once lowered, so
    // plain de.
    QString code = language;
    if (!region.isEmpty() && region.toLower() != language)
        code = language + QLatin1Char('_') + region;

    const auto tryCode = [this](const QString& candidate) {
        return setTranslator(Ui, QStringLiteral("ui_") + candidate, translations())
            || setTranslator(UiCustom, QStringLiteral("ui_custom_") + candidate, translations());
    };
    // The second round drops the region, so en_US becomes en. A code without '_' is simply tried
    // again unchanged.
    if (!tryCode(code)) {
        code = code.section(QLatin1Char('_'), 0, 0);
        if (!tryCode(code))
            return false;
    }
    LOG_INFO << "Translator set to language " << code;
    return true;
}

void Application::fillLyncMenuStrings()
{
    // Switched first because tr in the loop reads the loaded translator. Each pair holds a fixed
    // key and an English source text: key MobilePhone gets the translation of "Mobile". QT_TR_NOOP
    // only marks the text for the translation tools, so tr is still needed.
    setTranslatorToLyncLanguage(false);
    const QList<QPair<const char*, const char*>> texts {
        { "No User Found", QT_TR_NOOP("No User Found") },
        { "Select only one contact", QT_TR_NOOP("Select only one contact") },
        { "No available numbers", QT_TR_NOOP("No available numbers") },
        { "HomePhone", QT_TR_NOOP("Home") },
        { "MobilePhone", QT_TR_NOOP("Mobile") },
        { "WorkPhone", QT_TR_NOOP("Work") },
        { "OtherPhone", QT_TR_NOOP("Other") },
        { "Initializing, please wait", QT_TR_NOOP("Initializing, please wait") },
    };
    for (const auto& text : texts)
        m_LyncMenuStrings[QString::fromLatin1(text.first).toStdWString()] = tr(text.second).toStdWString();
}

void Application::handleLyncMenuItemLocalization(const QString& registryPath)
{
    setTranslatorToLyncLanguage(true);
    // The name is filled in after translation, so a translation has to keep the %1. In English the
    // value is "Call with Velmora", four blanks and the sign ».
    const QString value = tr("Call with %1").arg(QLatin1String(productName)) + QStringLiteral("    ") + QChar(0x00BB);
    LOG_INFO << "Writing key \"Name\" and value \"" << value << "\" to registry";
    // The key path comes from the command line: the registry layer writes only below
    // HKEY_LOCAL_MACHINE\SOFTWARE and refuses anything else.
    if (!WinApi::RegistrySettings::writeToBothViewsInLocalMachine(registryPath, QStringLiteral("Name"), value))
        LOG_ERROR << "Could not write the localized Lync menu item under HKEY_LOCAL_MACHINE\\" << registryPath;
}
