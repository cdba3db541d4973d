#pragma once
// The key storage: one random 256-bit key per kind of protected data, created on first use and
// kept in an owner-only file of the data folder's "keys" folder. A key that is lost or damaged
// is replaced, and the data it protected is gone; keyGenerationError tells the program which.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Zelcor {
namespace Utils {

class KeyStorage : public QObject
{
    Q_OBJECT
public:
    // A fixed type: a number from outside the list is a defined value, reported as unknown.
    enum KeyType : int { None = 0, ExtensionConfiguration = 1, ChatHistory = 2, Options = 3 };
    Q_ENUM(KeyType)

    static constexpr int KeySize = 32;

    // The process-wide key storage; lives until ReleasePlatformResources.
    static KeyStorage* instance();

    // The key of a kind, kept below `dataFolder`; made when there is none. `created` tells
    // whether the key is new (so nothing sealed before can be opened with it). Empty when no
    // key can be read or made.
    QByteArray key(KeyType type, const QString& dataFolder, bool* created = nullptr);
    // Data sealed with a key of this kind could not be opened and is lost. Reported once per
    // call, after the caller has returned.
    void reportDataLost(KeyType type);

    // Forgets the keys held in memory; safe to call more than once.
    static void ReleasePlatformResources();

signals:
    void keyGenerationError(Zelcor::Utils::KeyStorage::KeyType keyType);

private:
    explicit KeyStorage(QObject* parent = nullptr);
};

} // namespace Utils
} // namespace Zelcor
