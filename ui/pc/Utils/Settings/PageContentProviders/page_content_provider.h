#pragma once
// What fills one settings page: the provider creates the items of each section and answers every
// read and write of them. One subclass per page type.

#include "Utils/Settings/settings_item_text_id.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace Utils {
namespace Settings {

class SettingsConfig;
class SettingsItem;
class SettingsSection;

class PageContentProvider : public QObject
{
    Q_OBJECT
public:
    explicit PageContentProvider(QObject* parent);

public slots:
    // Whether the provider's page is the one the settings view shows.
    virtual void pageActiveChanged(bool active);

public:
    // Creates the section's items with itemParent as their QObject parent and adds them to it.
    virtual void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) = 0;
    // languageRefresh: the read comes from a language change, which asks for every item whether or
    // not the provider has a text for it; unknown ids are then not logged.
    virtual QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const = 0;
    virtual QString getErrorText(const SettingsItem& item, bool languageRefresh) const = 0;
    virtual QString getText(const SettingsItem& item, bool languageRefresh) const = 0;
    // Stores a value the user entered; true when accepted.
    virtual bool setText(const SettingsItem& item, const QString& text) = 0;
    virtual QStringList getValues(const SettingsItem& item, bool languageRefresh) const = 0;
    // The language code of a displayed language name; only the General page knows languages.
    virtual QString getLanguageCode(const QString& language) const;

protected:
    // Logs a getter's unknown text id, unless condition (the language-refresh flag) holds.
    static void textIdAssertion(bool condition, const char* function, SettingsItemTextId::Value textId);
};

} // namespace Settings
} // namespace Utils
