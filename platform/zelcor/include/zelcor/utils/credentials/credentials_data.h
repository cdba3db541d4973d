#pragma once
// One set of credentials: a user name, a password and how many days the password has left.

#include <QMetaType>
#include <QString>

#include <climits>

namespace Zelcor {
namespace Utils {
namespace Credentials {

// Credential types: the server's parts each sign in with their own credentials.
enum CredentialType { Sip = 0, Xmpp = 1, ServiceId = 2, Ldap = 3 };

class CredentialsData
{
public:
    // Days left when the password does not expire.
    static constexpr int NoExpiry = INT_MAX;

    CredentialsData() = default;
    CredentialsData(const QString& username, const QString& password, int expiryDaysLeft = NoExpiry)
        : m_Username(username)
        , m_Password(password)
        , m_ExpiryDaysLeft(expiryDaysLeft)
    { }

    QString getUsername() const { return m_Username; }
    void setUsername(const QString& username) { m_Username = username; }
    QString getPassword() const { return m_Password; }
    void setPassword(const QString& password) { m_Password = password; }
    // Below 0: expired that many days ago; INT_MIN: must be changed before signing in.
    int getExpiryDaysLeft() const { return m_ExpiryDaysLeft; }
    void setExpiryDaysLeft(int days) { m_ExpiryDaysLeft = days; }
    bool isEmpty() const { return m_Username.isEmpty() && m_Password.isEmpty(); }

private:
    QString m_Username;
    QString m_Password;
    int m_ExpiryDaysLeft = NoExpiry;
};

} // namespace Credentials
} // namespace Utils
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Utils::Credentials::CredentialsData)
