// MainWindow: the application's actions menu, opened from the header's menu button.

#include "Providers/menu_action_provider.h"
#include "Utils/app_logging.h"
#include "libqml/components/main_window.h"

#include <QMenu>

namespace QML {

void MainWindow::showActionsMenu(int x, int y)
{
    ASSERT_RETURN(m_MenuActionProvider);
    // The menu goes when it closes.
    openMenu(m_MenuActionProvider->getActionsMenu(), QPoint(x, y), true, nullptr);
}

} // namespace QML
