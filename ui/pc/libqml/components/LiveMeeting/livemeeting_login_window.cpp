/*
 * Backs the guest sign-in window with the properties its QML document shows and carries the
 * guest's name to the meeting. When the session emits guestNameNeeded, the participant is
 * connected to guestNameChanged and the document is asked for a name; setGuestName then stores the
 * answer and reaches the participant through that connection.
 */
#include "libqml/components/LiveMeeting/livemeeting_login_window.h"

#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/app_logging.h"
#include "application.h"
#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>

namespace QML {

using Zelcor::Sessions::LiveMeetingParticipant;
using Zelcor::Sessions::LiveMeetingSession;

LiveMeetingLoginWindow::LiveMeetingLoginWindow(QWindow* parent)
    : Window(false, true, parent)
{
    setWindowTitle(QCoreApplication::applicationName());
    Utils::TextFieldActionsHandler* textFieldActions = setTextFieldActionsHandler(nullptr);
    auto* application = Application::current();
    const Utils::MenuBarLayout layout(Utils::MenuBar::WindowContext::ELMLoginWindow, Utils::MenuBar::Context::EInvalid);
    m_MenuBarHandler = new Utils::MenuBarHandler(
        layout, application ? application->getMenuActionProvider() : nullptr, textFieldActions, this);
    m_MenuBarHandler->createActions();
    // Set before the document loads, so that a binding to menuBarHandler resolves on its first
    // evaluation.
    setContextProperty(QStringLiteral("menuBarHandler"), m_MenuBarHandler);

    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    m_GuestName = settings.value(Zelcor::Setting::Keys::LiveMeetingGuestName, QString()).toString();

    if (!loadQML(QStringLiteral("qrc:/windows/LiveMeeting/LiveMeetingLoginWindow.qml"), false))
        LOG_ERROR << "Live meeting sign-in window did not load";
}

LiveMeetingLoginWindow::~LiveMeetingLoginWindow() = default;

void LiveMeetingLoginWindow::setLiveMeetingSession(QObject* session)
{
    if (session == m_LiveMeetingSession)
        return;
    // Otherwise a guestNameNeeded of the former meeting would still raise the prompt in this
    // window.
    if (m_LiveMeetingSession)
        disconnect(m_LiveMeetingSession.data(), nullptr, this, nullptr);
    m_LiveMeetingSession = session;
    emit liveMeetingSessionChanged(session);
    // Null or an object of another type is still stored and announced; it just cannot ask for a
    // name.
    if (auto* meeting = qobject_cast<LiveMeetingSession*>(session))
        CHECKED_CONNECT(meeting, &LiveMeetingSession::guestNameNeeded, this, &LiveMeetingLoginWindow::guestNameNeeded);
}

void LiveMeetingLoginWindow::guestNameNeeded(LiveMeetingParticipant* participant)
{
    if (!participant || participant->getType() != LiveMeetingParticipant::Guest)
        return;
    // Connected before the prompt, since a name given directly in response to askForGuestName
    // would otherwise miss the participant. A participant that asks twice still gets one setName
    // for each change.
    UNIQUE_CONNECT(this, &LiveMeetingLoginWindow::guestNameChanged, participant, &LiveMeetingParticipant::setName);
    emit askForGuestName();
}

void LiveMeetingLoginWindow::setGuestName(const QString& name)
{
    // Not compared with the old name: a guest who confirms the name loaded from the settings must
    // still have it sent to the waiting participant.
    m_GuestName = name;
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    settings.setValue(Zelcor::Setting::Keys::LiveMeetingGuestName, name);
    emit guestNameChanged(name);
}

void LiveMeetingLoginWindow::setCloseCode(int closeCode)
{
    if (closeCode == m_CloseCode)
        return;
    m_CloseCode = closeCode;
    emit closeCodeChanged(closeCode);
}

void LiveMeetingLoginWindow::setConnectingAnimationVisibility(bool visible)
{
    if (visible == m_ConnectingAnimationVisibility)
        return;
    m_ConnectingAnimationVisibility = visible;
    emit connectingAnimationVisibilityChanged();
}

bool LiveMeetingLoginWindow::canClose()
{
    // Sent when closing is requested, so the window still exists while receivers handle it.
    emit windowClosed();
    return true;
}

QSize LiveMeetingLoginWindow::minimumWindowSize()
{
    return QSize(492, 380);
}

} // namespace QML
