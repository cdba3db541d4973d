#pragma once

#include <QString>

namespace Zelcor {
namespace Utils {

class UnicodeHelper
{
public:
    // Wraps every run of emoji characters of a rich-text message in a span with the emoji font,
    // so they show in colour; a message without emoji stays as it is.
    static void applyFontIfMsgHasUnicodeEmojis(QString& message);
};

} // namespace Utils
} // namespace Zelcor
