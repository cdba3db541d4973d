// The session's account requests: the password change and the update choices.

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/accounts.h"
#include "zelcor/version_update_control/version_update_handler.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Sessions {

// The outcome comes only through passwordChangeResult, emitted once on each path: no server,
// refused or accepted.
void SessionManagerBase::sendCredentials(const QString& currentPassword, const QString& newPassword)
{
    // The guarded pointer turns null if the server is destroyed before the callback runs, which
    // the callback checks first. The account is copied so that the change applies to the one held
    // at the time of the request.
    const QPointer<Simulation::Server> server = m_Server;
    const QString account = m_Account;
    Simulation::Clock::later(this, [this, server, account, currentPassword, newPassword] {
        if (!server) {
            ZELCOR_LOG_WARNING << "No server; password change not sent";
            emit passwordChangeResult(false, Qvi::QviErrorInfo(-1, QStringLiteral("No connection to the server.")));
            return;
        }
        const Simulation::ChangeResult result
            = server->accounts().changePassword(account, currentPassword, newPassword);
        // The server's code and text go on to the listener as they are, while the log gets the
        // code alone.
        if (!result.accepted) {
            ZELCOR_LOG_WARNING << "Password change refused (" << result.code << ")";
            emit passwordChangeResult(false, Qvi::QviErrorInfo(result.code, result.text));
            return;
        }
        ZELCOR_LOG_INFO << "Password changed";
        emit passwordChangeResult(true, Qvi::QviErrorInfo());
    });
}

void SessionManagerBase::automaticUpdateChanged(bool enabled)
{
    recordRequest(QStringLiteral("automatic update"), { { QStringLiteral("enabled"), enabled } });
}

void SessionManagerBase::updateChannelChanged(const QString& channel)
{
    // The choice is recorded even in a session that has no update handler to pass it to.
    recordRequest(QStringLiteral("update channel"), { { QStringLiteral("channel"), channel } });
    if (m_Updates)
        m_Updates->setUpdateChannel(channel);
}

// The handler gets the new channels before the signals go out, so a listener that turns to it
// finds them already set. Whether automatic updates are allowed is only passed on, not kept here.
void SessionManagerBase::serverChangedUpdates(const QStringList& channels, bool automaticUpdateAllowed)
{
    if (m_Updates)
        m_Updates->setAvailableUpdateChannels(channels);
    emit updateChannelsChanged(channels);
    emit automaticUpdateEnabledChanged(automaticUpdateAllowed);
}

} // namespace Sessions
} // namespace Zelcor
