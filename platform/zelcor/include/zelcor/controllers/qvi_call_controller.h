#pragma once
// Calls placed through the phone server: the server rings the user's desk phone, then the
// number; the call then runs as a call of the call controller with the phone type.

#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/qvi/qvi_callback.h"

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace MediaEngine {
class CallController;
}
namespace Controllers {

class QviCallController : public QObject
{
    Q_OBJECT
public:
    QviCallController(MediaEngine::CallController* calls, QObject* parent = nullptr);

    // Asks the phone server to connect the desk phone with `address`; a null handle, and the
    // error announced, when it cannot.
    MediaEngine::Call placeCall(const QString& address);
    // The calls that run through the phone server, oldest first.
    QList<MediaEngine::Call> getCalls() const;
    // The phone server offers a call from `address`: it waits in state 0 for the user's answer.
    MediaEngine::Call receiveCall(const QString& address, const QString& displayName);

signals:
    void incomingCall(Zelcor::MediaEngine::Call call);
    void confirmIncomingCall(Zelcor::MediaEngine::Call incoming, Zelcor::MediaEngine::Call active);
    void requestQviCallErrorDialog(Zelcor::Qvi::QviCallback::Error error);

private:
    QPointer<MediaEngine::CallController> m_Calls;
};

} // namespace Controllers
} // namespace Zelcor
