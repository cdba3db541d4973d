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

} // namespace Utils
