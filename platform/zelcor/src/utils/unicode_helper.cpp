/*
 * Wraps each run of emoji in a message in an HTML span that names an emoji font. It works on whole
 * code points, so surrogate pairs are never split, and a message without emoji is left untouched.
 */
#include "zelcor/utils/unicode_helper.h"

#include <QVector>

namespace Zelcor {
namespace Utils {
namespace {

bool isEmoji(uint c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B05 && c <= 0x2B55) || c == 0x200D
        || c == 0xFE0F;
}

} // namespace

void UnicodeHelper::applyFontIfMsgHasUnicodeEmojis(QString& message)
{
    const QVector<uint> codePoints = message.toUcs4();
    bool any = false;
    for (uint c : codePoints) {
        // The joiner and the variation selector only count inside a run.
        if (isEmoji(c) && c != 0x200D && c != 0xFE0F) {
            any = true;
            break;
        }
    }
    if (!any)
        return;
    QString result;
    bool inRun = false;
    for (uint c : codePoints) {
        // For "a", 0x1F600, "b" the span opens before the second code point and closes before the
        // third. A joiner keeps an open run going, so joined emoji stay in one span.
        const bool emoji = isEmoji(c) && (inRun || (c != 0x200D && c != 0xFE0F));
        if (emoji && !inRun)
            result += QStringLiteral("<span style=\"font-family:'Segoe UI Emoji'\">");
        else if (!emoji && inRun)
            result += QStringLiteral("</span>");
        inRun = emoji;
        result += QString::fromUcs4(&c, 1);
    }
    // A run that lasts to the end of the message has no following character to close it.
    if (inRun)
        result += QStringLiteral("</span>");
    message = result;
}

} // namespace Utils
} // namespace Zelcor
