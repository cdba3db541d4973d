/*
 * Passes fixed options to Window and sets the shared title.
 */
#include "libqml/components/call_debug_window_base.h"

namespace QML {

CallDebugWindowBase::CallDebugWindowBase(QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(QStringLiteral("Call Debug Info"));
}

} // namespace QML
