/*
 * Supplies the defaults of the provider base class: a page change is ignored, and unexpected text
 * ids are logged without stopping the program.
 */
#include "Utils/Settings/PageContentProviders/page_content_provider.h"

#include "Utils/Settings/settings_enum_text.h"
#include "Utils/app_logging.h"

namespace Utils {
namespace Settings {

PageContentProvider::PageContentProvider(QObject* parent)
    : QObject(parent)
{ }

void PageContentProvider::pageActiveChanged(bool)
{ }

// Reaching this default counts as an error, so it is logged and the caller gets an empty code.
QString PageContentProvider::getLanguageCode(const QString&) const
{
    LOG_ERROR << "false"
              << " failed";
    return QString();
}

void PageContentProvider::textIdAssertion(bool condition, const char* function, SettingsItemTextId::Value textId)
{
    if (condition)
        return;
    LOG_ERROR << function << " "
              << QStringLiteral("Using text id: %1").arg(enumText<SettingsItemTextId::Value>(textId));
}

} // namespace Settings
} // namespace Utils
