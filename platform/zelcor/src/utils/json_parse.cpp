/*
 * Passes the bytes to QJsonDocument::fromJson, with leak recording off during the call in
 * AddressSanitizer builds. Clang reports that sanitizer through __has_feature, GCC through
 * __SANITIZE_ADDRESS__.
 */
#include "utils/json_parse.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELCOR_LEAK_CHECKED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ZELCOR_LEAK_CHECKED)
#define ZELCOR_LEAK_CHECKED
#endif

#ifdef ZELCOR_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace Zelcor {
namespace Utils {

QJsonDocument parseJson(const QByteArray& bytes, QJsonParseError* error)
{
#ifdef ZELCOR_LEAK_CHECKED
    const __lsan::ScopedDisabler parserOwnBlocks;
#endif
    return QJsonDocument::fromJson(bytes, error);
}

} // namespace Utils
} // namespace Zelcor
