/*
 * Decides which provider object stands behind a settings page. A lookup first consults a table of
 * replacements filled at run time, then falls back to the built-in switch, and hands back a
 * callable rather than a finished provider. Creation runs that callable, while the availability
 * check merely tests whether it is empty, so the two cannot disagree about a type. The table is
 * one static shared by the whole process and has no lock.
 */
#include "Utils/Settings/PageContentProviders/page_content_provider_factory.h"

#include "Utils/Settings/PageContentProviders/advanced/advanced_page_handler.h"
#include "Utils/Settings/PageContentProviders/extensions/extensions_page_handler.h"
#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/incoming_calls_handler.h"
#include "Utils/Settings/PageContentProviders/media/media_page_handler.h"
#include "Utils/Settings/PageContentProviders/outgoing/outgoing_calls_handler.h"
#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"
#include "Utils/Settings/PageContentProviders/voicemail/voicemail_page_handler.h"

#include <QHash>

namespace Utils {
namespace Settings {

namespace {

// The program's providers by page type; each page's provider is entered here as it is built.
PageContentProviderFactory::Creator builtInCreator(SettingsPageType::Value type)
{
    switch (type) {
    case SettingsPageType::General:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new GeneralPageHandler(parent); };
    case SettingsPageType::Media:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new MediaPageHandler(parent); };
    case SettingsPageType::IncomingCalls:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new IncomingCallsHandler(parent); };
    case SettingsPageType::OutgoingCalls:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new OutgoingCallsHandler(parent); };
    case SettingsPageType::Voicemail:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new VoicemailPageHandler(parent); };
    case SettingsPageType::Services:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new ServicesPageHandler(parent); };
    case SettingsPageType::Extensions:
        // The extensions page is the one built-in that uses the first argument; the other lambdas
        // leave it unnamed and drop it.
        return [](QObject* addInController, QObject* parent) -> PageContentProvider* {
            return new ExtensionsPageHandler(addInController, parent);
        };
    case SettingsPageType::Advanced:
        return [](QObject*, QObject* parent) -> PageContentProvider* { return new AdvancedPageHandler(parent); };
    default:
        // An empty std::function tests as false, which create() turns into a null provider and
        // hasProvider() into false.
        return PageContentProviderFactory::Creator();
    }
}

QHash<int, PageContentProviderFactory::Creator>& replacedCreators()
{
    // Built on the first call, so a replacement can be set even from another file's static
    // initialiser.
    static QHash<int, PageContentProviderFactory::Creator> creators;
    return creators;
}

PageContentProviderFactory::Creator creatorOf(SettingsPageType::Value type)
{
    // constFind and constEnd do not detach the hash, so the two iterators stay comparable.
    const auto replaced = replacedCreators().constFind(type);
    return replaced != replacedCreators().constEnd() ? *replaced : builtInCreator(type);
}

} // namespace

PageContentProvider* PageContentProviderFactory::create(
    SettingsPageType::Value type, QObject* addInController, QObject* parent)
{
    // A copy is held during the call, so a creator that itself calls setCreator() does not destroy
    // the function that is running.
    const Creator creator = creatorOf(type);
    return creator ? creator(addInController, parent) : nullptr;
}

bool PageContentProviderFactory::hasProvider(SettingsPageType::Value type)
{
    return bool(creatorOf(type));
}

void PageContentProviderFactory::setCreator(SettingsPageType::Value type, Creator creator)
{
    // An empty creator is removed, not stored: creatorOf() would find a stored one and return it
    // in place of the built-in. Inserting for a type that already has a replacement overwrites it.
    if (creator)
        replacedCreators().insert(type, std::move(creator));
    else
        replacedCreators().remove(type);
}

} // namespace Settings
} // namespace Utils
