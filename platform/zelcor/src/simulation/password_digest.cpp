/*
 * Derives a hex digest from a password and a hex salt with PBKDF2 over SHA-256, and checks a
 * password by deriving it again with the stored salt. Salt and digest must therefore be kept
 * together.
 */
#include "simulation/password_digest.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace Zelcor {
namespace Simulation {
namespace PasswordDigest {

namespace {
// Neither number is stored with a digest, so changing one makes every digest kept so far fail to
// match.
const int Iterations = 20000;
const int DigestLength = 32;
} // namespace

QString newSalt()
{
    // Filled as four 32-bit words, so the size must stay a multiple of 4.
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QString::fromLatin1(salt.toHex());
}

QString digest(const QString& password, const QString& salt)
{
    return QString::fromLatin1(QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), QByteArray::fromHex(salt.toLatin1()), Iterations, DigestLength)
                                   .toHex());
}

bool matches(const QString& password, const QString& salt, const QString& expected)
{
    const QByteArray a = digest(password, salt).toLatin1();
    const QByteArray b = expected.toLatin1();
    if (a.size() != b.size())
        return false;
    // Compare every byte so the time does not tell how much matched.
    char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= a.at(i) ^ b.at(i);
    return difference == 0;
}

} // namespace PasswordDigest
} // namespace Simulation
} // namespace Zelcor
