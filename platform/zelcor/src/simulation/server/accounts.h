#pragma once
// The server's accounts: who signs in with what, the one-shot sign-in failure a test asks for,
// the password change, and the addresses and access code that reach the server before sign-in.
// Passwords stay here only, out of the shared data, so no copy of an account carries one.

#include "zelcor/simulation/server_results.h"

#include <QHash>
#include <QStringList>

namespace Zelcor {
namespace Simulation {

class ServerStore;

class Accounts
{
public:
    explicit Accounts(ServerStore& store);

    QStringList names() const;
    bool contains(const QString& userName) const;
    Account account(const QString& userName) const; // without its password
    SignInResult authenticate(const QString& userName, const QString& password);
    void failNextSignIn(SignInError error);
    ChangeResult changePassword(const QString& userName, const QString& current, const QString& replacement);

    bool isServerAddress(const QString& address) const;
    bool isAccessCode(const QString& code) const;

private:
    ServerStore& m_Store;
    QHash<QString, QString> m_Passwords; // by user name
    SignInError m_NextSignInError = SignInError::None;
};

} // namespace Simulation
} // namespace Zelcor
