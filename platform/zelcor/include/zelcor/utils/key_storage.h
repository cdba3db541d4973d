#pragma once
// The key storage: one random 256-bit key per kind of protected data, made on first use.
//
// Where a key is kept:
// - in the desktop's keyring (secret service) when one answers, under the service "Velmora" and
//   the entry "<install id>/<key file name>"; the install id is a random id kept in the data
//   folder's "keys/install_id", so every data folder (install, user) has keys of its own. A small
//   file "keys/<key file name>.keyring" names the entry: it says that the keyring holds the key;
// - else in the owner-only file "keys/<key file name>" of the data folder (see file_key_store.h),
//   with a log record saying that no keyring answered.
// A key file found while a keyring answers moves into the keyring: the file is removed only after
// the keyring has given the key back and the ".keyring" file is written. A key the keyring holds
// is never replaced because the keyring does not answer now (or its ".keyring" file cannot be
// read): the key is then Unreachable and what it protects must be left as it is. A key file that is damaged is kept as
// "<file>.corrupt-<time>" before a new key replaces it. Key files larger than 64 KiB are refused.
// A key that is gone or damaged is replaced, and the data it protected is lost; keyGenerationError
// tells the program which.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace Zelcor {
namespace Utils {

class KeyStore;

class KeyStorage : public QObject
{
    Q_OBJECT
public:
    // A fixed type: a number from outside the list is a defined value, reported as unknown.
    enum KeyType : int { None = 0, ExtensionConfiguration = 1, ChatHistory = 2, Options = 3 };
    Q_ENUM(KeyType)

    enum class KeyState {
        Existing, // the key kept before (or no key at all when it could not be read or made)
        New, // made by this call: nothing sealed before opens with it
        Unreachable, // kept in the keyring, which does not answer now: no key is given
    };

    static constexpr int KeySize = 32;

    // The process-wide key storage; lives until ReleasePlatformResources.
    static KeyStorage* instance();

    // The key of a kind, kept for `dataFolder`; made when there is none. Empty when no key can be
    // read or made, or when it is Unreachable.
    QByteArray key(KeyType type, const QString& dataFolder, KeyState* state = nullptr);
    // Data sealed with a key of this kind could not be opened and is lost. Reported once per
    // call, after the caller has returned.
    void reportDataLost(KeyType type);

    // The keyring asked for keys; null gives back the desktop's own. For tests.
    void setKeyring(std::unique_ptr<KeyStore> keyring);

    // Forgets the keys held in memory; safe to call more than once.
    static void ReleasePlatformResources();

signals:
    void keyGenerationError(Zelcor::Utils::KeyStorage::KeyType keyType);

private:
    explicit KeyStorage(QObject* parent = nullptr);
    ~KeyStorage() override;

    KeyStore& keyring();
    void moveIntoKeyring(const QString& folder, const QString& name, const QByteArray& key);
    bool storeInKeyring(const QString& folder, const QString& name, const QByteArray& key);
    void reportFallback(const QString& path);

    std::unique_ptr<KeyStore> m_Keyring;
    bool m_FallbackReported = false;
};

} // namespace Utils
} // namespace Zelcor
