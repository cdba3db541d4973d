#include "libqml/components/sessiondebugwindow.h"

namespace QML {

SessionDebugWindow::SessionDebugWindow(QWindow* parent)
    : Window(false, true, parent)
{ }

} // namespace QML
