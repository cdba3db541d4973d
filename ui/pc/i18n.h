#pragma once
// The languages the build offers, read once from ":/languages.json", and the installer's record of
// the chosen language in the registry.

#include <QMap>
#include <QString>

class I18N
{
public:
    // Fills the maps from the resource; a missing or unreadable file leaves them empty.
    static void loadLanguages();
    // Language code to display name ("en" to "English").
    static QMap<QString, QString> languageNames();
    // Language code to the Windows locale id in decimal text ("en" to "1033").
    static QMap<QString, QString> languageLcids();

    // The code whose locale id the installer recorded; empty when there is none or it matches no
    // offered language.
    static QString getInstallerLanguage();
    // Records the code's locale id for the installer; a code that is not offered writes nothing.
    static void setInstallerLanguage(const QString& language);

private:
    static QMap<QString, QString> s_LanguageNames;
    static QMap<QString, QString> s_LanguageLcids;
};
