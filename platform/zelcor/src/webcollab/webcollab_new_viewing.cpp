// WebcollabNew: how the user views another participant's share (fitted or scaled) and the
// requests only the share room's owner may make.

#include "zelcor/simulation/clock.h"
#include "zelcor/webcollab/webcollab_new.h"
#include "zelcor_logging.h"

#include <QtGlobal>

namespace Zelcor {
namespace Webcollab {

void WebcollabNew::setUseMss(bool useMss)
{
    if (useMss == m_UseMss)
        return;
    m_UseMss = useMss;
    emit useMssChanged();
}

void WebcollabNew::applyScale(int percent, bool fitToScreen)
{
    // Bounded before the comparison, so asking for more than the maximum while already there, in
    // the same mode, sends no signal.
    percent = qBound(s_MinScalePercentage, percent, s_MaxScalePercentage);
    if (percent == m_ScalePercentage && fitToScreen == m_FitToScreen)
        return;
    m_ScalePercentage = percent;
    m_FitToScreen = fitToScreen;
    emit scaleChanged();
}

void WebcollabNew::scale(int percent)
{
    if (m_State != ViewingShare) {
        ZELCOR_LOG_WARNING << "Share " << m_ShareId << " not scaled: no share is viewed";
        return;
    }
    // A scale asked for by number leaves fit mode, and scaleChanged is sent for that even when the
    // percentage stays the same.
    applyScale(percent, false);
}

// Integer division drops what lies past the last grid line. If the step were 25, both 100 and 110
// would go to 125; applyScale then caps the result.
void WebcollabNew::incrementScaleStep()
{
    // The next step of the grid above the current scale, so an odd scale lands on the grid.
    scale((m_ScalePercentage / s_ScaleStep + 1) * s_ScaleStep);
}

void WebcollabNew::decrementScaleStep()
{
    // Taking one off first moves a scale that is on the grid down by a full step. If the step were
    // 25, 100 would give 99 / 25 * 25 = 75 and 110 would give 100.
    scale((m_ScalePercentage - 1) / s_ScaleStep * s_ScaleStep);
}

void WebcollabNew::setFitToScreenMode()
{
    if (m_State != ViewingShare) {
        ZELCOR_LOG_WARNING << "Share " << m_ShareId << " not fitted: no share is viewed";
        return;
    }
    // The percentage is kept while fitted, and the step methods count from it when the user leaves
    // fit mode.
    applyScale(m_ScalePercentage, true);
}

void WebcollabNew::setShareMeridel(bool shown)
{
    if (shown == m_ShareMeridel)
        return;
    m_ShareMeridel = shown;
    record(QStringLiteral("share application shown"), { { QStringLiteral("shown"), shown } });
    emit shareMeridelChanged();
}

void WebcollabNew::setParticipantShareEnabled(bool enabled)
{
    if (enabled == m_ParticipantShareEnabled)
        return;
    m_ParticipantShareEnabled = enabled;
    emit participantShareEnabledChanged();
}

// Callers give up on false and record nothing; requestRefused then tells listeners which request
// it was.
bool WebcollabNew::ownerMay(const QString& request)
{
    if (m_Owner && hasRoom())
        return true;
    ZELCOR_LOG_WARNING << "Share " << m_ShareId << ": " << request << " refused, the user "
                       << (m_Owner ? "is not in the room" : "does not own the room");
    // The refusal is the service's answer, so it comes later like any answer.
    Simulation::Clock::later(this, [this, request] { emit requestRefused(request); });
    return false;
}

void WebcollabNew::stop()
{
    if (!isOtherShareOngoing()) {
        ZELCOR_LOG_WARNING << "Share " << m_ShareId << ": no participant's share to stop";
        return;
    }
    if (!ownerMay(QStringLiteral("stop")))
        return;
    // Remembered for the later step: if someone else has begun to share by then, that share goes
    // on.
    const QString sharer = m_CurrentSharer;
    record(QStringLiteral("participant share stopped"), { { QStringLiteral("sharer"), sharer } });
    Simulation::Clock::later(this, [this, sharer] {
        if (m_CurrentSharer == sharer)
            peerShareStopped();
    });
}

void WebcollabNew::kickParticipant(const QString& address)
{
    const QString who = address.trimmed();
    // Checked ahead of the ownership, so a blank address or the user's own one is only logged and
    // brings no requestRefused.
    if (who.isEmpty() || who == m_OwnJid) {
        ZELCOR_LOG_WARNING << "Share " << m_ShareId << ": no participant to kick";
        return;
    }
    if (!ownerMay(QStringLiteral("kick")))
        return;
    record(QStringLiteral("share participant kicked"), { { QStringLiteral("participant"), who } });
    // A kicked participant's share ends with its place in the room.
    Simulation::Clock::later(this, [this, who] {
        if (m_CurrentSharer == who)
            peerShareStopped();
    });
}

void WebcollabNew::requestParticipantShareEnabled(bool enabled)
{
    if (!ownerMay(QStringLiteral("participant share")))
        return;
    record(QStringLiteral("participant share enabled"), { { QStringLiteral("enabled"), enabled } });
    // The value changes with the answer and not with the request. Asking for the value already set
    // is recorded but sends no change signal.
    Simulation::Clock::later(this, [this, enabled] { setParticipantShareEnabled(enabled); });
}

} // namespace Webcollab
} // namespace Zelcor
