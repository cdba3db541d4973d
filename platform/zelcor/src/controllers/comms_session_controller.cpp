#include "zelcor/controllers/comms_session_controller.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

CommsSessionController::CommsSessionController(QObject* parent)
    : QObject(parent)
{ }

bool CommsSessionController::createCall(const QString& address, int callActionType)
{
    ZELCOR_LOG_WARNING << "Call to " << address << " (action " << callActionType
                       << ") refused: calls are not simulated yet";
    return false;
}

void CommsSessionController::createMyRoomSession(const QString& call, const QString& chat, const QString& webcollab)
{
    ZELCOR_LOG_WARNING << "Room session (call " << call << ", chat " << chat << ", web collaboration " << webcollab
                       << ") refused: meetings are not simulated yet";
}

void CommsSessionController::closeLastSessionWithChatOnly()
{
    ZELCOR_LOG_DEBUG << "No communication session is open";
}

void CommsSessionController::preferencesChanged()
{ }

} // namespace Controllers
} // namespace Zelcor
