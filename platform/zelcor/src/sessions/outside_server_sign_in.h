#pragma once
// How the chat sub-session signs in to an outside XMPP server named in the service data: TLS as
// the data asks (plain only for a host that is this machine and marked as such), the system's
// certificate check plus the certificates the data adds, SCRAM before PLAIN.

#include "zelcor/simulation/service_data.h"

#include <QXmppConfiguration.h>

namespace Zelcor {
namespace Sessions {

class OutsideServerSignIn
{
public:
    explicit OutsideServerSignIn(const Simulation::XmppServerSetup& setup);

    // Whether the setup lets the stream go without TLS: "none", marked loopback, and a host that is
    // a loopback address or "localhost".
    bool allowsPlainStream() const;
    // Whether links to files may be plain http on this server (the same loopback rule).
    bool allowsPlainLinks() const;
    // The client's configuration for `jid` (bare) with the password typed at sign-in.
    QXmppConfiguration configuration(const QString& jid, const QString& resource, const QString& password) const;

    static bool isLoopbackHost(const QString& host);

private:
    Simulation::XmppServerSetup m_Setup;
};

} // namespace Sessions
} // namespace Zelcor
