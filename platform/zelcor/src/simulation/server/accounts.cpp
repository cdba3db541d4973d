/*
 * Keeps the accounts' passwords as salted digests and decides who may sign in. The constructor
 * moves the passwords out of the shared store into a table keyed by user name, so later checks use
 * that table while other account details are still read from the store. A sign-in passes a failure
 * queued by failNextSignIn, then the password check, then the account's own preset error. Server
 * addresses and the access code are matched against the store's sign-in setup.
 */
#include "zelcor/simulation/server/accounts.h"

#include "simulation/server/change.h"
#include "zelcor/simulation/server/server_store.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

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

// Compares every byte, so the time taken says nothing about where two digests differ.
bool sameDigest(const QByteArray& left, const QByteArray& right)
{
    // An account without a password has an empty digest, which fails here against a 32-byte
    // SHA-256 one; the loop below also relies on equal sizes.
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}

QByteArray randomSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit words. The size must stay a multiple of 4, or the last
    // bytes would be left uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return salt;
}

} // namespace

Accounts::Accounts(ServerStore& store, QObject* parent)
    : QObject(parent)
    , m_Store(store)
    , m_Salt(randomSalt())
{
    // Taken by reference, because clearing a copy would leave the password in the store.
    for (Account& account : m_Store.data().accounts) {
        // No password: the account's outside chat server checks the typed one.
        m_Passwords.insert(account.userName, account.password.isEmpty() ? QByteArray() : digestOf(account.password));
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
    // The queued failure is used up by the next attempt, whatever the user name, before any
    // password is looked at.
    if (m_NextSignInError != SignInError::None) {
        result.error = m_NextSignInError;
        m_NextSignInError = SignInError::None;
        return result;
    }
    const auto stored = m_Passwords.constFind(userName);
    // An empty stored digest marks an account checked elsewhere: any typed password passes here,
    // but an empty one does not.
    const bool checkedOutside = stored != m_Passwords.constEnd() && stored.value().isEmpty() && !password.isEmpty();
    if (stored == m_Passwords.constEnd() || (!checkedOutside && !sameDigest(stored.value(), digestOf(password)))) {
        result.error = SignInError::Authentication;
        return result;
    }
    const Account known = account(userName);
    // A correct password can still end in the error preset for the account; the details are filled
    // in and the signal sent only without one.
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

// Stricter than authenticate: an account with an empty digest fails, since there is nothing here
// to compare with. It neither uses up a queued failure nor emits a signal.
bool Accounts::checkPassword(const QString& userName, const QString& password) const
{
    const auto stored = m_Passwords.constFind(userName);
    return stored != m_Passwords.constEnd() && !password.isEmpty() && !stored.value().isEmpty()
        && sameDigest(stored.value(), digestOf(password));
}

QByteArray Accounts::digestOf(const QString& password) const
{
    return QCryptographicHash::hash(m_Salt + password.toUtf8(), QCryptographicHash::Sha256);
}

void Accounts::failNextSignIn(SignInError error)
{
    m_NextSignInError = error;
}

ChangeResult Accounts::changePassword(const QString& userName, const QString& current, const QString& replacement)
{
    const auto stored = m_Passwords.find(userName);
    if (stored == m_Passwords.end() || !sameDigest(stored.value(), digestOf(current)))
        return refused(ServerError::Forbidden, QStringLiteral("The current password is not correct."));
    if (replacement.isEmpty() || replacement == current)
        return refused(ServerError::BadRequest, QStringLiteral("The new password must differ from the current one."));
    // Kept for this server's life only: the state file never holds a password.
    stored.value() = digestOf(replacement);
    for (Account& account : m_Store.data().accounts) {
        if (account.userName == userName)
            account.passwordExpiryDays = -1;
    }
    return accepted();
}

bool Accounts::isServerAddress(const QString& address) const
{
    const QString typed = bareAddress(address);
    // Without this, blank input would match a server address or region host that is itself blank.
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
    // With no code set up, no input is accepted, not even an empty one.
    const QString expected = m_Store.data().signIn.accessCode;
    return !expected.isEmpty() && code.trimmed().compare(expected, Qt::CaseInsensitive) == 0;
}

} // namespace Simulation
} // namespace Zelcor
