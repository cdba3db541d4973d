#pragma once
// The session's call controller over the simulated server. Every request is written to the
// server's recorder as it is sent; the server's answer moves the call later, on the clock:
// an outgoing call rings, then is answered after the server's answer delay, or ends busy, or
// rings on for a number that never answers.

#include "zelcor/media_engine/call_controller_base.h"

#include <QPointer>

class QTimer;
#include <QString>
#include <QVariantMap>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace MediaEngine {

class MediaHandlerBase;

class CallController : public CallControllerBase
{
    Q_OBJECT
public:
    // Without a server nothing is recorded and calls are answered after the simulation delay.
    CallController(Simulation::Server* server, const QString& account, QObject* parent = nullptr);
    ~CallController() override;

    MediaHandlerBase* getMediaHandler() const override { return m_MediaHandler; }
    IMediaHandlerAudio* GetMediaHandlerAudio() const override;
    IMediaHandlerVideo* GetMediaHandlerVideo() const override;
    Call getActiveCall() const override;
    QList<Call> getCalls() const override { return m_Calls; }
    Call getCall(int callId) const override;

    // Places a call to a number or address with a call type (CallBasePtr::Type); a null handle
    // for an empty address.
    Call placeCall(const QString& address, int type, const QString& displayName = QString());
    // A call from the far end arrives; diverted to the user from `divertedFrom` when that is given
    // (`executive`: from one of the user's executives). While as many calls are open as a session
    // may hold communications, it is refused busy at once and never announced.
    Call receiveCall(const QString& address, const QString& displayName, bool video,
        const QString& divertedFrom = QString(), bool executive = false);
    // The phone server offers a call to the desk phone: it stays in state 0 until answered or
    // declined, and only the phone-server controller announces it.
    Call receiveServerCall(const QString& address, const QString& displayName);
    // The record mode new calls get (CallBasePtr::RecordMode).
    void setRecordMode(int mode) { m_RecordMode = mode; }

    // ---- requests of a call (CallBasePtr forwards here)
    void answer(CallBasePtr* call, bool audioOnly);
    void decline(CallBasePtr* call);
    void hangUp(CallBasePtr* call, int reason);
    void toggleHold(CallBasePtr* call);
    void confirmIncoming(CallBasePtr* call);
    bool sendDtmf(CallBasePtr* call, const QString& tones);
    void changeRecording(CallBasePtr* call, int state);
    // Hands the call to another party; the call ends here once the server accepts.
    bool transfer(CallBasePtr* call, const QString& target);
    bool addParticipants(CallBasePtr* call, const QStringList& addresses);

    // ---- what the far end does (the server's pushes); false for a call that is not ours
    bool remoteAnswer(int callId);
    bool remoteHangUp(int callId);
    bool remoteHold(int callId, bool hold);
    bool remoteStateChange(int callId, int state);
    // The server hands the call on to `target`: it ends here as transferred. False, logged, for a
    // call that is not connected or held.
    bool remoteTransfer(int callId, const QString& target);

signals:
    void addingParticipantCallToConferenceFailed(int code, QString user);

private:
    // An incoming call that waits for the user's answer (a phone-server offer waits in state 0).
    static bool isOffered(const CallBasePtr* call);
    Call addCall(bool incoming, int type, const QString& address, const QString& displayName);
    // A call to the server's call-pull code.
    Call pullCall(const QString& code, int type);
    void record(const QString& kind, CallBasePtr* call, QVariantMap details = QVariantMap());
    void moveTo(CallBasePtr* call, int state, CallBasePtr::EndReason reason = CallBasePtr::NotEnded);
    // Answers a pick-up of the ringing line of directory user `lineId`.
    void pickUpLine(CallBasePtr* call, const QString& lineId);
    void ringThenAnswer(CallBasePtr* call);
    void answered(CallBasePtr* call);
    void holdOthers(CallBasePtr* except);
    void forget(CallBasePtr* call);
    // The server keeps an ended call in the account's call history (placed, answered or missed).
    void addHistoryEntry(const CallBasePtr& call);
    void announceActivity();
    bool knownCall(int callId, const char* what);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    MediaHandlerBase* m_MediaHandler;
    QList<Call> m_Calls;
    QList<Call> m_Ended; // ended calls whose handles go on the next turn
    QTimer* m_ReleaseEnded;
    int m_RecordMode = CallBasePtr::RecordNever;
    bool m_Active = false;
};

} // namespace MediaEngine
} // namespace Zelcor
