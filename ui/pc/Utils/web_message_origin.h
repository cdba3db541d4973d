#pragma once
// Where a window message for a page may go. The program posts personal data to the page it
// loaded; after a redirect the view may show another site, which must receive nothing.

#include <QString>

class QUrl;

namespace Utils {

// The target origin for a message to the page shown at `shownUrl` when the program loaded
// `loadedUrl`, or the empty text when the shown page is not the loaded one's. Web pages match by
// scheme, host and port. A local page (file:, qrc:) shares its origin with every page of the same
// scheme, so it must also be the loaded file itself. Any other scheme has no origin to name.
QString webMessageTargetOrigin(const QUrl& loadedUrl, const QUrl& shownUrl);

} // namespace Utils
