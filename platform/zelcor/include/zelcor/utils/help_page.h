#pragma once
// Where a browser finds a help page. The library's own help pages live in its resources, which no
// browser can read: they are written out for the browser first.

#include <QUrl>

namespace Zelcor {
namespace Utils {

// The address a desktop browser can open for the help address `address`: for a built-in help
// page the written copy (a local file) with the request's context and language in it; any other
// address as it is. Empty when a built-in page cannot be written.
QUrl browsableHelpPage(const QUrl& address);

} // namespace Utils
} // namespace Zelcor
