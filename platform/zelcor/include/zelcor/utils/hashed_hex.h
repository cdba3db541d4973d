#pragma once

#include <QString>

namespace Zelcor {
namespace Utils {

// A stable one-way form of a secret for logs: the SHA-256 digest of its UTF-8 bytes in lower-case
// hexadecimal. Equal secrets give equal texts; the secret cannot be read back from it.
QString toHashedHex(const QString& secret);

} // namespace Utils
} // namespace Zelcor
