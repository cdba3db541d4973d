#include "Utils/style_access.h"

#include "Utils/app_logging.h"

namespace Utils {
namespace {

// The style made last; a second one replaces the first, as the style's own instance does.
StyleAccess* currentStyle = nullptr;

} // namespace

StyleAccess* StyleAccess::current()
{
    if (!currentStyle)
        LOG_ERROR << "currentStyle failed";
    return currentStyle;
}

StyleAccess::StyleAccess()
{
    currentStyle = this;
}

StyleAccess::~StyleAccess()
{
    if (currentStyle == this)
        currentStyle = nullptr;
}

} // namespace Utils
