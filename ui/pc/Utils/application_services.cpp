/*
 * Finds the running application's services and evaluates the communication controls policy.
 */
#include "Utils/application_services.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QCoreApplication>

namespace Utils {

ApplicationServices* ApplicationServices::current()
{
    // A run-time cast, since the application object need not implement this interface; without an
    // application object the result is null as well.
    return dynamic_cast<ApplicationServices*>(QCoreApplication::instance());
}

bool ApplicationServices::isCommunicationControlsPolicyActive(
    const QString& policy, const Zelcor::Sessions::SessionManagerBase* session)
{
    if (policy == QLatin1String("always"))
        return true;
    const Zelcor::Controllers::CommsSessionController* controller
        = session ? session->commsSessionController() : nullptr;
    // Without a session "api" is inactive, as is any unknown policy text.
    return policy == QLatin1String("api") && controller && controller->isApiInitiatingCommunication();
}

} // namespace Utils
