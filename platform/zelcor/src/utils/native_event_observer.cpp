/*
 * Remembers whether the desktop is visible and signals changes only; setting the same value again
 * emits nothing.
 */
#include "zelcor/utils/native_event_observer.h"

namespace Zelcor {
namespace Utils {

NativeEventObserver::NativeEventObserver(QObject* parent)
    : QObject(parent)
{ }

void NativeEventObserver::setDesktopVisible(bool visible)
{
    if (visible == m_DesktopVisible)
        return;
    m_DesktopVisible = visible;
    emit desktopVisibleChanged(visible);
}

} // namespace Utils
} // namespace Zelcor
