/*
 * Supplies content providers that fill settings sections from recipes set by a test and log what
 * the settings code asks of them. While a RecordingProviders object lives, the page factory holds
 * its creators, which make a RecordingProvider for each requested page type. When a provider has
 * to populate a section, it looks up the current scope and runs the recipe for that section's
 * type. The scope must therefore exist before the pages are built and outlive their filling.
 */
#include "recording_provider.h"

#include "Utils/Settings/PageContentProviders/page_content_provider_factory.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"

using Utils::Settings::PageContentProviderFactory;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemType;
using Utils::Settings::SettingsPageType;

namespace Fixture {

// Holds one scope at a time: a second would take over this pointer and the creators, and the end
// of either resets both.
RecordingProviders* RecordingProviders::m_Current = nullptr;

RecordingProvider::RecordingProvider(SettingsPageType::Value type, QObject* parent)
    : PageContentProvider(parent)
    , m_PageType(type)
{ }

void RecordingProvider::populateSection(
    Utils::Settings::SettingsSection* section, const Utils::Settings::SettingsConfig&, QObject* itemParent)
{
    if (RecordingProviders* scope = RecordingProviders::current()) {
        // An empty recipe tests false and leaves the section without items, as does a missing
        // scope.
        if (const Recipe recipe = scope->recipeFor(section->getType()))
            recipe(this, section, itemParent);
    }
}

SettingsItem* RecordingProvider::addItem(Utils::Settings::SettingsSection* section, SettingsItemType::Value type,
    int textId, QObject* parent, SettingsItem* parentItem)
{
    auto* item = new SettingsItem(type, this, static_cast<Utils::Settings::SettingsItemTextId::Value>(textId), parent);
    // A nested item is added to its parent item only, not to the section's own list.
    if (parentItem)
        parentItem->addChildItem(item);
    else
        section->addItem(item);
    return item;
}

QString RecordingProvider::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    // The override is const but has to log the flag; the cast is valid because providers are
    // created as non-const objects.
    const_cast<RecordingProvider*>(this)->refreshFlags << languageRefresh;
    return QStringLiteral("Item %1").arg(item.getTextId());
}

QString RecordingProvider::getErrorText(const SettingsItem& item, bool) const
{
    return QStringLiteral("Error %1").arg(item.getErrorTextId());
}

QString RecordingProvider::getText(const SettingsItem& item, bool) const
{
    return texts.value(item.getTextId());
}

// Refused calls are counted too. With Trim, " a " is stored as "a" and the call still returns
// true. The callback runs after the insert, so getText() called from it already returns the new
// text.
bool RecordingProvider::setText(const SettingsItem& item, const QString& text)
{
    ++setTextCalls;
    if (policy == Policy::Refuse)
        return false;
    const QString stored = policy == Policy::Trim ? text.trimmed() : text;
    texts.insert(item.getTextId(), stored);
    if (onStore)
        onStore(item.getTextId(), stored);
    return true;
}

QStringList RecordingProvider::getValues(const SettingsItem& item, bool) const
{
    return choices.value(item.getTextId());
}

QString RecordingProvider::getLanguageCode(const QString& language) const
{
    // Any language other than "Deutsch" gives "en", unknown ones included.
    return language == QLatin1String("Deutsch") ? QStringLiteral("de") : QStringLiteral("en");
}

void RecordingProvider::pageActiveChanged(bool active)
{
    activity << active;
}

RecordingProviders::RecordingProviders()
{
    m_Current = this;
    // Relies on the page types being consecutive values from General to Advanced.
    for (int type = SettingsPageType::General; type <= SettingsPageType::Advanced; ++type) {
        const auto pageType = static_cast<SettingsPageType::Value>(type);
        // pageType is captured by value, so each creator keeps its own type after the loop moves
        // on.
        PageContentProviderFactory::setCreator(pageType, [this, pageType](QObject*, QObject* parent) {
            auto* provider = new RecordingProvider(pageType, parent);
            m_Made << provider;
            return provider;
        });
    }
}

RecordingProviders::~RecordingProviders()
{
    // The creators capture this scope, so they are replaced by empty ones before it goes away.
    for (int type = SettingsPageType::General; type <= SettingsPageType::Advanced; ++type)
        PageContentProviderFactory::setCreator(static_cast<SettingsPageType::Value>(type), {});
    m_Current = nullptr;
}

void RecordingProviders::setRecipe(int sectionType, RecordingProvider::Recipe recipe)
{
    m_Recipes.insert(sectionType, std::move(recipe));
}

RecordingProvider::Recipe RecordingProviders::recipeFor(int sectionType) const
{
    // Checking contains() keeps a stored empty recipe apart from no recipe at all: the first
    // leaves the section empty, the second gets the default single label.
    if (m_Recipes.contains(sectionType))
        return m_Recipes.value(sectionType);
    return [](RecordingProvider* provider, Utils::Settings::SettingsSection* section, QObject* parent) {
        provider->addItem(section, SettingsItemType::Label, Utils::Settings::SettingsItemTextId::None, parent);
    };
}

QList<RecordingProvider*> RecordingProviders::providers() const
{
    QList<RecordingProvider*> alive;
    // The entries are QPointers, so providers already deleted with their parent read as null and
    // are skipped.
    for (const QPointer<RecordingProvider>& provider : m_Made) {
        if (provider)
            alive << provider.data();
    }
    return alive;
}

// There is no early exit, so among several living providers of a type the most recently made one
// is returned.
RecordingProvider* RecordingProviders::provider(SettingsPageType::Value type) const
{
    RecordingProvider* found = nullptr;
    for (RecordingProvider* provider : providers()) {
        if (provider->pageType() == type)
            found = provider;
    }
    return found;
}

} // namespace Fixture
