/*
 * Runs a single-shot timer whose timeout pushes a blank override cursor, which mouse input or
 * suspension pops again. Qt keeps override cursors on a stack, so m_Hidden records whether the
 * blank one is there and keeps pushes and pops in pairs.
 */
#include "Utils/ConferenceRoom/idle_cursor_hider.h"

#include "Utils/app_logging.h"

#include <QCursor>
#include <QGuiApplication>

namespace Utils {

IdleCursorHider::IdleCursorHider(QObject* parent)
    : QObject(parent)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(IdleTimeoutMs);
    CHECKED_CONNECT(&m_Timer, &QTimer::timeout, this, &IdleCursorHider::hideCursor);
    m_Timer.start();
}

void IdleCursorHider::keyPressed()
{
    if (!m_Suspended)
        m_Timer.start();
}

void IdleCursorHider::mouseInput()
{
    if (m_Hidden)
        restoreCursor();
    if (!m_Suspended)
        m_Timer.start();
}

void IdleCursorHider::hideCursor()
{
    // A cursor someone else overrides (a busy cursor) is left alone.
    if (m_Suspended || m_Hidden || QGuiApplication::overrideCursor())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    m_Hidden = true;
}

void IdleCursorHider::restoreCursor()
{
    if (!m_Hidden)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_Hidden = false;
}

void IdleCursorHider::setSuspended(bool suspended)
{
    m_Suspended = suspended;
    // Suspending shows a hidden cursor at once rather than at the next mouse input; resuming
    // begins a full new stretch of IdleTimeoutMs.
    if (suspended) {
        m_Timer.stop();
        restoreCursor();
    } else {
        m_Timer.start();
    }
}

} // namespace Utils
