/*
 * Combines two facts about a session into one flag: whether the chosen kind of sub-session is
 * connected, and whether the session itself is reconnecting. The constructor reads the starting
 * state and subscribes to the session's signals; after that each callback updates one of the two
 * fields and leaves it to announceChange to emit sessionEnabled. The connect overloads hand over
 * the present value first and then subscribe the target, because the signal reports changes only.
 */
#include "Utils/Menu/Model/session_state_watcher_enabler.h"

#include "Utils/Menu/Model/aggregation_enabler.h"
#include "zelcor/sessions/qvi_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QAction>
#include <QPointer>

namespace Utils {

using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Sessions::SubSession;

namespace {

// Whether the sub-session decides the flag, and if so, whether it is up.
bool decides(const SubSession* subSession, bool evenWhenSwitchedOff, bool& up)
{
    // Returning false leaves up untouched, so the constructor's default of true stands for a
    // sub-session that is absent or skipped.
    if (!subSession || (!evenWhenSwitchedOff && !subSession->isEnabled()))
        return false;
    up = subSession->getState() == SubSession::Connected;
    return true;
}

} // namespace

SessionStateWatcherEnabler::SessionStateWatcherEnabler(SessionManagerBase* session, Type type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
{
    bool up = true;
    if (session) {
        CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::subSessionStateChanged, this,
            &SessionStateWatcherEnabler::cbSubSessionStateChanged);
        CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::reconnectionStateChanged, this,
            &SessionStateWatcherEnabler::cbReconnectionStateChanged);
        // The web-services sub-session is followed even while switched off.
        (type == EXmppSession && decides(session->getXmppSession(), false, up))
            || (type == ESipSession && decides(session->getSipSession(), false, up))
            || (type == EQviSession && decides(session->getQviSession(), true, up));
    }
    m_Up = up;
    // Without a session this stays true and no signal is connected that could clear it, so
    // isEnabled is false even though m_Up is true.
    m_Reconnecting = !(session && session->getState() == SessionManagerBase::Connected);
    if (session && m_Reconnecting) {
        // Made while the session still signs in: no reconnection will be announced, so the
        // session's arrival in the connected state is what turns the flag off.
        QPointer<SessionManagerBase> watched = session;
        CHECKED_CONNECT(
            session, &SessionManagerBase::stateChanged, this, [this, watched](SessionManagerBase::State state) {
                if (state == SessionManagerBase::Connected && watched)
                    cbReconnectionStateChanged(watched, watched->isReconnecting());
            });
    }
}

void SessionStateWatcherEnabler::connect(AggregationEnabler* enabler)
{
    if (!enabler)
        return;
    enabler->setEnabledBySender(isEnabled(), this);
    CHECKED_CONNECT(this, &SessionStateWatcherEnabler::sessionEnabled, enabler, &AggregationEnabler::setEnabled);
}

void SessionStateWatcherEnabler::connect(QAction* action)
{
    if (!action)
        return;
    action->setVisible(isEnabled());
    CHECKED_CONNECT(this, &SessionStateWatcherEnabler::sessionEnabled, action, &QAction::setVisible);
}

void SessionStateWatcherEnabler::cbSubSessionStateChanged(
    SessionManagerBase*, const SubSession* subSession, SubSession::State state)
{
    // The signal covers sub-sessions of each kind; one of another kind must not overwrite m_Up.
    if (!subSession || subSession->subSessionKind() != int(m_Type))
        return;
    // The old value has to be read before the field changes. Example: the sub-session connects
    // while m_Reconnecting is true; m_Up turns true, isEnabled is false before and after, and
    // nothing is emitted.
    const bool wasEnabled = isEnabled();
    m_Up = state == SubSession::Connected;
    announceChange(wasEnabled);
}

void SessionStateWatcherEnabler::cbReconnectionStateChanged(SessionManagerBase*, bool reconnecting)
{
    const bool wasEnabled = isEnabled();
    m_Reconnecting = reconnecting;
    announceChange(wasEnabled);
}

void SessionStateWatcherEnabler::announceChange(bool wasEnabled)
{
    if (isEnabled() != wasEnabled)
        emit sessionEnabled(isEnabled());
}

} // namespace Utils
