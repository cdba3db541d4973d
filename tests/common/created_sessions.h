#pragma once
// The sessions a communication controller announces, in order. A QSignalSpy cannot record that
// signal under the sanitizers: its card-mode argument is a type registered late, whose id lies
// beyond the values the spy's list of argument types can hold.
//
//     TestSupport::CreatedSessions created(controller);
//     driver->offerIncomingCall(...);
//     QTRY_COMPARE(created.count(), 1);
//     created.first()->getCall()->acceptAudioOnly();
//     QVERIFY(created.incoming(0));

#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace TestSupport {

class CreatedSessions
{
public:
    explicit CreatedSessions(Zelcor::Controllers::CommsSessionController* controller);
    ~CreatedSessions();
    CreatedSessions(const CreatedSessions&) = delete;
    CreatedSessions& operator=(const CreatedSessions&) = delete;

    int count() const { return m_Sessions.size(); }
    bool isEmpty() const { return m_Sessions.isEmpty(); }
    // Null once the session is gone, or when none was announced.
    Zelcor::Controllers::CommunicationSession* first() const;
    // The session announced index-th (from 0); null once it is gone or out of range.
    Zelcor::Controllers::CommunicationSession* at(int index) const;
    // Whether the index-th session was announced as an incoming one.
    bool incoming(int index) const;
    // Waits up to timeoutMs for one more session than there is now.
    bool wait(int timeoutMs = 5000);

private:
    struct Announced
    {
        QPointer<Zelcor::Controllers::CommunicationSession> session;
        bool incoming = false;
    };
    QList<Announced> m_Sessions;
    QMetaObject::Connection m_Connection;
};

} // namespace TestSupport
