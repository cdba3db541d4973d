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

#include <functional>
#include <memory>

class QThread;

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
    // read or made, or when it is Unreachable. A keyring is asked on the calling thread, which
    // waits up to the keyring's time-out: the GUI thread uses requestKey.
    QByteArray key(KeyType type, const QString& dataFolder, KeyState* state = nullptr);
    using KeyAnswer = std::function<void(const QByteArray& key, KeyState state)>;
    // The same key, handed to `answer` on the thread of `context`: at once (before this returns)
    // when no keyring has to be asked, else once the keyring has answered. A keyring is asked on a
    // thread of the key storage's own, so the caller's thread never waits for it, however long the
    // keyring takes to ask its owner (a collection to create, a keyring to unlock); it falls back
    // to the key files as key() does. Requests are answered in order; `answer` is dropped when
    // `context` is gone.
    void requestKey(KeyType type, const QString& dataFolder, QObject* context, KeyAnswer answer);

    // Data sealed with a key of this kind could not be opened and is lost. Reported once per
    // call, after the caller has returned.
    void reportDataLost(KeyType type);

    // The keyring asked for keys; null gives back the desktop's own. For tests.
    void setKeyring(std::unique_ptr<KeyStore> keyring);

    // Ends the keyring's thread once its current request is answered; safe to call more than once.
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
    void stopKeyringThread();

    std::unique_ptr<KeyStore> m_Keyring;
    bool m_FallbackReported = false;
    // The thread that asks the keyring, made with the first request that needs it.
    QThread* m_KeyringThread = nullptr;
    QObject* m_KeyringWorker = nullptr;
    int m_RequestsInFlight = 0;
};

} // namespace Utils
} // namespace Zelcor
