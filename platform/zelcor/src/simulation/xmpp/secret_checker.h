#pragma once
// Signs a client in when it gives the secret issued for its session (XmppHost::issueSecret) or
// its account's password (XmppHost::checkSignIn); the password is compared with the server's
// digest and never kept.

#include <QXmppPasswordChecker.h>

namespace Zelcor {
namespace Simulation {

class XmppHost;

// Final: QXmppPasswordChecker has no virtual destructor, so nothing may be deleted through a base.
class SecretChecker final : public QXmppPasswordChecker
{
public:
    explicit SecretChecker(XmppHost* host);

    QXmppPasswordReply* checkPassword(const QXmppPasswordRequest& request) override;
    // No clear password to hand out: only plain sign-in over loopback, checked here.
    bool hasGetPassword() const override { return false; }

private:
    XmppHost* m_Host;
};

} // namespace Simulation
} // namespace Zelcor
