/*
 * Loads the offered languages from a JSON resource into two static maps, and translates between a
 * language code and the locale id the installer keeps in the registry. loadLanguages has to run
 * first: until then both maps are empty, so the installer's language is not recognised and a write
 * is dropped. Reading and writing share one key path, built from the organization and application
 * names, so both must be set before either call.
 */
#include "i18n.h"

#include "Utils/app_logging.h"
#include "winapi/registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// The language codes this build is translated to; each has its files in ":/translations".
const char* const supportedLanguages = "en,de";

const char* const installerLanguageValue = "Installer Language";

// The installer keeps its values under the product's own key of the current user.
QString installerKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QCoreApplication::organizationName() + QLatin1Char('\\')
        + QCoreApplication::applicationName();
}

} // namespace

QMap<QString, QString> I18N::s_LanguageNames;
QMap<QString, QString> I18N::s_LanguageLcids;

void I18N::loadLanguages()
{
    const QStringList supported = QString::fromLatin1(supportedLanguages).split(QLatin1Char(','));
    QFile file(QStringLiteral(":/languages.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "Cannot read the language list " << file.fileName();
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        LOG_ERROR << "The language list " << file.fileName() << " is not a JSON object: " << error.errorString();
    // A document that is not an object yields an empty map here, so the loop below does not run.
    const QVariantMap languages = document.object().toVariantMap();
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        if (!supported.contains(it.key()))
            continue;
        // An entry is an array with the locale id at 0 and the display name at 1, as in ["1033",
        // "English"]. value(i) gives an empty string for a short array where operator[] would be
        // out of range.
        const QVariantList entry = it.value().toList();
        s_LanguageNames.insert(it.key(), entry.value(1).toString());
        s_LanguageLcids.insert(it.key(), entry.value(0).toString());
    }
    file.close();
}

QMap<QString, QString> I18N::languageNames()
{
    return s_LanguageNames;
}

QMap<QString, QString> I18N::languageLcids()
{
    return s_LanguageLcids;
}

QString I18N::getInstallerLanguage()
{
    const WinApi::RegistrySettings registry(installerKeyPath());
    const QString lcid = registry.value(QLatin1String(installerLanguageValue)).toString();
    LOG_INFO << "Registry path for installer is: " << registry.keyPath() << " code: " << lcid;
    // Without this test a missing record could match a language whose entry lacks its id.
    if (lcid.isEmpty())
        return QString();
    for (auto it = s_LanguageLcids.constBegin(); it != s_LanguageLcids.constEnd(); ++it) {
        if (it.value() == lcid)
            return it.key();
    }
    return QString();
}

void I18N::setInstallerLanguage(const QString& language)
{
    WinApi::RegistrySettings registry(installerKeyPath());
    const QString lcid = s_LanguageLcids.value(language);
    LOG_INFO << "Registry path for installer is: " << registry.keyPath() << " lang: " << language << " code: " << lcid;
    // A code not in the map gives an empty id; returning here leaves the earlier record as it was.
    if (lcid.isEmpty())
        return;
    if (!registry.setValue(QLatin1String(installerLanguageValue), lcid))
        LOG_ERROR << "Cannot record the installer language " << lcid << " under " << registry.keyPath();
}
