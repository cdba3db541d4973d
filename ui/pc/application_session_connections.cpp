// Application: what a session opening connects: the web-information sign-in and the session's
// prompts (also for a sign-in-only session), the preferences, the Always-on-top action and the
// add-in interface.

#include "application.h"

#include "Providers/menu_action_provider.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/app_logging.h"
#include "Utils/login_ui_helper.h"
#include "Utils/preferences_watcher.h"
#include "libqml/components/connector_notification.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/utils/style.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/outlook_calendar.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/ostrel_login.h"

#include <QAction>

using Zelcor::ApiProvider::Controller;
using Zelcor::Sessions::SessionManagerBase;

// Connects an opened session to the parts of the program that outlive it or serve it: the web
// sign-in token, the logout prompts, the preferences watcher, the Always-on-top action and the
// add-in interface. Optional parts are tested for null and skipped. The add-in interface comes in
// stages: the controller is initialized with the session, the sign-in window is detached, and only
// on success are its requests connected to the window manager, menu, session and comms controller.
// Long-lived senders need care, since a connection left from one session would act again in the
// next.
void Application::connectOstrelLogin(SessionManagerBase& session)
{
    Zelcor::Sessions::OstrelLogin* ostrel = session.getOstrelLogin();
    if (!ostrel)
        return;
    // Done before the API controller is tested, so the sign-in gets its fonts and colors even
    // without an add-in interface.
    if (QML::Style* style = QML::Style::instance())
        ostrel->setBrandingData(style->fontFamily(), style->colorsToVariantMap());
    if (!m_ApiProviderController)
        return;
    // A token obtained before this point has already been announced, so the signal connected below
    // would not deliver it; it is handed over directly.
    if (!ostrel->getOstrelToken().isEmpty())
        m_ApiProviderController->onOstrelTokenChanged(ostrel->getOstrelToken());
    CHECKED_CONNECT(ostrel, &Zelcor::Sessions::OstrelLogin::ostrelTokenChanged, m_ApiProviderController,
        &Controller::onOstrelTokenChanged);
    // The controller learns here that the login object is gone, so that it need not go on working
    // with a token whose source no longer exists.
    CHECKED_CONNECT(ostrel, &QObject::destroyed, m_ApiProviderController, &Controller::onOstrelLoginDestroyed);
}

// Both connections are queued: the slots run from the event loop after the session's emit has
// returned, so a dialog never opens in the middle of the session's own work. They are made for
// sign-in-only sessions too.
void Application::connectSessionPrompts(SessionManagerBase& session)
{
    CHECKED_CONNECT(
        &session, &SessionManagerBase::forceLogout, this, &Application::showForcedLogoutDialog, Qt::QueuedConnection);
    CHECKED_CONNECT(&session, &SessionManagerBase::qviAuthorizationFailed, m_LoginUiHelper,
        &Utils::LoginUiHelper::onAuthorizationFailed, Qt::QueuedConnection);
}

// The same signal goes separately to each receiver the session has. The session itself is always
// connected; the room controller, comms controller and calendar may be absent. Qt drops each
// connection when its receiver is destroyed, so the watcher can outlive them all.
void Application::connectPreferencesWatcher(SessionManagerBase& session)
{
    if (!m_PreferencesWatcher)
        return;
    if (Zelcor::MyRoom::Controller* myRoom = session.myroomController())
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, myRoom,
            &Zelcor::MyRoom::Controller::preferencesChanged);
    if (Zelcor::Controllers::CommsSessionController* comms = session.commsSessionController())
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, comms,
            &Zelcor::Controllers::CommsSessionController::preferencesChanged);
    CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, &session,
        &SessionManagerBase::preferencesChanged);
    if (Zelcor::Controllers::OutlookCalendar* calendar = session.getOutlookCalendar())
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, calendar,
            &Zelcor::Controllers::OutlookCalendar::preferencesChanged);
}

// Disconnecting before connecting keeps the count at one. Without it, a third sign-in would leave
// three connections, and one click would run cbAlwaysOnTop three times.
void Application::connectAlwaysOnTopAction()
{
    if (QAction* alwaysOnTop = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionAlwaysOnTop)) {
        // The action outlives the session: one connection for every session.
        disconnect(alwaysOnTop, &QAction::triggered, this, &Application::cbAlwaysOnTop);
        CHECKED_CONNECT(alwaysOnTop, &QAction::triggered, this, &Application::cbAlwaysOnTop);
    }
}

void Application::connectApiProvider(SessionManagerBase& session)
{
    if (!m_ApiProviderController)
        return;
    // Initialize has to succeed before any request is connected, so a controller that failed to
    // start cannot send calls or chats into the session.
    const bool initialized = m_ApiProviderController->Initialize(session.contactsManager(), &session, session.config());
    // While a session is open the sign-in window must not answer showClientWindowCommand. The
    // connection is removed even if Initialize failed, and cbSessionClosed makes it again.
    if (m_LoginWindow)
        disconnect(m_ApiProviderController, nullptr, m_LoginWindow.data(), nullptr);
    if (initialized)
        connectInitializedApiProvider(session);
}

// Expects a comms controller and an API controller that are not null;
// connectInitializedApiProvider checks the first and connectApiProvider the second.
void Application::connectApiProviderToCommsSessions(Zelcor::Controllers::CommsSessionController* comms)
{
    using Zelcor::Controllers::CommsSessionController;
    CHECKED_CONNECT(m_ApiProviderController, &Controller::createCall, comms, &CommsSessionController::createCall);
    // Runs from the comms controller to the application, unlike its neighbours, so cbSessionClosed
    // removes it separately. The one-argument overload is the one that can also show the dial pad.
    CHECKED_CONNECT(comms, &CommsSessionController::callStarting, this,
        qOverload<int>(&Application::ensureCommunicationControlsAreVisible));
    CHECKED_CONNECT(m_ApiProviderController, &Controller::createChat, comms, &CommsSessionController::createChat);
    CHECKED_CONNECT(m_ApiProviderController, &Controller::activateSession, comms,
        &CommsSessionController::handleActivateSessionOfCall);
    CHECKED_CONNECT(m_ApiProviderController, &Controller::initiatingCommunication, comms,
        &CommsSessionController::setApiInitiatingCommunication);
}

// Called only after Initialize returned true, so the controller's models and signals are ready for
// use.
void Application::connectInitializedApiProvider(SessionManagerBase& session)
{
    QAbstractItemModel* addIns = m_ApiProviderController->getModel(Controller::AddInsModel);
    // Built once and kept for later sessions; if the controller has no add-ins model yet, the next
    // successful opening tries again.
    if (!m_ConnectorNotification && addIns)
        m_ConnectorNotification = new QML::ConnectorNotification(addIns, nullptr);
    // Web tab requests go from the add-in interface to the window manager, and webTabOpened brings
    // the answer back. Deleting the manager at the close removes both directions.
    if (m_CommWindowManager) {
        CHECKED_CONNECT(m_ApiProviderController, &Controller::openWebTab, m_CommWindowManager,
            &Utils::CommunicationsWindowManager::onOpenWebTab);
        CHECKED_CONNECT(m_ApiProviderController, &Controller::updateWebTab, m_CommWindowManager,
            &Utils::CommunicationsWindowManager::onUpdateWebTab);
        CHECKED_CONNECT(m_ApiProviderController, &Controller::closeWebTab, m_CommWindowManager,
            &Utils::CommunicationsWindowManager::onCloseWebTab);
        CHECKED_CONNECT(m_CommWindowManager, &Utils::CommunicationsWindowManager::webTabOpened, m_ApiProviderController,
            &Controller::onWebTabOpened);
    }
    CHECKED_CONNECT(m_ApiProviderController, &Controller::callVoicemail, m_CommWindowManager,
        &Utils::CommunicationsWindowManager::checkVoiceMails);
    // Takes the place of the sign-in window's connection: with a session open, the same command
    // triggers the menu's open action.
    CHECKED_CONNECT(m_ApiProviderController, &Controller::showClientWindowCommand,
        m_MenuActionProvider->getAction(Providers::MenuActionId::ActionOpenApplication), &QAction::trigger);
    CHECKED_CONNECT(
        m_ApiProviderController, &Controller::communicationAttempt, this, &Application::showAndActivateWindow);
    if (Zelcor::Controllers::CommsSessionController* comms = session.commsSessionController())
        connectApiProviderToCommsSessions(comms);
    // The controller outlives the session, so cbSessionClosed disconnects this one too; otherwise
    // one request would create two room sessions after the same session signed in again.
    CHECKED_CONNECT(
        m_ApiProviderController, &Controller::createMyRoomSession, &session, &SessionManagerBase::createMyRoomSession);
    CHECKED_CONNECT(m_ApiProviderController, &Controller::requestGuestJoinLink, m_MainWindow.data(),
        &QML::MainWindow::getInvitation);
    // Returns the answer to requestGuestJoinLink. Here the session is the sender, so
    // cbSessionClosed has to disconnect it by name, apart from the controller's own requests.
    CHECKED_CONNECT(&session, &SessionManagerBase::guestJoinLinkReceived, m_ApiProviderController,
        &Controller::guestJoinLinkReceived);
}
