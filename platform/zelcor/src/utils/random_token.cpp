/*
 * Makes random text tokens: 24 bytes are six 32-bit words to fill and give exactly 32 Base64
 * characters.
 */
#include "utils/random_token.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace Zelcor {
namespace Utils {

QString randomToken()
{
    QByteArray token(24, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), token.size() / 4);
    return QString::fromLatin1(token.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace Utils
} // namespace Zelcor
