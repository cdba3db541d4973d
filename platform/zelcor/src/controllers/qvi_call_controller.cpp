#include "zelcor/controllers/qvi_call_controller.h"

#include "zelcor/media_engine/call_controller.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

QviCallController::QviCallController(MediaEngine::CallController* calls, QObject* parent)
    : QObject(parent)
    , m_Calls(calls)
{
    qRegisterMetaType<Qvi::QviCallback::Error>();
}

MediaEngine::Call QviCallController::placeCall(const QString& address)
{
    if (!m_Calls) {
        emit requestQviCallErrorDialog(Qvi::QviCallback::ServerError);
        return MediaEngine::Call();
    }
    const MediaEngine::Call call = m_Calls->placeCall(address, MediaEngine::CallBasePtr::Qvi);
    if (!call) {
        ZELCOR_LOG_WARNING << "Phone-server call refused: no number";
        emit requestQviCallErrorDialog(Qvi::QviCallback::InvalidNumber);
    }
    return call;
}

} // namespace Controllers
} // namespace Zelcor
