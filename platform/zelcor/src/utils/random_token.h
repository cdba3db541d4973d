#pragma once
// Random secrets of the simulated service (sign-in tokens for web pages, guest links): 24 bytes
// from the system's generator, URL-safe Base64 without padding.

#include <QString>

namespace Zelcor {
namespace Utils {

QString randomToken();

} // namespace Utils
} // namespace Zelcor
