#pragma once
// Makes the content provider of a settings page by page type. A page type whose provider is not
// part of the program yet gets none; its page then shows that it has no settings.

#include "Utils/Settings/settings_page_type.h"

#include <functional>

class QObject;

namespace Utils {
namespace Settings {

class PageContentProvider;

class PageContentProviderFactory
{
public:
    // addInController: the add-in interface, for the pages that list add-ins; may be null.
    using Creator = std::function<PageContentProvider*(QObject* addInController, QObject* parent)>;

    // The provider of the type with the given parent, or null when the type has none.
    static PageContentProvider* create(SettingsPageType::Value type, QObject* addInController, QObject* parent);
    // Whether pages of the type have a provider.
    static bool hasProvider(SettingsPageType::Value type);
    // Replaces the provider of one type (an empty creator restores the program's own); pages
    // built afterwards use it.
    static void setCreator(SettingsPageType::Value type, Creator creator);
};

} // namespace Settings
} // namespace Utils
