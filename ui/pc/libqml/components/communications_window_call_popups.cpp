// CommunicationsWindow: the popups of a call's controls come from the main window's menu handler,
// shown in this window.

#include "libqml/components/communications_window.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "application.h"
#include "libqml/components/main_window.h"
#include "zelcor/controllers/communication_session.h"

namespace QML {

namespace {

// Looks the window up afresh on each call instead of keeping a pointer. The result is null when no
// application object exists, so callers have to test it.
MainWindow* mainWindow()
{
    const Application* application = Application::current();
    return application ? application->getMainWindow().data() : nullptr;
}

} // namespace

QObject* CommunicationsWindow::callMenuHandler() const
{
    MainWindow* window = mainWindow();
    return window ? window->getMenuHandler() : nullptr;
}

void CommunicationsWindow::showCallMoreMenu(QObject* session)
{
    // Without a main window the request is dropped silently. A session object of another type
    // becomes null in the cast, and that null is passed on.
    if (MainWindow* window = mainWindow())
        window->showCallMoreMenu(qobject_cast<Zelcor::Controllers::CommunicationSession*>(session), this);
}

void CommunicationsWindow::showCallTransferMenu(QObject* session)
{
    // Follows the same rules as showCallMoreMenu for an absent window or a foreign object.
    if (MainWindow* window = mainWindow())
        window->showCallTransferMenu(qobject_cast<Zelcor::Controllers::CommunicationSession*>(session), this);
}

} // namespace QML
