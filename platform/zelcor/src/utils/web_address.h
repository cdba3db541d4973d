#pragma once
// Whether an address from outside (a connector, an invitation) is a web page: http or https with
// a host. Anything else could start a local program when opened.

#include <QString>

namespace Zelcor {
namespace Utils {

bool isWebAddress(const QString& address);

} // namespace Utils
} // namespace Zelcor
