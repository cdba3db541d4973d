#pragma once
// Authenticated encryption of small secrets with AES-256-GCM (libcrypto). A sealed box is
//   "KELOCRED" | version 1 (one byte) | 12-byte random nonce | 16-byte tag | ciphertext
// with the first nine bytes as additional authenticated data, so a changed header, nonce, tag
// or ciphertext never opens.

#include <QByteArray>

namespace Zelcor {
namespace Utils {
namespace SealedBox {

// Empty when the key is not 32 bytes or encryption fails.
QByteArray seal(const QByteArray& key, const QByteArray& plaintext);
// False when the box is malformed, was changed, or was sealed with another key.
bool open(const QByteArray& key, const QByteArray& box, QByteArray* plaintext);

} // namespace SealedBox
} // namespace Utils
} // namespace Zelcor
