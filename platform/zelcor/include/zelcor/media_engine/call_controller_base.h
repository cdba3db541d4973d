#pragma once
// The calls of a session and the media handlers that carry them. It announces calls as they come
// and go; the communication-session controller turns them into sessions.

#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/imedia_handler_audio.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace MediaEngine {

class IMediaHandlerVideo;
class MediaHandlerBase;

class CallControllerBase : public QObject
{
    Q_OBJECT
    // The call the user talks in: the active call, else a held one; null while there is none.
    Q_PROPERTY(QObject* inCallCallObject READ inCallCallObject NOTIFY inCallCallObjectChanged)
public:
    explicit CallControllerBase(QObject* parent = nullptr);

    // The media engine of the calls; null for a controller without media.
    virtual MediaHandlerBase* getMediaHandler() const { return nullptr; }
    virtual IMediaHandlerAudio* GetMediaHandlerAudio() const = 0;
    virtual IMediaHandlerVideo* GetMediaHandlerVideo() const = 0;
    // The call that is active (answered, not held); a null handle when none is.
    virtual Call getActiveCall() const = 0;
    // Every call not ended yet, oldest first.
    virtual QList<Call> getCalls() const = 0;
    // The call with that id; a null handle when there is none.
    virtual Call getCall(int callId) const = 0;

    QObject* inCallCallObject() const { return m_InCallCall.data(); }

public slots:
    // Mutes or unmutes the microphone of the in-call call; nothing without one. The call may
    // refuse (a call through the desk phone has no microphone here): its microphoneMuted tells.
    void setInCallCallMute(bool mute);

signals:
    void outgoingCall(Zelcor::MediaEngine::Call call);
    void incomingCall(Zelcor::MediaEngine::Call call);
    void callContactSynchronized(Zelcor::Contacts::IContact* contact);
    // Answering `incoming` would hold `active`: the program asks the user, then confirms the
    // incoming call (cbCallConfirmed) or closes it.
    void confirmIncomingCall(Zelcor::MediaEngine::Call incoming, Zelcor::MediaEngine::Call active);
    void failedToStartVideo();
    // Whether any call is answered or held.
    void activeCalls(bool ongoing);
    void audioDeviceError(Zelcor::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices availableDevices);
    void inCallCallObjectChanged();

protected:
    // Picks the in-call call again from the calls; a subclass runs it whenever a call changes.
    void updateInCallCallObject();

private:
    QPointer<CallBasePtr> m_InCallCall;
};

} // namespace MediaEngine
} // namespace Zelcor
