// Utils::SessionCallPanes: the call side panes, the dial pad, the transfer button and the
// conference control error of a session's UI.

#include "Utils/CommsSession/session_call_panes.h"

#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

namespace Utils {

// Holds the visibility flags behind a session's call UI and announces a flag only when its value
// really changes. The three side panes share one setter that takes a pointer to the flag member,
// so opening one can close the others. callChanged() works out the transfer button again and hides
// the dial pad once the session has no call. The last conference error is kept as a number and
// turned into text on request.
SessionCallPanes::SessionCallPanes(Zelcor::Controllers::CommunicationSession* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{ }

// Whatever is not the first or second flag counts as the park pane, so a further pane needs its
// own branch here.
void SessionCallPanes::emitPaneChanged(bool SessionCallPanes::*flag)
{
    if (flag == &SessionCallPanes::m_AddParticipantsVisible)
        emit addParticipantsVisibleChanged();
    else if (flag == &SessionCallPanes::m_CallTransferVisible)
        emit callTransferVisibleChanged();
    else
        emit callParkVisibleChanged();
}

void SessionCallPanes::setPaneVisible(bool SessionCallPanes::*flag, bool visible)
{
    if (this->*flag == visible)
        return;
    // Written before the signal, so a slot that reads the getter sees the new value.
    this->*flag = visible;
    emitPaneChanged(flag);
    if (!visible)
        return;
    for (bool SessionCallPanes::*other : { &SessionCallPanes::m_AddParticipantsVisible,
             &SessionCallPanes::m_CallTransferVisible, &SessionCallPanes::m_CallParkVisible }) {
        // With transfer open, opening park signals park first and transfer second; between the two
        // signals both flags are true.
        if (other != flag && this->*other) {
            this->*other = false;
            emitPaneChanged(other);
        }
    }
}

void SessionCallPanes::closeContactList()
{
    setCallTransferVisible(false);
    setCallParkVisible(false);
    setAddParticipantsVisible(false);
}

void SessionCallPanes::setDialpadVisible(bool visible)
{
    if (visible == m_DialpadVisible)
        return;
    m_DialpadVisible = visible;
    emit dialpadVisibleChanged(visible);
}

void SessionCallPanes::callChanged()
{
    setCallTransferButtonVisibility();
    // If the session object itself is gone, the dial pad keeps its state.
    if (m_Session && !m_Session->getCall())
        setDialpadVisible(false);
}

void SessionCallPanes::setCallTransferButtonVisibility()
{
    const Zelcor::MediaEngine::CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    const int state = call ? call->getCallState() : 0;
    // The test of call comes first and also covers m_Session, which is null whenever call is.
    const bool visible = call && m_Session->getHasAssociatedFirstCall() && (state == 3 || state == 7 || state == 8);
    if (visible == m_CallTransferButtonVisible)
        return;
    m_CallTransferButtonVisible = visible;
    emit callTransferButtonVisibleChanged();
}

void SessionCallPanes::onSovraMeErrorReceived(int type)
{
    // Not compared with the old value, so the same failure twice in a row is announced twice.
    m_SovraMeError = type;
    emit sovraMeErrorChanged();
}

QString SessionCallPanes::sovraMeError() const
{
    // An invalid variant means no error so far; a plain int could not say that, because 0 is
    // already the dismiss failure.
    if (!m_SovraMeError.isValid())
        return QString();
    switch (m_SovraMeError.toInt()) {
    case 0:
        return tr("Dismiss participant failed", "ERROR");
    case 1:
        return tr("Lock conference failed", "ERROR");
    case 2:
        return tr("Unlock conference failed", "ERROR");
    case 3:
        return tr("Mute participant failed", "ERROR");
    case 4:
        return tr("Unmute participant failed", "ERROR");
    default:
        return QString();
    }
}

} // namespace Utils
