/*
 * Seals a byte array into one self-contained box and opens it again. seal() lays out header,
 * nonce, tag and ciphertext in a row, and open() cuts them apart at the same offsets, so the sizes
 * below must stay the same for both. Nothing is kept between calls; the caller supplies the key
 * each time.
 */
#include "utils/credentials/sealed_box.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Zelcor {
namespace Utils {
namespace SealedBox {

namespace {

const QByteArray Header = QByteArrayLiteral("KELOCRED\x01");
const int NonceSize = 12;
const int TagSize = 16;
const int KeySize = 32;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// The non-const data() detaches a shared array first, so OpenSSL writes into this array's own
// buffer.
unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

QByteArray seal(const QByteArray& key, const QByteArray& plaintext)
{
    if (key.size() != KeySize)
        return QByteArray();
    // A fresh nonce for each box: GCM loses its protection when a nonce repeats under the same
    // key.
    QByteArray nonce(NonceSize, '\0');
    if (RAND_bytes(bytes(nonce), NonceSize) != 1)
        return QByteArray();
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray ciphertext(plaintext.size() + 16, '\0');
    QByteArray tag(TagSize, '\0');
    int length = 0;
    int total = 0;
    // The order is fixed: cipher, nonce length, then key and nonce. The update without an output
    // buffer feeds the header in as authenticated data, before any plaintext.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(Header), Header.size()) != 1
        || EVP_EncryptUpdate(context.get(), bytes(ciphertext), &length, bytes(plaintext), plaintext.size()) != 1)
        return QByteArray();
    total = length;
    // The tag exists only once the encryption is finished.
    if (EVP_EncryptFinal_ex(context.get(), bytes(ciphertext) + total, &length) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        return QByteArray();
    total += length;
    ciphertext.truncate(total);
    return Header + nonce + tag + ciphertext;
}

bool open(const QByteArray& key, const QByteArray& box, QByteArray* plaintext)
{
    // The shortest valid box is 37 bytes, an empty plaintext; the check keeps the cuts below
    // within the box. The nonce starts at 9, the tag at 21 and the ciphertext at 37.
    if (key.size() != KeySize || box.size() < Header.size() + NonceSize + TagSize || !box.startsWith(Header))
        return false;
    const QByteArray nonce = box.mid(Header.size(), NonceSize);
    QByteArray tag = box.mid(Header.size() + NonceSize, TagSize);
    const QByteArray ciphertext = box.mid(Header.size() + NonceSize + TagSize);
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray result(ciphertext.size() + 16, '\0');
    int length = 0;
    int total = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(Header), Header.size()) != 1
        || EVP_DecryptUpdate(context.get(), bytes(result), &length, bytes(ciphertext), ciphertext.size()) != 1)
        return false;
    total = length;
    // The final step compares the tag, so it must be set before. Until that succeeds the decrypted
    // bytes are unproven; they are wiped on failure and `plaintext` is not touched.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), bytes(result) + total, &length) != 1) {
        result.fill('\0');
        return false;
    }
    total += length;
    result.truncate(total);
    *plaintext = result;
    return true;
}

} // namespace SealedBox
} // namespace Utils
} // namespace Zelcor
