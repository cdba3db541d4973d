#pragma once
// A page content provider for the settings framework's tests: it fills every section it is
// asked for with the items its recipe names, keeps the values in memory, and records what the
// framework asks of it.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "Utils/Settings/settings_item_type.h"
#include "Utils/Settings/settings_page_type.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>

namespace Fixture {

class RecordingProvider : public Utils::Settings::PageContentProvider
{
    Q_OBJECT
public:
    enum class Policy { Accept, Refuse, Trim };
    // What populateSection does for one section: builds items with the given parent.
    using Recipe = std::function<void(
        RecordingProvider* provider, Utils::Settings::SettingsSection* section, QObject* itemParent)>;

    RecordingProvider(Utils::Settings::SettingsPageType::Value type, QObject* parent);

    void populateSection(Utils::Settings::SettingsSection* section, const Utils::Settings::SettingsConfig& config,
        QObject* itemParent) override;
    QString getDescriptionText(const Utils::Settings::SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const Utils::Settings::SettingsItem& item, bool languageRefresh) const override;
    QString getText(const Utils::Settings::SettingsItem& item, bool languageRefresh) const override;
    bool setText(const Utils::Settings::SettingsItem& item, const QString& text) override;
    QStringList getValues(const Utils::Settings::SettingsItem& item, bool languageRefresh) const override;
    QString getLanguageCode(const QString& language) const override;

    // A new item of the provider, added to the section (or, with a parent item, to it).
    Utils::Settings::SettingsItem* addItem(Utils::Settings::SettingsSection* section,
        Utils::Settings::SettingsItemType::Value type, int textId, QObject* parent,
        Utils::Settings::SettingsItem* parentItem = nullptr);

    Utils::Settings::SettingsPageType::Value pageType() const { return m_PageType; }
    QList<bool> activity;
    int setTextCalls = 0;
    QList<bool> refreshFlags;
    Policy policy = Policy::Accept;
    QHash<int, QString> texts;
    QHash<int, QStringList> choices;
    // Called after an accepted store.
    std::function<void(int textId, const QString& text)> onStore;

public slots:
    void pageActiveChanged(bool active) override;

private:
    Utils::Settings::SettingsPageType::Value m_PageType;
};

// Makes every page type's provider a RecordingProvider while it lives; each section gets what
// recipeFor gives (by default one label), so that every listed section is kept.
class RecordingProviders
{
public:
    RecordingProviders();
    ~RecordingProviders();
    RecordingProviders(const RecordingProviders&) = delete;
    RecordingProviders& operator=(const RecordingProviders&) = delete;

    // Sections of a type get this recipe (an empty one leaves them empty).
    void setRecipe(int sectionType, RecordingProvider::Recipe recipe);
    RecordingProvider::Recipe recipeFor(int sectionType) const;
    // The providers made so far that still exist, by page type.
    QList<RecordingProvider*> providers() const;
    RecordingProvider* provider(Utils::Settings::SettingsPageType::Value type) const;

    static RecordingProviders* current() { return m_Current; }

private:
    QMap<int, RecordingProvider::Recipe> m_Recipes;
    QList<QPointer<RecordingProvider>> m_Made;
    static RecordingProviders* m_Current;
};

} // namespace Fixture
