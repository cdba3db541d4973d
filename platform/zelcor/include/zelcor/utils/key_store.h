#pragma once
// A place that keeps secrets under entry names: the desktop's keyring, or owner-only files. The
// key storage asks the keyring through this interface, so a test can put a keyring of its own in
// place of the desktop's (KeyStorage::setKeyring).

#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace Utils {

class KeyStore
{
public:
    enum class Result {
        Found, // the secret is in `secret`
        NotFound, // the store answered that it holds no such entry
        Damaged, // the entry holds something that is no secret of ours
        Unavailable, // the store does not answer
    };

    virtual ~KeyStore() = default;

    virtual Result read(const QString& entry, QByteArray* secret) = 0;
    // True once the store has taken the secret.
    virtual bool write(const QString& entry, const QByteArray& secret) = 0;
    // True when the entry is gone, or was never there.
    virtual bool remove(const QString& entry) = 0;
    // Whether a call may wait for an answer from outside the process (a keyring over D-Bus, which
    // may ask its owner first): such a store is asked on the key storage's own thread.
    virtual bool mayWait() { return false; }
};

} // namespace Utils
} // namespace Zelcor
