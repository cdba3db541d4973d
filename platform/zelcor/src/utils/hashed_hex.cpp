/*
 * Turns a text into the SHA-256 of its UTF-8 bytes, as 64 lowercase hex digits.
 */
#include "zelcor/utils/hashed_hex.h"

#include <QCryptographicHash>

namespace Zelcor {
namespace Utils {

QString toHashedHex(const QString& secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace Utils
} // namespace Zelcor
