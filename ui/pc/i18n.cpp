#include "i18n.h"

#include "Utils/app_logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// The language codes this build is translated to.
const char* const supportedLanguages = "en";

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
    const QVariantMap languages = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        if (!supported.contains(it.key()))
            continue;
        const QVariantList entry = it.value().toList();
        s_LanguageNames.insert(it.key(), entry.value(1).toString());
        s_LanguageLcids.insert(it.key(), entry.value(0).toString());
    }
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
    // The installer's value lives in the registry store, which this build does not read yet.
    return QString();
}
