#pragma once
// The communication sessions of the meeting-room screen (run modes 2 and 3): those of a plain
// session, of which the screen shows one at a time, the current one. It rings the room for an
// incoming call and joins rooms or calls contacts the screen picks.

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

#include <QPointer>

class QAbstractItemModel;
class QTimer;

namespace Zelcor {
namespace Models {
class ConferenceRoomParticipants;
}
namespace Controllers {

class ConferenceRoomCommsSessionController : public CommsSessionController
{
    Q_OBJECT
    // A session is on the screen: a call is placed or answered, or a room is joined.
    Q_PROPERTY(bool sessionActive READ isSessionActive NOTIFY currentSessionChanged)
    Q_PROPERTY(bool incomingCallRinging READ isIncomingCallRinging NOTIFY currentSessionChanged)
    Q_PROPERTY(QObject* currentCommsSession READ currentCommsSessionObject NOTIFY currentSessionChanged)
    Q_PROPERTY(bool showDismissMessage READ showDismissMessage NOTIFY dismissMessageChanged)
    Q_PROPERTY(QString dismissedBy READ dismissedBy NOTIFY dismissMessageChanged)
    Q_PROPERTY(bool callWithVideo READ callWithVideo CONSTANT)
    Q_PROPERTY(QAbstractItemModel* recentRoomsModel READ recentRoomsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* participantModel READ participantModel CONSTANT)
    Q_PROPERTY(bool askingSessionTermination READ askingSessionTermination NOTIFY askingSessionTerminationChanged)
public:
    ConferenceRoomCommsSessionController(Simulation::Server* server, const QString& account,
        const Configuration::Config* config, MediaEngine::CallController* calls,
        const Utils::SharedPointer<Contacts::Contacts>& contacts, QObject* parent = nullptr);

    // The session the screen shows: the newest one still open; null when none is.
    CommunicationSession* getCurrentCommsSession() const { return m_Current.data(); }
    bool isSessionActive() const;
    bool isIncomingCallRinging() const;
    // The room was sent out of its conference (by dismissedBy, when known): told until the next
    // session comes or DismissMessageMs pass.
    bool showDismissMessage() const { return m_ShowDismissMessage; }
    QString dismissedBy() const { return m_DismissedBy; }
    static constexpr int DismissMessageMs = 60 * 1000;
    bool callWithVideo() const { return false; }
    // The simulated service keeps no list of recently joined rooms: null.
    QAbstractItemModel* recentRoomsModel() const { return nullptr; }
    // The other people of the current session.
    QAbstractItemModel* participantModel() const;
    // The current session has been idle (no call, no share) for the idle time: it is closed when
    // the grace time passes without resetSessionTerminateTimeout().
    bool askingSessionTermination() const { return m_AskingTermination; }
    static constexpr int DefaultIdleSessionMs = 5 * 60 * 1000;
    static constexpr int DefaultTerminationGraceMs = 30 * 1000;
    void setSessionTerminationTimes(int idleMs, int graceMs);

    // Joins the contact's room (a call to its conference number); without a room, calls the
    // contact when `callIfNoJoinRoomAction` says so. errorJoiningRoom, and false, when neither
    // happens.
    Q_INVOKABLE bool joinRoom(QObject* contact, bool callIfNoJoinRoomAction);
    // Someone is in the room: the question goes and the idle time starts again.
    Q_INVOKABLE void resetSessionTerminateTimeout();
    // Adds a call of that action type (4 call, 5 video call) to the current session's party.
    Q_INVOKABLE void addCallToCurrentSession(int actionType);

signals:
    void startRinging();
    void currentSessionChanged();
    void dismissMessageChanged();
    void askingSessionTerminationChanged();

private:
    void onSessionCreated(CommunicationSession* session, bool incoming);
    void onSessionGone(CommunicationSession* session);
    void setCurrent(CommunicationSession* session);
    QObject* currentCommsSessionObject() const;
    // The idle time runs while the current session has neither call nor share.
    void updateIdleTimer();
    void setAskingTermination(bool asking);
    void onDismissed(int callId, const QString& byName);
    void setDismissMessage(bool shown, const QString& byName);

    QPointer<CommunicationSession> m_Current;
    Models::ConferenceRoomParticipants* m_Participants;
    QTimer* m_IdleTimer;
    QTimer* m_TerminationTimer;
    bool m_AskingTermination = false;
    QTimer* m_DismissMessageTimer;
    bool m_ShowDismissMessage = false;
    QString m_DismissedBy;
};

} // namespace Controllers
} // namespace Zelcor
