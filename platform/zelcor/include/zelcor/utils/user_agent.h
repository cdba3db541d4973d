#pragma once

#include <QString>

namespace Zelcor {
namespace Utils {

// The user-agent text of the program's own HTTP requests.
QString userAgent();

} // namespace Utils
} // namespace Zelcor
