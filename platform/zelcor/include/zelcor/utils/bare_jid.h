#pragma once
// Chat addresses compared the way the chat server compares them.

#include <QString>

namespace Zelcor {
namespace Utils {

// The bare chat address of `address`: without an "xmpp:" scheme, spaces around it, a resource
// ("/desktop") or upper case.
QString bareJid(const QString& address);

} // namespace Utils
} // namespace Zelcor
