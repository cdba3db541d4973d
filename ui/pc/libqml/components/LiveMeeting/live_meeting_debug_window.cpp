/*
 * Loads the window's QML document and ties the window to one meeting object. The session has to be
 * set before setCloseOnSessionDestroyed, because that connection is made to the object stored at
 * that moment.
 */
#include "libqml/components/LiveMeeting/live_meeting_debug_window.h"

#include "Utils/app_logging.h"

namespace QML {

LiveMeetingDebugWindow::LiveMeetingDebugWindow(QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(QStringLiteral("Live Meeting Debug Window"));
    if (!loadQML(QStringLiteral("qrc:/windows/LiveMeeting/LiveMeetingDebugWindow.qml"), false))
        LOG_ERROR << "Live meeting debug window did not load";
}

void LiveMeetingDebugWindow::setLiveMeetingSession(QObject* session)
{
    // Setting the same session again stays silent, so bindings on lmSession are not evaluated for
    // nothing.
    if (session == m_LiveMeetingSession)
        return;
    m_LiveMeetingSession = session;
    emit liveMeetingSessionChanged(session);
}

void LiveMeetingDebugWindow::setCloseOnSessionDestroyed()
{
    ASSERT_RETURN(m_LiveMeetingSession);
    UNIQUE_CONNECT(m_LiveMeetingSession.data(), &QObject::destroyed, this, &QWindow::close);
}

QSize LiveMeetingDebugWindow::minimumWindowSize()
{
    return QSize(550, 550);
}

} // namespace QML
