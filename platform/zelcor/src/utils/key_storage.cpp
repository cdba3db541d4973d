/*
 * Finds or makes the key for each kind of protected data, preferring the desktop's keyring and
 * falling back to owner-only files. requestKey() runs key() directly or on a worker thread when
 * the keyring may block, and hands the result to the caller's answer function. A key held by the
 * keyring is marked by a note in the keys folder that names its entry; key() follows that note
 * first, then the key file, and makes a new key last. storeInKeyring() and moveIntoKeyring() order
 * their steps so that a key is not given up before its new place is confirmed.
 */
#include "zelcor/utils/key_storage.h"

#include "utils/credentials/private_file.h"
#include "utils/file_key_store.h"
#include "utils/keyring_key_store.h"
#include "zelcor_logging.h"

#include "qor/core/file/owner_only_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QUuid>

#include <openssl/rand.h>

namespace Zelcor {
namespace Utils {

namespace {

const QString KeyringService = QStringLiteral("Velmora");
const QString KeyringSuffix = QStringLiteral(".keyring");
const QString InstallIdName = QStringLiteral("install_id");
// Becomes null when the application object deletes its child, so instance() does not return a
// dangling pointer.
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
    // An unknown type has no file name, and key() then returns an empty key.
    default:
        return QString();
    }
}

QString keysFolder(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("keys"));
}

// A small text file of the keys folder (no secret in it); empty when missing or refused.
QString readNote(const QString& folder, const QString& name)
{
    QByteArray content;
    const QString path = QDir(folder).filePath(name);
    if (PrivateFile::read(path, FileKeyStore::MaximumFileSize, &content) != PrivateFile::ReadResult::Read)
        return QString();
    return QString::fromUtf8(content).trimmed();
}

bool writeNote(const QString& folder, const QString& name, const QString& text)
{
    QString error = QStringLiteral("cannot create the folder");
    if (Qor::Core::File::makeOwnerOnlyFolder(folder)
        && PrivateFile::write(QDir(folder).filePath(name), text.toUtf8() + '\n', &error))
        return true;
    ZELCOR_LOG_ERROR << "Cannot write " << QDir(folder).filePath(name) << ": " << error;
    return false;
}

// The id that ties this data folder's keyring entries to it; a new one (not yet kept) when there
// is none.
QString installId(const QString& folder, bool* kept)
{
    // The caller must write a new id to InstallIdName when `kept` is false; otherwise the next
    // call makes a different one.
    const QString id = readNote(folder, InstallIdName);
    *kept = !id.isEmpty();
    return *kept ? id : QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray randomKey()
{
    QByteArray key(KeyStorage::KeySize, '\0');
    // RAND_bytes returns 1 only on success; any other result gives an empty array, so the unfilled
    // buffer is not used as a key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), KeyStorage::KeySize) == 1)
        return key;
    ZELCOR_LOG_ERROR << "No random numbers for a new key";
    return QByteArray();
}

// The store gives `key` back as it was given.
bool givesBack(KeyStore& store, const QString& entry, const QByteArray& key)
{
    QByteArray back;
    const bool same = store.read(entry, &back) == KeyStore::Result::Found && back == key;
    back.fill('\0');
    return same;
}

} // namespace

KeyStorage::KeyStorage(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<KeyStorage::KeyType>("Zelcor::Utils::KeyStorage::KeyType");
}

KeyStorage::~KeyStorage()
{
    // Requests on the worker thread use this object, so the thread must end before the members go.
    stopKeyringThread();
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

void KeyStorage::requestKey(KeyType type, const QString& dataFolder, QObject* context, KeyAnswer answer)
{
    // While a request is on the keyring's thread the next one follows it there, in order.
    if (m_RequestsInFlight == 0 && !keyring().mayWait()) {
        KeyState state = KeyState::Existing;
        QByteArray found = key(type, dataFolder, &state);
        answer(found, state);
        found.fill('\0');
        return;
    }
    // The thread starts with the first request that may block and serves the later ones too; a
    // plain QObject living there receives the calls.
    if (!m_KeyringThread) {
        m_KeyringThread = new QThread;
        m_KeyringThread->setObjectName(QStringLiteral("Keyring"));
        m_KeyringWorker = new QObject;
        m_KeyringWorker->moveToThread(m_KeyringThread);
        connect(m_KeyringThread, &QThread::finished, m_KeyringWorker, &QObject::deleteLater);
        m_KeyringThread->start();
    }
    ++m_RequestsInFlight;
    // The answer travels back as a queued call on `context`: Qt drops it when `context` is gone.
    QPointer<QObject> receiver(context);
    // Posted to the worker's event queue, so requests run one at a time in the order they were
    // made.
    QMetaObject::invokeMethod(m_KeyringWorker, [this, type, dataFolder, receiver, answer] {
        auto state = std::make_shared<KeyState>(KeyState::Existing);
        auto found = std::make_shared<QByteArray>(key(type, dataFolder, state.get()));
        // Posted back to this object's thread, where the count is lowered. It drops even when the
        // receiver is gone; otherwise later requests would keep going to the worker for nothing.
        QMetaObject::invokeMethod(this, [this, receiver, answer, state, found] {
            --m_RequestsInFlight;
            if (receiver)
                answer(*found, *state);
            found->fill('\0');
        });
    });
}

void KeyStorage::setKeyring(std::unique_ptr<KeyStore> keyring)
{
    m_Keyring = std::move(keyring);
    // A new keyring deserves its own warning if it takes no keys.
    m_FallbackReported = false;
}

KeyStore& KeyStorage::keyring()
{
    if (!m_Keyring)
        m_Keyring = std::make_unique<KeyringKeyStore>(KeyringService);
    return *m_Keyring;
}

// Tries the keyring named by the note, then the key file, then makes a new key. Callers must test
// the result for emptiness as well as look at `state`: it still says Existing when the type or
// folder is refused, or when no new key could be made or stored.
QByteArray KeyStorage::key(KeyType type, const QString& dataFolder, KeyState* state)
{
    if (state)
        *state = KeyState::Existing;
    const QString name = fileName(type);
    if (name.isEmpty() || dataFolder.isEmpty())
        return QByteArray();
    const QString folder = keysFolder(dataFolder);
    FileKeyStore files(folder);
    QByteArray key;

    // For the options key this is keys/options.key.keyring, whose text is an entry such as
    // "<install id>/options.key".
    const QString notePath = QDir(folder).filePath(name + KeyringSuffix);
    const QString entry = readNote(folder, name + KeyringSuffix);
    if (entry.isEmpty() && QFileInfo::exists(notePath)) {
        // The keyring may well hold the key; a new one would cost what the old one protects.
        ZELCOR_LOG_ERROR << notePath << " cannot be read; key " << name << " is left where it is";
        if (state)
            *state = KeyState::Unreachable;
        return QByteArray();
    }
    if (!entry.isEmpty()) {
        const KeyStore::Result found = keyring().read(entry, &key);
        if (found == KeyStore::Result::Found && key.size() == KeySize) {
            // A key file left by a move into the keyring that stopped half-way.
            QByteArray leftover;
            // The file goes only if it holds the very same key; a different one is left alone.
            if (files.read(name, &leftover) == KeyStore::Result::Found && leftover == key && files.remove(name))
                ZELCOR_LOG_INFO << "Key file " << files.pathOf(name) << " removed: the keyring holds its key";
            leftover.fill('\0');
            return key;
        }
        // No answer does not mean no key. Making a new one here would leave the data under the old
        // key unreadable once the keyring answers again.
        if (found == KeyStore::Result::Unavailable) {
            ZELCOR_LOG_WARNING << "Key " << name << " is kept in the desktop's keyring, which does not answer; "
                               << "what it protects is left as it is";
            if (state)
                *state = KeyState::Unreachable;
            return QByteArray();
        }
        ZELCOR_LOG_ERROR << "The desktop's keyring no longer holds a usable key " << name << " (entry " << entry << ")";
        // The keyring did answer, but without a key of KeySize bytes. Dropping the note lets the
        // search go on with the key file and keeps later starts from following a dead entry.
        QFile::remove(notePath);
    }

    const KeyStore::Result inFile = files.read(name, &key);
    if (inFile == KeyStore::Result::Found) {
        // The key is returned whether or not the move succeeds; on failure its file stays in use.
        moveIntoKeyring(folder, name, key);
        return key;
    }
    if (inFile == KeyStore::Result::Damaged)
        ZELCOR_LOG_ERROR << "Key file " << files.pathOf(name) << " is damaged or refused; a new key is made";

    key = randomKey();
    if (key.isEmpty())
        return key;
    // A key is reported as New only once the keyring or a file has it. If neither takes it, none
    // is returned, since data protected by it could not be read after a restart.
    if (storeInKeyring(folder, name, key)) {
        ZELCOR_LOG_INFO << "New key " << name << " made in the desktop's keyring";
    } else if (files.write(name, key)) {
        reportFallback(files.pathOf(name));
        ZELCOR_LOG_INFO << "New key made in " << files.pathOf(name);
    } else {
        return QByteArray();
    }
    if (state)
        *state = KeyState::New;
    return key;
}

// Writes the key, reads it back, keeps the install id if it is new, and writes the entry's note
// last. The note therefore never points at an entry that was not checked first.
bool KeyStorage::storeInKeyring(const QString& folder, const QString& name, const QByteArray& key)
{
    bool idKept = false;
    const QString id = installId(folder, &idKept);
    const QString entry = id + QLatin1Char('/') + name;
    if (!keyring().write(entry, key))
        return false;
    // Without the note a later start would not know that the keyring holds the key.
    if (givesBack(keyring(), entry, key) && (idKept || writeNote(folder, InstallIdName, id))
        && writeNote(folder, name + KeyringSuffix, entry))
        return true;
    // Without its note the entry would be an orphan, so a partly finished store is taken back.
    keyring().remove(entry);
    return false;
}

void KeyStorage::moveIntoKeyring(const QString& folder, const QString& name, const QByteArray& key)
{
    FileKeyStore files(folder);
    // The file is removed only after the keyring copy and its note are confirmed. If the program
    // stops in between, both hold the key, and the next key() call removes the file.
    if (!storeInKeyring(folder, name, key)) {
        reportFallback(files.pathOf(name));
        return;
    }
    if (files.remove(name))
        ZELCOR_LOG_INFO << "Key " << name << " moved from its file into the desktop's keyring";
    else
        ZELCOR_LOG_WARNING << "Key " << name << " is now in the desktop's keyring; its file " << files.pathOf(name)
                           << " could not be removed";
}

void KeyStorage::reportFallback(const QString& path)
{
    // One warning per keyring is enough; each further key would repeat it.
    if (m_FallbackReported)
        return;
    m_FallbackReported = true;
    ZELCOR_LOG_WARNING << "No desktop keyring takes the keys; they are kept in owner-only files such as " << path;
}

void KeyStorage::reportDataLost(KeyType type)
{
    ZELCOR_LOG_WARNING << "Data protected by key " << int(type) << " is lost";
    // Queued, so receivers run from the event loop and not inside the caller that found the loss.
    QMetaObject::invokeMethod(
        this, [this, type] { emit keyGenerationError(type); }, Qt::QueuedConnection);
}

void KeyStorage::ReleasePlatformResources()
{
    // Keys are read from their store on every use; nothing is cached. The keyring's thread ends
    // once its current request has its answer (or its time-out).
    if (storage)
        storage->stopKeyringThread();
}

void KeyStorage::stopKeyringThread()
{
    if (!m_KeyringThread)
        return;
    m_KeyringThread->quit();
    // Waiting comes before sendPostedEvents(), so the answer of the request that was still running
    // is already in the queue when it is emptied.
    m_KeyringThread->wait();
    // Answers already in, writes among them, are handed over before the end.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_KeyringThread;
    m_KeyringThread = nullptr;
    // The worker is deleted through the thread's finished signal, so only the pointer is cleared.
    // The next request that needs the thread starts a new one.
    m_KeyringWorker = nullptr;
}

} // namespace Utils
} // namespace Zelcor
