// Application: UI language choice, the four translators and the texts handed to Lync.

#include "application.h"

#include "Utils/app_logging.h"
#include "i18n.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/utils/on_the_fly_branding_translator.h"

#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

const Zelcor::Setting::SettingKey languageKey(Zelcor::Setting::SettingKey::ApplicationKey(51));

} // namespace

QString Application::getLanguage()
{
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    const QString systemLocale = QLocale(uiLanguages.value(0)).name();
    LOG_INFO << "systemLocale: " << systemLocale;
    const QString shortLocale = systemLocale.left(2);

    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    const QString setting = settings.value(languageKey).toString();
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
    if (result != setting || !settings.contains(languageKey))
        settings.setValue(languageKey, result);
    return result;
}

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
    if (type == UiCustom && !fileExists && !existing)
        return false;

    QTranslator* translator = existing;
    const bool created = !translator;
    if (created) {
        translator = new QTranslator(this);
        m_Translators.insert(type, translator);
    }
    const bool loaded = translator->load(fileName, directory);
    if (!loaded)
        LOG_WARNING << "Failed to load translation file " << fileName;
    if (created)
        QCoreApplication::installTranslator(translator);
    return loaded;
}

void Application::setTranslatorToLyncLanguage(bool)
{
    // Lync's interface language is read from the registry store; without it the Lync texts are
    // the default language's.
    setTranslator(Ui, QStringLiteral("ui_en"), QStringLiteral(":/translations"));
    setTranslator(UiCustom, QStringLiteral("ui_custom_en"), QStringLiteral(":/translations"));
    LOG_INFO << "Translator set to default language en";
}

void Application::fillLyncMenuStrings()
{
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
    const QString value = tr("Call with %1").arg(QStringLiteral("Velmora")) + QStringLiteral("    ") + QChar(0x00BB);
    LOG_WARNING << "No registry store to write \"Name\" = \"" << value << "\" under " << registryPath;
}
