#include "zelcor/utils/key_storage.h"

#include "utils/credentials/private_file.h"
#include "zelcor_logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <openssl/rand.h>

namespace Zelcor {
namespace Utils {

namespace {

const QByteArray Magic = QByteArrayLiteral("KELOKEY1");
QPointer<KeyStorage> storage;

QString fileName(KeyStorage::KeyType type)
{
    switch (type) {
    case KeyStorage::ExtensionConfiguration:
        return QStringLiteral("extension_configuration.key");
    case KeyStorage::ChatHistory:
        return QStringLiteral("chat_history.key");
    case KeyStorage::Options:
        return QStringLiteral("options.key");
    default:
        return QString();
    }
}

} // namespace

KeyStorage::KeyStorage(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<KeyStorage::KeyType>("Zelcor::Utils::KeyStorage::KeyType");
}

KeyStorage* KeyStorage::instance()
{
    if (!storage) {
        storage = new KeyStorage();
        if (QCoreApplication::instance())
            storage->setParent(QCoreApplication::instance());
    }
    return storage;
}

QByteArray KeyStorage::key(KeyType type, const QString& dataFolder, bool* created)
{
    if (created)
        *created = false;
    const QString name = fileName(type);
    if (name.isEmpty() || dataFolder.isEmpty())
        return QByteArray();
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("keys"));
    const QString path = QDir(folder).filePath(name);

    QByteArray content;
    if (PrivateFile::read(path, &content)) {
        if (content.size() == Magic.size() + KeySize && content.startsWith(Magic))
            return content.mid(Magic.size());
        ZELCOR_LOG_ERROR << "Key file " << path << " is damaged; a new key replaces it";
    }

    QByteArray key(KeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), KeySize) != 1) {
        ZELCOR_LOG_ERROR << "No random numbers for a new key";
        return QByteArray();
    }
    QString error;
    if (!PrivateFile::makeFolder(folder) || !PrivateFile::write(path, Magic + key, &error)) {
        ZELCOR_LOG_ERROR << "Cannot store the key " << path << ": " << error;
        return QByteArray();
    }
    ZELCOR_LOG_INFO << "New key made in " << path;
    if (created)
        *created = true;
    return key;
}

void KeyStorage::reportDataLost(KeyType type)
{
    ZELCOR_LOG_WARNING << "Data protected by key " << int(type) << " is lost";
    QMetaObject::invokeMethod(
        this, [this, type] { emit keyGenerationError(type); }, Qt::QueuedConnection);
}

void KeyStorage::ReleasePlatformResources()
{
    // Keys are read from their files on every use; nothing is cached, nothing of the platform is held.
}

} // namespace Utils
} // namespace Zelcor
