/*
 * Places and receives phone-server calls through the media engine's call controller. Without that
 * controller the methods return an empty call or list, and only placeCall also asks for an error
 * dialog.
 */
#include "zelcor/controllers/qvi_call_controller.h"

#include "zelcor/media_engine/call_controller.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

QviCallController::QviCallController(MediaEngine::CallController* calls, QObject* parent)
    : QObject(parent)
    , m_Calls(calls)
{
    // Registered so that the error type can travel through queued signal connections.
    qRegisterMetaType<Qvi::QviCallback::Error>();
}

MediaEngine::Call QviCallController::placeCall(const QString& address)
{
    if (!m_Calls) {
        emit requestQviCallErrorDialog(Qvi::QviCallback::ServerError);
        return MediaEngine::Call();
    }
    const MediaEngine::Call call = m_Calls->placeCall(address, MediaEngine::CallBasePtr::Qvi);
    // An empty call here is reported as an invalid number, unlike the missing controller above,
    // which counts as a server error.
    if (!call) {
        ZELCOR_LOG_WARNING << "Phone-server call refused: no number";
        emit requestQviCallErrorDialog(Qvi::QviCallback::InvalidNumber);
    }
    return call;
}

QList<MediaEngine::Call> QviCallController::getCalls() const
{
    QList<MediaEngine::Call> calls;
    if (!m_Calls)
        return calls;
    for (const MediaEngine::Call& call : m_Calls->getCalls()) {
        // Anything that is not a SIP call is listed.
        if (call->getCallKind() != MediaEngine::CallBasePtr::SipKind)
            calls.append(call);
    }
    return calls;
}

MediaEngine::Call QviCallController::receiveCall(const QString& address, const QString& displayName)
{
    if (!m_Calls)
        return MediaEngine::Call();
    const MediaEngine::Call call = m_Calls->receiveServerCall(address, displayName);
    if (call)
        emit incomingCall(call);
    return call;
}

} // namespace Controllers
} // namespace Zelcor
