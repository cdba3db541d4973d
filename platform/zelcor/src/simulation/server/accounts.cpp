#include "zelcor/simulation/server/accounts.h"

#include "simulation/server/change.h"
#include "zelcor/simulation/server/server_store.h"

namespace Zelcor {
namespace Simulation {

namespace {

// An address as typed, without scheme, letter case or trailing slashes.
QString bareAddress(const QString& address)
{
    QString text = address.trimmed().toLower();
    const int scheme = text.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        text = text.mid(scheme + 3);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

Accounts::Accounts(ServerStore& store, QObject* parent)
    : QObject(parent)
    , m_Store(store)
{
    for (Account& account : m_Store.data().accounts) {
        m_Passwords.insert(account.userName, account.password);
        account.password.clear();
    }
}

QStringList Accounts::names() const
{
    QStringList names;
    for (const Account& account : m_Store.data().accounts)
        names << account.userName;
    return names;
}

bool Accounts::contains(const QString& userName) const
{
    return m_Passwords.contains(userName);
}

Account Accounts::account(const QString& userName) const
{
    for (const Account& account : m_Store.data().accounts) {
        if (account.userName == userName)
            return account;
    }
    return Account();
}

SignInResult Accounts::authenticate(const QString& userName, const QString& password)
{
    SignInResult result;
    if (m_NextSignInError != SignInError::None) {
        result.error = m_NextSignInError;
        m_NextSignInError = SignInError::None;
        return result;
    }
    const auto stored = m_Passwords.constFind(userName);
    if (stored == m_Passwords.constEnd() || stored.value() != password) {
        result.error = SignInError::Authentication;
        return result;
    }
    const Account known = account(userName);
    result.error = known.signInError;
    if (result.succeeded()) {
        result.userName = known.userName;
        result.displayName = known.displayName;
        result.directoryId = known.directoryId;
        result.passwordExpiryDays = known.passwordExpiryDays;
        emit signedIn(userName);
    }
    return result;
}

void Accounts::failNextSignIn(SignInError error)
{
    m_NextSignInError = error;
}

ChangeResult Accounts::changePassword(const QString& userName, const QString& current, const QString& replacement)
{
    const auto stored = m_Passwords.find(userName);
    if (stored == m_Passwords.end() || stored.value() != current)
        return refused(ServerError::Forbidden, QStringLiteral("The current password is not correct."));
    if (replacement.isEmpty() || replacement == current)
        return refused(ServerError::BadRequest, QStringLiteral("The new password must differ from the current one."));
    // Kept for this server's life only: the state file never holds a password.
    stored.value() = replacement;
    for (Account& account : m_Store.data().accounts) {
        if (account.userName == userName)
            account.passwordExpiryDays = -1;
    }
    return accepted();
}

bool Accounts::isServerAddress(const QString& address) const
{
    const QString typed = bareAddress(address);
    if (typed.isEmpty())
        return false;
    const SignInSetup& signIn = m_Store.data().signIn;
    if (typed == bareAddress(signIn.address))
        return true;
    for (const Region& region : signIn.regions) {
        if (typed == bareAddress(region.host))
            return true;
    }
    return false;
}

bool Accounts::isAccessCode(const QString& code) const
{
    const QString expected = m_Store.data().signIn.accessCode;
    return !expected.isEmpty() && code.trimmed().compare(expected, Qt::CaseInsensitive) == 0;
}

} // namespace Simulation
} // namespace Zelcor
