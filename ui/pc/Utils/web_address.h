#pragma once
// Whether an address from outside (a connector, a contact, the directory, the server) is a web page
// the program may open: http or https with a host. Anything else could start a local program or show
// a local file when opened.

#include <QString>
#include <QUrl>

namespace Utils {

bool isWebAddress(const QUrl& url);
// Parsed strictly: an address that needs repairs to parse is not taken.
bool isWebAddress(const QString& address);
// Whether a page of the server (the banner, an Ostrel page) may load from `url`, with the sign-in
// token and the session's context: https, plain http to this machine only (a test server), or a
// page built into the program. A local file or a plain-http page elsewhere could read what it is
// given, or local files, and send it anywhere.
bool isServerPageAddress(const QUrl& url);

} // namespace Utils
