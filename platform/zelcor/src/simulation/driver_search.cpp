// Driver events of directory searches and message waiting.

#include "zelcor/simulation/driver.h"

#include "simulation/simulation_log.h"

namespace Zelcor {
namespace Simulation {

void Driver::failDirectorySearch(int type, int code, const QString& text)
{
    // The directories a session searches: the server's, the enterprise one, Outlook and LDAP.
    if (type != 1 && type != 2 && type != 6 && type != 7) {
        SIMULATION_LOG_WARNING << "Not armed: no directory of search type " << type;
        return;
    }
    if (m_Server)
        m_Server->directory().failNextSearch(type, code, text);
}

bool Driver::hearVoicemails(const QString& account)
{
    if (!m_Server || !m_Server->accounts().names().contains(account)) {
        SIMULATION_LOG_WARNING << "Not sent: no account '" << account << "'";
        return false;
    }
    for (const Voicemail& message : m_Server->records().voicemails(account)) {
        if (!message.read)
            m_Server->records().setVoicemailRead(account, message.id, true);
    }
    return true;
}

} // namespace Simulation
} // namespace Zelcor
