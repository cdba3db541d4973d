// The emergency-address verification of a session: made from the server's configuration when the
// session opens, started at sign-in when the address must be confirmed and after every
// reconnection; a failure the user did not start signs the user out.

#include "application.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/external_service_verification.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/credentials/credentials_data.h"
#include "zelcor/utils/credentials/credentials_manager.h"

// Rebuilds m_ExtServiceVerification from the current session's configuration. An object is made
// only when the service is enabled and the address is either required or offered for update;
// otherwise the emergency-address action falls back to the web page. A required address starts the
// check at once, while one that is only offered waits for the user or the next reconnection.
// Failures go to cbUpdateEmergencyAddressFailed, which reads the started-by-user flag.
void Application::initExternalServiceVerification()
{
    if (!m_CurrentSession)
        return;
    // Deleting the old object also drops its connections, so a reconnection cannot start a check
    // left from an earlier call.
    delete m_ExtServiceVerification.data();

    namespace Ids = Zelcor::Configuration::Ids;
    const Zelcor::Configuration::Config* config = m_CurrentSession->config();
    if (!config)
        return;
    const bool required = config->value(Ids::EmergencyAddressRequired).toBool();
    const bool offered = config->value(Ids::EmergencyAddressUpdateOffered).toBool();
    if (!(required || offered) || !config->value(Ids::ExternalServiceEnabled).toBool())
        return;

    Zelcor::Utils::Credentials::CredentialsData credentials;
    if (Zelcor::Utils::Credentials::CredentialsManager* manager = m_CurrentSession->getCredentialsManager())
        manager->getCurrentCredentials(Zelcor::Utils::Credentials::ServiceId, credentials);

    m_ExtServiceVerification = new Utils::ExternalServiceVerification(this);
    m_ExtServiceVerification->setUrl(config->value(Ids::ExternalServiceUrl).toString());
    m_ExtServiceVerification->setCredentials(credentials.getUsername(), credentials.getPassword());
    m_ExtServiceVerification->setCredentialsInQuery(config->value(Ids::ExternalServiceCredentialsInQuery).toBool());
    if (required) {
        // A flag left over from a user's update would make a failure of this automatic check count
        // as the user's and skip the sign-out.
        m_EmergencyUpdateStartedByUser = false;
        m_ExtServiceVerification->start();
    }
    CHECKED_CONNECT(m_CurrentSession.data(), &Zelcor::Sessions::SessionManagerBase::reconnectingFinished,
        m_ExtServiceVerification.data(), &Utils::ExternalServiceVerification::start);
    CHECKED_CONNECT(m_ExtServiceVerification.data(), &Utils::ExternalServiceVerification::verificationFailed, this,
        &Application::cbUpdateEmergencyAddressFailed);
}
