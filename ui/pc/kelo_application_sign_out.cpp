// KELOApplication: sign-out and quit, with the question asked while communications are active.

#include "kelo_application.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "tray.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QPushButton>

using Zelcor::Sessions::SessionManagerBase;

// The answer goes one way only: leave at once through startLogout, or hand the same isQuitting
// flag to the question, whose accept button calls startLogout later. The flag has to be worked out
// here, because sender() says nothing useful once this slot has returned.
void KELOApplication::startingLogout()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    QAction* quit = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit);
    // sender() is the object whose signal is running this slot. A plain call has no sender and a
    // missing Quit action fails the first test, so both count as a sign-out.
    const bool isQuitting = quit && sender() == quit;
    const SessionManagerBase* session = m_Client ? m_Client->currentSession() : nullptr;
    // A session the server ended has nothing left to lose on sign-out; quitting may still stop calls.
    const bool mayAsk = isQuitting || !session || !session->isForcedLogoutOrSessionExpired();
    // When no question may be asked, the short circuit leaves the communications unexamined.
    if (!mayAsk || canLogoutWithoutConfirmation())
        startLogout(isQuitting);
    else
        showActiveCommsDialog(isQuitting);
}

// One session that wants confirmation is enough for false. An empty list, or no window manager at
// all, gives true.
bool KELOApplication::canLogoutWithoutConfirmation() const
{
    if (!m_CommWindowManager)
        return true;
    const QList<Utils::CommunicationSessionUiData*> datas = m_CommWindowManager->getCommsUiDatas();
    for (const Utils::CommunicationSessionUiData* data : datas) {
        if (!data->canCloseWithoutConfirmation())
            return false;
    }
    return true;
}

void KELOApplication::showActiveCommsDialog(bool isQuitting)
{
    LOG_INFO << "Showing dialog about active comms sessions on logout" << (isQuitting ? " when quitting" : "");
    const QString title = isQuitting ? tr("Exit") : tr("Sign Out");
    const QString text = isQuitting
        ? tr("Are you sure you want to exit? All active communications will stop on this device.")
        : tr("Are you sure you want to sign out? All active communications will stop on this device.");
    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessage(title, text, true, QDialogButtonBox::NoButton, false, false);
    // This button has no handler here: choosing it starts no logout, so the session and its calls
    // go on.
    box->addButton(tr("Close"), QDialogButtonBox::RejectRole, false);
    QPushButton* accept = box->addButton(title, QDialogButtonBox::AcceptRole, true);
    // The click comes after this method has returned, so the flag is captured by value.
    CHECKED_CONNECT(accept, &QPushButton::clicked, this, [this, isQuitting] { startLogout(isQuitting); });
}

void KELOApplication::startLogout(bool isQuitting)
{
    LOG_INFO << "Starting logout. quitting: " << (isQuitting ? "yes" : "no");
    if (m_Tray)
        m_Tray->clearSubMenus();
    delete m_MainWindow.data();

    Zelcor::LoginHandler* loginHandler = m_Client ? m_Client->getLoginHandler() : nullptr;
    if (loginHandler)
        loginHandler->resetUiData();
    // Read before the creation below. Afterwards the pointer no longer tells whether the window
    // was there already, which is what onActionQuit is given.
    const bool hadSignInWindow = !m_LoginWindow.isNull();
    if (!m_LoginWindow)
        m_LoginWindow = createLoginWindow();

    if (isQuitting) {
        if (loginHandler)
            loginHandler->onActionQuit(hadSignInWindow);
        emit quitting();
    } else {
        if (m_LoginWindow)
            m_LoginWindow->cbActionSignout();
        emit loggingOut();
    }

    // Both paths end here, after their signal, so directly connected receivers still run before
    // the controller is uninitialized.
    if (m_ApiProviderController) {
        LOG_INFO << "Uninitializing API provider controller";
        m_ApiProviderController->Uninitialize();
    }
}

// Goes past startingLogout, so nothing is asked even while calls are active.
void KELOApplication::forceQuit()
{
    LOG_INFO << "Force quitting the application";
    // The quit path of startLogout ends the program through the core client. Triggering the Quit
    // action as well would run its handler and so tear everything down a second time.
    startLogout(true);
}
