#pragma once
// The server's accounts: who signs in with what, the one-shot sign-in failure a test asks for,
// the password change, and the addresses and access code that reach the server before sign-in.
// Passwords stay here only, out of the shared data, so no copy of an account carries one; and
// only as salted digests, so not even this object can give one back.

#include "zelcor/simulation/server_results.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace Zelcor {
namespace Simulation {

class ServerStore;

class Accounts : public QObject
{
    Q_OBJECT
public:
    explicit Accounts(ServerStore& store, QObject* parent = nullptr);

    QStringList names() const;
    bool contains(const QString& userName) const;
    Account account(const QString& userName) const; // without its password
    // Right user and password give the account's scripted error (none by default); anything else
    // is an authentication error. A one-shot error set by failNextSignIn() comes first.
    SignInResult authenticate(const QString& userName, const QString& password);
    void failNextSignIn(SignInError error);
    // Whether the password is the account's, with no sign-in made (a chat client's check).
    bool checkPassword(const QString& userName, const QString& password) const;
    // Replaces an account's password after the current one is given (the password-change road).
    ChangeResult changePassword(const QString& userName, const QString& current, const QString& replacement);

    // Whether an address the user typed (with or without scheme, any letter case, a trailing
    // slash) or a region's host reaches this server.
    bool isServerAddress(const QString& address) const;
    // Whether the access code is the organisation's; false when the server accepts none.
    bool isAccessCode(const QString& code) const;

signals:
    // A sign-in was accepted (a script may start its clock there).
    void signedIn(const QString& userName);

private:
    QByteArray digestOf(const QString& password) const;

    ServerStore& m_Store;
    const QByteArray m_Salt; // this server's, random
    QHash<QString, QByteArray> m_Passwords; // digests by user name
    SignInError m_NextSignInError = SignInError::None;
};

} // namespace Simulation
} // namespace Zelcor
