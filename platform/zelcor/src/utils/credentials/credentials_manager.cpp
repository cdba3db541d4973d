/*
 * Keeps the credentials in use in memory and backs them with two files: a readable JSON file for
 * the server address and user names, and a sealed one for remembered passwords and named secrets.
 * load() reads the readable file at once, while the sealed one opens when the key storage answers
 * with its key. Changes go into the in-memory tables first and are then written out as a whole
 * file. m_Opening, m_Sealing and m_SaveWaits put sealed writes in order, and the two m_Keep flags
 * stop a save from replacing a file that could not be opened or set aside.
 */
#include "zelcor/utils/credentials/credentials_manager.h"

#include "utils/credentials/private_file.h"
#include "utils/credentials/sealed_box.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/key_storage.h"
#include "zelcor_logging.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace Zelcor {
namespace Utils {
namespace Credentials {

namespace {
// Written into the plain file and compared in readPlainFile(): after a change here, existing files
// fail that check and are set aside.
const int FileVersion = 1;

// The directory credentials of a signed-in user, sealed with the other secrets.
QString ldapSecretName(const QString& user, const char* part)
{
    // Both places are filled by one arg() call, so a "%2" inside the user name stays as it is.
    // User "u1" with part "password" gives "ldap/u1/password".
    return QStringLiteral("ldap/%1/%2").arg(user, QLatin1String(part));
}

bool writeSealedFile(const QString& path, const QByteArray& key, const QByteArray& plaintext)
{
    // The limit applies to the box, which is 37 bytes longer than the plaintext (9 header, 12
    // nonce, 16 tag): 100 bytes of JSON make a box of 137.
    const QByteArray box = SealedBox::seal(key, plaintext);
    // A file its reader would refuse loses every password in it at the next start.
    if (box.size() > CredentialsManager::MaximumFileSize) {
        ZELCOR_LOG_ERROR << "Not writing " << path << ": " << box.size() << " bytes are more than the "
                         << CredentialsManager::MaximumFileSize << " it may hold";
        return false;
    }
    // seal() returns an empty array without a reason, so this text is logged for it;
    // PrivateFile::write() puts its own in place when the write fails. The isEmpty() test also
    // keeps an empty file from replacing a good one.
    QString error = QStringLiteral("no key to seal with");
    if (!box.isEmpty() && PrivateFile::write(path, box, &error))
        return true;
    ZELCOR_LOG_ERROR << "Cannot write " << path << ": " << error;
    return false;
}
} // namespace

CredentialsManager::CredentialsManager(const QString& encryptedPath, const QString& plainPath, QObject* parent)
    : QObject(parent)
    , m_EncryptedPath(encryptedPath)
    , m_PlainPath(plainPath)
{ }

// The result speaks for the plain file alone: false means it was absent and could not be created.
// The sealed file may still be opening on return; encryptedFileOpened() tells when that is done.
bool CredentialsManager::load()
{
    readPlainFile();
    readEncryptedFile();
    // The plain file exists from here on, so a later failure to write shows at once; a file kept
    // untouched is left alone. The sealed file is written once there is something to seal: its key
    // is not asked for before then (a keyring may ask its owner for it).
    return m_KeepPlainFile || QFile::exists(m_PlainPath) || savePlainFile();
}

void CredentialsManager::readPlainFile()
{
    QByteArray content;
    const PrivateFile::ReadResult read = PrivateFile::read(m_PlainPath, MaximumFileSize, &content);
    if (read == PrivateFile::ReadResult::Missing)
        return;
    // Content that is not JSON gives a null document with an empty object, so the tests below work
    // whatever the read returned. A missing version reads as 0 and fails like a wrong one.
    const QJsonDocument document = QJsonDocument::fromJson(content);
    const QJsonObject root = document.object();
    if (read == PrivateFile::ReadResult::Refused || !document.isObject()
        || root.value(QStringLiteral("version")).toInt() != FileVersion) {
        // When the damaged file could not be copied it is the sole copy left, and the flag makes
        // savePlainFile() refuse to replace it.
        m_KeepPlainFile = !PrivateFile::setAside(m_PlainPath, "is not a credentials file of this version");
        return;
    }
    m_ServerAddress = root.value(QStringLiteral("serverAddress")).toString();
    for (const QJsonValue& user : root.value(QStringLiteral("users")).toArray()) {
        const QString name = user.toString().trimmed();
        // Blank and repeated names are dropped, and names past the limit are ignored; the order in
        // the file is kept.
        if (!name.isEmpty() && !m_UserNames.contains(name) && m_UserNames.size() < MaximumUserNames)
            m_UserNames << name;
    }
    const QString last = root.value(QStringLiteral("lastUser")).toString();
    if (!last.isEmpty()) {
        // The last user moves to the front without appearing twice: users a, b, c with last user b
        // become b, a, c.
        m_UserNames.removeAll(last);
        m_UserNames.prepend(last);
    }
}

void CredentialsManager::readEncryptedFile()
{
    QByteArray box;
    const PrivateFile::ReadResult read = PrivateFile::read(m_EncryptedPath, MaximumFileSize, &box);
    if (read == PrivateFile::ReadResult::Missing)
        return; // nothing remembered: the key is not asked for
    // Set before the request, so that a callback run inside the call finds it set and clears it.
    // Until then saveEncryptedFile() just marks a save as waiting.
    m_Opening = true;
    KeyStorage::instance()->requestKey(KeyStorage::Options, QFileInfo(m_EncryptedPath).absolutePath(), this,
        [this, refused = read == PrivateFile::ReadResult::Refused, box](
            const QByteArray& key, KeyStorage::KeyState state) {
            openEncryptedFile(refused, box, key, state);
            // Cleared after the merge and before the waiting save: earlier, a save could write
            // tables that lack the file's entries; later, saveEncryptedFile() would only mark
            // itself as waiting again.
            m_Opening = false;
            emit encryptedFileOpened();
            if (m_SaveWaits)
                saveEncryptedFile();
        });
}

void CredentialsManager::openEncryptedFile(
    bool refused, const QByteArray& box, const QByteArray& key, KeyStorage::KeyState state)
{
    if (state == KeyStorage::KeyState::Unreachable) {
        // The passwords are still there, sealed: they open on a later start when the keyring answers.
        m_KeepEncryptedFile = true;
        ZELCOR_LOG_WARNING << "Remembered passwords in " << m_EncryptedPath
                           << " stay sealed and untouched: their key is not reachable now";
        return;
    }
    QByteArray plaintext;
    // A refused read, a missing key and a box that does not open end the same way: the file is set
    // aside and the loss reported. A new key cannot open a box sealed with an earlier one, so that
    // state merely selects the logged reason.
    if (refused || key.isEmpty() || !SealedBox::open(key, box, &plaintext)) {
        // The key kept in a copy of a damaged key file may still open the copy kept here.
        m_KeepEncryptedFile = !PrivateFile::setAside(m_EncryptedPath,
            state == KeyStorage::KeyState::New ? "was sealed with a key that is gone" : "cannot be opened");
        KeyStorage::instance()->reportDataLost(KeyStorage::Options);
        return;
    }
    const QJsonObject root = QJsonDocument::fromJson(plaintext).object();
    plaintext.fill('\0');
    // What changed while the file was being opened is newer than the file.
    const QJsonObject passwords = root.value(QStringLiteral("passwords")).toObject();
    // Entries already in memory win: if "u1" was given a new password while the key was awaited,
    // the older one from the file is skipped, and the waiting save then writes the new one.
    for (auto it = passwords.begin(); it != passwords.end(); ++it) {
        if (!it.key().isEmpty() && it.value().isString() && !m_Passwords.contains(it.key()))
            m_Passwords.insert(it.key(), it.value().toString());
    }
    const QJsonObject secrets = root.value(QStringLiteral("secrets")).toObject();
    for (auto it = secrets.begin(); it != secrets.end(); ++it) {
        if (!it.key().isEmpty() && it.value().isString() && !m_Secrets.contains(it.key()))
            m_Secrets.insert(it.key(), it.value().toString());
    }
}

bool CredentialsManager::savePlainFile()
{
    if (m_KeepPlainFile) {
        ZELCOR_LOG_ERROR << "Not writing " << m_PlainPath << ": it is kept untouched";
        return false;
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), FileVersion);
    root.insert(QStringLiteral("serverAddress"), m_ServerAddress);
    root.insert(QStringLiteral("lastUser"), lastUserName());
    root.insert(QStringLiteral("users"), QJsonArray::fromStringList(m_UserNames));
    QString error;
    if (PrivateFile::write(m_PlainPath, QJsonDocument(root).toJson(), &error))
        return true;
    ZELCOR_LOG_ERROR << "Cannot write " << m_PlainPath << ": " << error;
    return false;
}

// True means written or still to be written; false means refused, or failed before this call
// returned. Callers undo their change in memory on false.
bool CredentialsManager::saveEncryptedFile()
{
    if (m_KeepEncryptedFile) {
        ZELCOR_LOG_ERROR << "Not writing " << m_EncryptedPath << ": it is kept untouched";
        return false;
    }
    // One write at a time, and none before the file is open: the next one writes what stands then.
    if (m_Opening || m_Sealing) {
        m_SaveWaits = true;
        return true;
    }
    // The content is copied now, so a change made while the key is awaited is not in this write.
    // That change calls here again, finds m_Sealing set and leaves m_SaveWaits; the callback then
    // starts a second write with the newer tables.
    m_SaveWaits = false;
    m_Sealing = true;
    auto written = std::make_shared<std::optional<bool>>();
    auto plaintext = std::make_shared<QByteArray>(sealedContent());
    QPointer<CredentialsManager> self(this);
    // The answer goes to the key storage, not to this object: what was saved is written even when
    // this object is gone by then (the program ending).
    KeyStorage::instance()->requestKey(KeyStorage::Options, QFileInfo(m_EncryptedPath).absolutePath(),
        KeyStorage::instance(),
        [self, path = m_EncryptedPath, plaintext, written](const QByteArray& key, KeyStorage::KeyState) {
            *written = writeSealedFile(path, key, *plaintext);
            // Wiped before the check on the object, so the shared plaintext is cleared even when
            // the manager is gone.
            plaintext->fill('\0');
            if (!self)
                return;
            // Must be cleared first, or the waiting save would be put off again with no callback
            // left to start it.
            self->m_Sealing = false;
            if (self->m_SaveWaits)
                self->saveEncryptedFile();
        });
    // Not answered yet: the file is written when the keyring answers, and a failure then is logged.
    return written->value_or(true);
}

QByteArray CredentialsManager::sealedContent() const
{
    QJsonObject passwords;
    for (auto it = m_Passwords.constBegin(); it != m_Passwords.constEnd(); ++it)
        passwords.insert(it.key(), it.value());
    QJsonObject root { { QStringLiteral("passwords"), passwords } };
    // The "secrets" object is left out when there are none; openEncryptedFile() reads a missing
    // one as empty.
    if (!m_Secrets.isEmpty()) {
        QJsonObject secrets;
        for (auto it = m_Secrets.constBegin(); it != m_Secrets.constEnd(); ++it)
            secrets.insert(it.key(), it.value());
        root.insert(QStringLiteral("secrets"), secrets);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Changes what is in use without writing a file; directory credentials absent from the argument
// are filled in from the stored secrets.
void CredentialsManager::setUserCredentials(const UserCredentials& credentials)
{
    m_Current = withStoredLdap(credentials);
    emit credentialsChanged();
}

UserCredentials CredentialsManager::withStoredLdap(const UserCredentials& credentials) const
{
    const QString user = credentials.getCredentials(ServiceId).getUsername();
    const QString name = m_Secrets.value(ldapSecretName(user, "username"));
    // The stored pair is used if the service user is known, the caller brought no directory
    // credentials and a stored name exists. Before the sealed file is open the lookup finds
    // nothing from it, and the credentials come back unchanged.
    if (user.isEmpty() || credentials.hasCredentials(Ldap) || name.isEmpty())
        return credentials;
    UserCredentials completed = credentials;
    completed.setCredentials(Ldap, CredentialsData(name, m_Secrets.value(ldapSecretName(user, "password"))));
    return completed;
}

// True also when there is nothing to store, that is, without a service user name or directory
// credentials.
bool CredentialsManager::storeLdap(const UserCredentials& credentials)
{
    const QString user = credentials.getCredentials(ServiceId).getUsername();
    if (user.isEmpty() || !credentials.hasCredentials(Ldap))
        return true;
    const CredentialsData ldap = credentials.getCredentials(Ldap);
    const QString userKey = ldapSecretName(user, "username");
    const QString passwordKey = ldapSecretName(user, "password");
    // A missing entry reads as an empty string, so an empty password equals one that is not stored
    // and causes no write.
    if (m_Secrets.value(userKey) == ldap.getUsername() && m_Secrets.value(passwordKey) == ldap.getPassword())
        return true;
    const QHash<QString, QString> before = m_Secrets;
    // Name and password change together and are saved once. An empty part removes its entry
    // instead of storing an empty string.
    for (const auto& entry : { qMakePair(userKey, ldap.getUsername()), qMakePair(passwordKey, ldap.getPassword()) }) {
        if (entry.second.isEmpty())
            m_Secrets.remove(entry.first);
        else
            m_Secrets.insert(entry.first, entry.second);
    }
    if (saveEncryptedFile())
        return true;
    m_Secrets = before;
    return false;
}

// Leaves `data` untouched when it returns false.
bool CredentialsManager::getCurrentCredentials(int type, CredentialsData& data) const
{
    if (!m_Current.hasCredentials(type))
        return false;
    data = m_Current.getCredentials(type);
    return true;
}

// Clears the credentials in use; remembered passwords and secrets stay in memory and in the file.
void CredentialsManager::clearUserCredentials()
{
    m_Current.clear();
    emit credentialsChanged();
}

// Read from the settings at each call, so a changed choice takes effect at once; without a stored
// value the answer is no.
bool CredentialsManager::remembersPasswords()
{
    const Setting::Settings settings(Setting::SettingKey::Application);
    return settings.value(Setting::Keys::RememberPassword, false).toBool();
}

bool CredentialsManager::rememberPassword(const QString& user, const QString& password)
{
    if (!remembersPasswords() || user.isEmpty())
        return false;
    // contains() tells a remembered empty password from none at all, since value() gives an empty
    // string for both.
    if (m_Passwords.value(user) == password && m_Passwords.contains(user))
        return true;
    const QHash<QString, QString> before = m_Passwords;
    m_Passwords.insert(user, password);
    if (saveEncryptedFile())
        return true;
    m_Passwords = before;
    return false;
}

bool CredentialsManager::forgetPassword(const QString& user)
{
    // Nothing remembered for this user means nothing to write, so no key is requested.
    if (!m_Passwords.remove(user))
        return true;
    return saveEncryptedFile();
}

// An empty value removes the secret. Setting what is already stored, or removing what is absent,
// succeeds without a write.
bool CredentialsManager::setSecret(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return false;
    if (value.isEmpty() ? !m_Secrets.contains(name) : m_Secrets.value(name) == value && m_Secrets.contains(name))
        return true;
    const QHash<QString, QString> before = m_Secrets;
    if (value.isEmpty())
        m_Secrets.remove(name);
    else
        m_Secrets.insert(name, value);
    if (saveEncryptedFile())
        return true;
    // What could not be kept is not kept in memory either: the file and this stay the same.
    m_Secrets = before;
    return false;
}

QList<int> CredentialsManager::availableTypes() const
{
    return { Sip, Xmpp, ServiceId, Ldap };
}

// Moves the name to the front of the list and drops the oldest ones beyond the limit. Repeating
// the last user writes nothing and emits no signal.
void CredentialsManager::noteUserName(const QString& user)
{
    const QString name = user.trimmed();
    if (name.isEmpty() || lastUserName() == name)
        return;
    m_UserNames.removeAll(name);
    m_UserNames.prepend(name);
    while (m_UserNames.size() > MaximumUserNames)
        m_UserNames.removeLast();
    savePlainFile();
    emit userNamesChanged();
}

void CredentialsManager::setServerAddress(const QString& address)
{
    if (address == m_ServerAddress)
        return;
    m_ServerAddress = address;
    savePlainFile();
}

// Takes credentials into use and brings the stored copies in line with them. If the key is not
// there yet, the directory and password changes need no separate writes in turn: the second is
// marked as waiting and covers both.
void CredentialsManager::addCredentials(const UserCredentials& credentials)
{
    m_Current = credentials;
    storeLdap(credentials);
    const CredentialsData service = credentials.getCredentials(ServiceId);
    if (!service.getUsername().isEmpty()) {
        // With remembering switched off, a password kept earlier for this user is removed as well,
        // not merely left unchanged.
        if (remembersPasswords())
            rememberPassword(service.getUsername(), service.getPassword());
        else
            forgetPassword(service.getUsername());
    }
    emit credentialsChanged();
}

} // namespace Credentials
} // namespace Utils
} // namespace Zelcor
