// MainWindow: the team telephony (busy-lamp) window (kept by BlfWindowHolder).

#include "libqml/components/main_window.h"

#include "libqml/components/MainWindow/blf_window_holder.h"

namespace QML {

BlfWindow* MainWindow::blfWindow() const
{
    return m_BlfWindowHolder->window();
}

void MainWindow::createBlfWindow(bool blfAvailable)
{
    m_BlfWindowHolder->create(blfAvailable);
}

void MainWindow::showBlfWindow()
{
    m_BlfWindowHolder->show();
}

} // namespace QML
