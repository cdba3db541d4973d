/*
 * Carries out a moderator's requests on a conference: muting, locking and dismissing. Each request
 * hands send() a kind and a function that makes the change. send() records the request and answers
 * it on a later clock step, or at once when there is no server. The answer is either a refusal,
 * for a user who does not moderate, or a call of that function with the participants still in the
 * conference.
 */
#include "zelcor/communications/call_actions_handler.h"

#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QStringList>

namespace Zelcor {
namespace Communications {

using Data::CommsSessionParticipant;

CallActionsHandler::CallActionsHandler(Models::CommsSessionParticipants* participants, bool moderator, QObject* parent)
    : QObject(parent)
    , m_Participants(participants)
    , m_Moderator(moderator)
{ }

void CallActionsHandler::setServer(Simulation::Server* server)
{
    m_Server = server;
}

// Compares pointers only, never reading the participant. The const_cast is there because the list
// holds non-const pointers. A null participant or a missing list gives false.
bool CallActionsHandler::belongs(const CommsSessionParticipant* participant) const
{
    return participant && m_Participants
        && m_Participants->getParticipants().contains(const_cast<CommsSessionParticipant*>(participant));
}

void CallActionsHandler::send(const QString& kind, const QList<CommsSessionParticipant*>& participants,
    const std::function<void(const QList<CommsSessionParticipant*>&)>& apply)
{
    // The participants are held by guard: one may leave before the answer comes.
    QList<QPointer<CommsSessionParticipant>> named;
    QStringList addresses;
    for (CommsSessionParticipant* participant : participants) {
        if (!participant)
            continue;
        named << participant;
        addresses << participant->address();
    }
    // Copied when the request is made, so the recorded "refused" and the later answer agree even
    // if m_Moderator changes in between.
    const bool moderator = m_Moderator;
    const auto answer = [this, named, moderator, apply, kind] {
        if (!moderator) {
            ZELCOR_LOG_WARNING << "Conference request refused (" << kind
                               << "): the user does not moderate the conference";
            emit requestRefused(NotModerator);
            if (m_Participants)
                emit m_Participants->errorReceived(NotModerator);
            return;
        }
        QList<CommsSessionParticipant*> present;
        // A participant deleted meanwhile gives a null guard, and one removed from the list fails
        // belongs(). Of three named with one gone, two reach the function. With none left it still
        // runs, which lockConference relies on as it names nobody.
        for (const QPointer<CommsSessionParticipant>& participant : named) {
            if (belongs(participant))
                present << participant.data();
        }
        apply(present);
    };
    // Without a server nothing is recorded and the answer comes inside the call, so signals can
    // arrive before the caller gets control back.
    if (!m_Server) {
        answer();
        return;
    }
    m_Server->recorder()->record(kind, { { "participants", addresses }, { "refused", !moderator } });
    Simulation::Clock::later(this, answer);
}

void CallActionsHandler::muteParticipants(const QList<CommsSessionParticipant*>& participants, bool unmute)
{
    send(unmute ? QStringLiteral("conference participants unmuted") : QStringLiteral("conference participants muted"),
        participants, [unmute](const QList<CommsSessionParticipant*>& present) {
            for (CommsSessionParticipant* participant : present) {
                if (participant->inCall())
                    participant->setCallMuted(!unmute);
            }
        });
}

void CallActionsHandler::lockConference(bool lock)
{
    send(lock ? QStringLiteral("conference locked") : QStringLiteral("conference unlocked"), {},
        [this, lock](const QList<CommsSessionParticipant*>&) {
            // Compared when the answer comes, not when asked: two queued requests to lock give one
            // lockedChanged.
            if (m_Locked == lock)
                return;
            m_Locked = lock;
            emit lockedChanged(lock);
        });
}

void CallActionsHandler::dismissParticipants(const QList<CommsSessionParticipant*>& participants)
{
    // Dismissed participants are marked as out of the call; they are not taken from the list here.
    send(QStringLiteral("conference participants dismissed"), participants,
        [](const QList<CommsSessionParticipant*>& present) {
            for (CommsSessionParticipant* participant : present) {
                // The user's own leg is not dismissed by the user's own request.
                if (!participant->isOwnParticipant())
                    participant->setInCall(false);
            }
        });
}

} // namespace Communications
} // namespace Zelcor
