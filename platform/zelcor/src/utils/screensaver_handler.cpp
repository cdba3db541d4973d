/*
 * Turns the screensaver on after an idle period and off again on input or when an update is
 * announced. Input, a new timeout and a change of the update state all restart the same
 * single-shot timer.
 */
#include "zelcor/utils/screensaver_handler.h"

namespace Zelcor {
namespace Utils {

ScreensaverHandler::ScreensaverHandler(QObject* parent)
    : QObject(parent)
{
    m_IdleTimer.setSingleShot(true);
    m_IdleTimer.setInterval(DefaultIdleTimeoutMs);
    // While an update is announced the timeout leaves the screensaver off, and the timer rests
    // until something restarts it.
    connect(&m_IdleTimer, &QTimer::timeout, this, [this] { setActive(!m_UpdateAnnounced); });
    m_IdleTimer.start();
}

void ScreensaverHandler::setIdleTimeout(int milliseconds)
{
    m_IdleTimer.setInterval(qMax(0, milliseconds));
    m_IdleTimer.start();
}

void ScreensaverHandler::onInputEvent()
{
    setActive(false);
    m_IdleTimer.start();
}

void ScreensaverHandler::onUpdateAvailableChanged(bool available)
{
    m_UpdateAnnounced = available;
    if (available)
        setActive(false);
    m_IdleTimer.start();
}

void ScreensaverHandler::setActive(bool active)
{
    if (m_Active == active)
        return;
    m_Active = active;
    emit screensaverActiveChanged();
}

} // namespace Utils
} // namespace Zelcor
