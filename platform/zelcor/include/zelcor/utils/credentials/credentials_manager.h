#pragma once
// The user's credentials: those of the signed-in user, and what is remembered between runs.
//
// Two files in the data folder, both owner-only (0600):
// - credentials.dat (JSON, nothing secret): {"version": 1, "serverAddress": "...",
//   "lastUser": "...", "users": ["...", ...]}, the user names signed in with, newest first;
// - credentials_encrypted.db: the remembered passwords and the program's other secrets,
//   {"passwords": {"<user>": "<password>"}, "secrets": {"<name>": "<secret>"}} as JSON sealed with AES-256-GCM under
//   the key storage's Options key (see sealed_box.h).
// A password is remembered only while remember-password (application setting 25) is on; it is
// never written in clear and never logged. Either file is read only when it is a regular file of at
// most MaximumFileSize bytes. A file that is refused or cannot be opened is kept as
// "<file>.corrupt-<time>" and starts empty (a damaged key file is kept the same way, so the pair
// can still be recovered); one that cannot be copied aside is left untouched and not written.
// While the key lives in a keyring that does not answer, the sealed file is left untouched.
// The sealed file's key is asked for only when there is a sealed file to open or something to seal
// (never for a first start), and never waited for on the caller's thread: with a keyring to ask,
// the file opens when the keyring answers (isOpening until then, encryptedFileOpened after), and a
// write goes out when it answers (what stands then is written; a failure then is logged).

#include "zelcor/utils/credentials/user_credentials.h"
#include "zelcor/utils/key_storage.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace Zelcor {
namespace Utils {
namespace Credentials {

class CredentialsManager : public QObject
{
    Q_OBJECT
public:
    // How many user names are kept for the sign-in window's list.
    static const int MaximumUserNames = 10;
    // Both files hold a few short names and passwords.
    static constexpr qint64 MaximumFileSize = 64 * 1024;

    CredentialsManager(const QString& encryptedPath, const QString& plainPath, QObject* parent = nullptr);

    // Reads both files. False only when the files cannot be written at all.
    bool load();
    // The sealed file is being opened: its passwords and secrets are not known yet.
    bool isOpening() const { return m_Opening; }

    // ---- the signed-in user
    UserCredentials getUserCredentials() const { return m_Current; }
    void setUserCredentials(const UserCredentials& credentials);
    // False (and `data` unchanged) when no credentials of that type are known.
    bool getCurrentCredentials(int type, CredentialsData& data) const;
    void clearUserCredentials();
    // The credential types this build signs in with, in the order the settings list them.
    QList<int> availableTypes() const;

    // ---- remembered between runs
    // Whether addCredentials and rememberPassword may keep passwords: the user's
    // remember-password choice (application setting 25) as it stands now.
    static bool remembersPasswords();
    QString rememberedPassword(const QString& user) const { return m_Passwords.value(user); }
    bool hasRememberedPassword(const QString& user) const { return m_Passwords.contains(user); }
    // Keeps the password of a user; refused (false) while remember-password is off.
    bool rememberPassword(const QString& user, const QString& password);
    bool forgetPassword(const QString& user);

    // Other secrets of the program (meeting-room PINs, directory credentials...), sealed with the
    // passwords and kept whatever remember-password says. An empty value removes the secret.
    // False, with nothing changed, when the sealed file cannot be written or would grow beyond
    // what its reader takes (MaximumFileSize).
    QString secret(const QString& name) const { return m_Secrets.value(name); }
    bool setSecret(const QString& name, const QString& value);

    QStringList userNames() const { return m_UserNames; }
    QString lastUserName() const { return m_UserNames.value(0); }
    // Puts the user first in the list of user names.
    void noteUserName(const QString& user);
    QString serverAddress() const { return m_ServerAddress; }
    void setServerAddress(const QString& address);

public slots:
    // New credentials of the signed-in user (a changed password): they replace the current ones;
    // the service password is remembered only while remember-password is on. Directory (LDAP)
    // credentials are kept sealed for the service user and come back with its next sign-in.
    void addCredentials(const Zelcor::Utils::Credentials::UserCredentials& credentials);

signals:
    void credentialsChanged();
    void userNamesChanged();
    // The sealed file's passwords and secrets are known now (or known to be unreadable).
    void encryptedFileOpened();

private:
    void readPlainFile();
    void readEncryptedFile();
    bool savePlainFile();
    bool saveEncryptedFile();
    // The credentials with the directory ones stored for their service user, when they have none.
    UserCredentials withStoredLdap(const UserCredentials& credentials) const;
    bool storeLdap(const UserCredentials& credentials);
    void openEncryptedFile(bool refused, const QByteArray& box, const QByteArray& key, KeyStorage::KeyState state);
    // The sealed file's content before sealing: what stands now.
    QByteArray sealedContent() const;

    QString m_EncryptedPath;
    QString m_PlainPath;
    UserCredentials m_Current;
    QHash<QString, QString> m_Passwords;
    QHash<QString, QString> m_Secrets;
    QStringList m_UserNames;
    QString m_ServerAddress;
    bool m_KeepPlainFile = false;
    bool m_KeepEncryptedFile = false;
    bool m_Opening = false; // the sealed file waits for its key
    bool m_Sealing = false; // a write waits for its key
    bool m_SaveWaits = false; // a write follows the one under way (or the opening)
};

} // namespace Credentials
} // namespace Utils
} // namespace Zelcor
