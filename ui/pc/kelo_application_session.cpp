// KELOApplication: the session's windows, the default call action and the boxes shown while a
// session is open. Sign-out and quit are in kelo_application_sign_out.cpp.

#include "kelo_application.h"

#include "Dialogs/message_window.h"
#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "libqml/components/presence_request_dialog.h"
#include "notificationmanager.h"
#include "tray.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/helper.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/login_handler.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/sessions/sip/utils/mwi_holder.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>
#include <QPushButton>

namespace {

using Zelcor::Sessions::SessionManagerBase;

// A missing session, a missing configuration and an unset value all read as false, so callers need
// no checks of their own.
bool configurationFlag(const SessionManagerBase* session, int id)
{
    const Zelcor::Configuration::Config* config = session ? session->config() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

Utils::CommunicationsWindowManager* KELOApplication::createCommunicationsWindowManager()
{
    // The manager is built on the session's contacts, so without a session there is none, and the
    // caller gets null.
    ASSERT_RETURN_VALUE(m_CurrentSession, nullptr);
    auto* manager = new Utils::CommunicationsWindowManager(
        m_NotificationManager, m_CurrentSession->contactsManager(), m_PreferencesWatcher);
    CHECKED_CONNECT(manager, &Utils::CommunicationsWindowManager::openPreferences, this,
        qOverload<int, int, int>(&Application::openPreferences));
    return manager;
}

bool KELOApplication::initializeCommunicationsWindowManager()
{
    // The notification manager lives longer than a session, so it is given the current providers
    // here. Without a factory the helper is set to null, so that one from an earlier session does
    // not stay behind.
    if (m_NotificationManager) {
        m_NotificationManager->setProvidersFactory(m_ProvidersFactory);
        m_NotificationManager->setCommunicationSessionUiHelper(
            m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr);
    }
    // Over the limit of open communications, the controller closes a session that holds only a chat.
    Zelcor::Actions::CommsSessionWatcherEnabler* watcher
        = m_ProvidersFactory ? m_ProvidersFactory->getCommsSessionWatcherEnabler() : nullptr;
    Zelcor::Controllers::CommsSessionController* controller
        = m_CurrentSession ? m_CurrentSession->commsSessionController() : nullptr;
    // Either side may be missing. That is logged in the manner of a failed connect and does not
    // stop the set-up: the limit is then simply not enforced through this connection.
    if (watcher && controller)
        CHECKED_CONNECT(watcher, &Zelcor::Actions::CommsSessionWatcherEnabler::commsSessionsLimitExceeded, controller,
            &Zelcor::Controllers::CommsSessionController::closeLastSessionWithChatOnly);
    else
        Utils::Logging::logConnectFailure(__FILE__, __LINE__, __PRETTY_FUNCTION__,
            "QObject::connect( (commsSessionWatcherEnabler), (commsSessionsLimitExceeded), "
            "(m_CurrentSession->commsSessionController()), (closeLastSessionWithChatOnly) )",
            true);
    // This alone decides the result: false without a window manager, otherwise whatever its own
    // initialization reports.
    return m_CommWindowManager && m_CommWindowManager->Initialize(m_CurrentSession.data(), m_ProvidersFactory);
}

void KELOApplication::createSessionWindows()
{
    // Deleted at once and not with deleteLater, so the old windows and their signal connections
    // are gone before new ones are made. Deleting a null pointer does nothing, which covers the
    // first session and a sign-in window that is already closed.
    delete m_LoginWindow.data();
    // A session opened again without closing gets its windows anew, never a second set.
    delete m_MainWindow.data();
    delete m_PresenceRequestDialog.data();
    createAndShowMainWindow();
    const auto contacts = m_CurrentSession ? m_CurrentSession->contactsManager()
                                           : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    // Without contacts the model is null and the dialog is still created.
    QAbstractItemModel* requests
        = contacts ? contacts->getModel(Zelcor::Contacts::Contacts::PresenceRequestsModel) : nullptr;
    m_PresenceRequestDialog = new QML::PresenceRequestDialog(m_CurrentSession.data(), requests, isAlwaysOnTop());
    reportCommunicationFeatures();
}

void KELOApplication::reportCommunicationFeatures()
{
    const Zelcor::Configuration::Config* config = getConfig();
    if (!config)
        return;
    const Zelcor::Actions::Helper actions(config);
    // The number reported is the action's place in the list, counted whether or not the action is
    // available: with only chat and video calls offered, 1 and 3 are reported. Inserting or
    // reordering entries would change the meaning of the numbers, so a new one belongs at the end.
    int feature = 1;
    for (int id : { Zelcor::Actions::Action::Chat, Zelcor::Actions::Action::Call, Zelcor::Actions::Action::VideoCall,
             Zelcor::Actions::Action::QviCall }) {
        if (actions.isActionAvailable(id))
            Zelcor::Utils::GoogleAnalyticsHelper::getInstance().communicationFeatureFound(feature);
        ++feature;
    }
}

void KELOApplication::createAndShowMainWindow()
{
    // The window's wiring below reads the session's parts without testing the session again. The
    // optional parts, such as the room controller or the message indicator, are tested one by one.
    ASSERT_RETURN(m_CurrentSession);
    SessionManagerBase* session = m_CurrentSession.data();
    m_MainWindow = new QML::MainWindow(m_Client, m_ProvidersFactory, m_MenuActionProvider, m_CommWindowManager,
        m_SettingsModel, isAlwaysOnTop(), nullptr);
    QML::MainWindow* window = m_MainWindow.data();

    if (m_ShortcutDialController)
        CHECKED_CONNECT(m_ShortcutDialController, &Zelcor::Services::ShortcutDialController::callToAddress, window,
            &QML::MainWindow::onShortcutCallTriggered);
    // Both functions are overloaded, so the overloads are named. The three enum values arrive at
    // openPreferences as plain integers.
    CHECKED_CONNECT(window,
        qOverload<Utils::Settings::SettingsPageType::Value, Utils::Settings::SettingsSectionType::Value,
            Utils::Settings::SettingsItemTextId::Value>(&QML::MainWindow::openSettingsPage),
        this, qOverload<int, int, int>(&Application::openPreferences));
    CHECKED_CONNECT(window, &QML::MainWindow::keloLinkClicked, this, &Application::cbKeloLinkClicked);
    if (m_PreferencesWatcher)
        CHECKED_CONNECT(m_PreferencesWatcher, &Preferences::Watcher::preferencesChanged, window,
            &QML::MainWindow::preferencesChanged);
    // The window only re-sorts on the contacts' signal: asking the contacts again would signal again.
    if (const auto contacts = session->contactsManager())
        CHECKED_CONNECT(contacts.data(), &Zelcor::Contacts::Contacts::furiganaSelectedChanged, window,
            &QML::MainWindow::onFuriganaSelectedChanged);
    CHECKED_CONNECT(this, &Application::customOstrelUrlClicked, window, &QML::MainWindow::customOstrelUrlClicked);

    // This connection covers lamps that become available from now on; the check at the end of the
    // function covers those that already were. With only one of the two, the lamp window would be
    // missing in the other case.
    Zelcor::Sessions::Sip::Utils::BlfHolder* blf = session->getBlf();
    if (blf && blf->enabled())
        CHECKED_CONNECT(blf, &Zelcor::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, window,
            &QML::MainWindow::createBlfWindow);
    if (Zelcor::MyRoom::Controller* myRoom = session->myroomController()) {
        CHECKED_CONNECT(window, &QML::MainWindow::startMyRoom, myRoom, &Zelcor::MyRoom::Controller::startMyRoom);
        // Connected before isReady is asked. A room that became ready earlier will not signal that
        // again, so the window is told directly.
        CHECKED_CONNECT(myRoom, &Zelcor::MyRoom::Controller::myRoomReady, window, &QML::MainWindow::myRoomReady);
        if (myRoom->isReady())
            window->myRoomReady();
    }
    if (Zelcor::Sessions::Sip::Utils::MwiHolder* mwi = session->getMwiHolder())
        CHECKED_CONNECT(mwi, &Zelcor::Sessions::Sip::Utils::MwiHolder::messages, window, &QML::MainWindow::onMessages);
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionClosed, window, &QML::MainWindow::cbSessionClosed);
    // The client and the application both outlast the main window, so this connection is made for
    // the first session only. One more for each sign-in would run the slot several times for a
    // single request.
    if (!m_ConfigureUpdateConnected) {
        m_ConfigureUpdateConnected = true;
        CHECKED_CONNECT(
            m_Client, &Zelcor::Client::showConfigureUpdateDialog, this, &KELOApplication::showConfigureUpdateDialog);
    }

    window->activate();
    if (configurationFlag(session, Zelcor::Configuration::Ids::StartMinimised))
        window->showMinimized();
    else
        window->show();
    // Busy lamps that became available before the window existed: it is placed beside the window.
    if (blf && blf->isControllerAvailable())
        window->createBlfWindow(true);
}

void KELOApplication::setupDefaultCallAction(SessionManagerBase& session)
{
    // The steps below follow one pattern: the signal reports later changes only, so each receiver
    // is also given the current choice directly. Leaving that out would keep a receiver on its own
    // default until the user next changes the setting.
    if (!m_MainWindow)
        return;
    ASSERT_RETURN(m_DefaultCallProvider);
    CHECKED_CONNECT(m_DefaultCallProvider, &Providers::DefaultCallActionProvider::defaultCallActionChanged,
        m_MainWindow.data(), &QML::MainWindow::setDefaultCallAction);
    const int choice = m_DefaultCallProvider->getSelectedAction();
    m_MainWindow->setDefaultCallAction(choice);

    Zelcor::Controllers::LyncController* lync = session.getLyncController();
    // The Lync side follows the choice only when the configuration asks for it and the session has
    // such a controller. The link handler below follows it regardless of that flag.
    if (configurationFlag(&session, Zelcor::Configuration::Ids::LyncDefaultCallAction) && lync) {
        lync->SetCallActionType(choice);
        CHECKED_CONNECT(m_DefaultCallProvider, &Providers::DefaultCallActionProvider::defaultCallActionChanged, lync,
            &Zelcor::Controllers::LyncController::SetCallActionType);
        CHECKED_CONNECT(lync, &Zelcor::Controllers::LyncController::aboutToCreateCall, m_MainWindow.data(),
            &QML::MainWindow::handleAboutToMakeLyncCall);
    }
    if (Zelcor::Communications::TelAndCalltoUriSchemeHandler* links = session.getTelAndCalltoUriSchemeHandler()) {
        links->setCallActionType(choice);
        CHECKED_CONNECT(m_DefaultCallProvider, &Providers::DefaultCallActionProvider::defaultCallActionChanged, links,
            &Zelcor::Communications::TelAndCalltoUriSchemeHandler::onDefaultCallActionChanged);
    }
    // Both the tray icon and the provider's menu are optional; without either, the choice is just
    // not offered in the tray.
    if (m_Tray) {
        if (QMenu* menu = m_DefaultCallProvider->getMenu())
            m_Tray->addSubMenu(menu);
    }
}

void KELOApplication::showConfigureUpdateDialog()
{
    // A repeated request brings the open box forward and does not stack a second one.
    if (m_ConfigureUpdateDialog) {
        m_ConfigureUpdateDialog->showAndActivate();
        return;
    }
    // Opened without standard buttons, because the two below carry their own texts. The call
    // returns while the box is still open, which is why the buttons and connections can be added
    // afterwards.
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(tr("Configuration Update"),
        tr("Configuration update is available. Please sign in again to apply changes"), true,
        QDialogButtonBox::NoButton, false, false);
    m_ConfigureUpdateDialog = box;
    // A closed box is deleted later; until then a new request must not count on it.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::closed, this, [this] { m_ConfigureUpdateDialog = nullptr; });
    box->addButton(tr("Ignore"), QDialogButtonBox::RejectRole, false);
    QPushButton* signOut = box->addButton(tr("Sign Out"), QDialogButtonBox::AcceptRole, true);
    CHECKED_CONNECT(signOut, &QPushButton::clicked, this, [this] {
        // The flag is set before startLogout, which brings up the sign-in window, so the handler
        // already knows of the reconfiguration by then. Without a client the flag is skipped and
        // the sign-out still goes ahead.
        if (Zelcor::LoginHandler* loginHandler = m_Client ? m_Client->getLoginHandler() : nullptr)
            loginHandler->setReconfigure(true);
        startLogout(false);
    });
}

void KELOApplication::showLyncNoNumberError(const QString& contact)
{
    // The contact goes in through a single arg() call, so a contact text that itself contains "%1"
    // is shown as it is and not filled in again.
    Dialogs::MessageWindow::showMessage(
        //: ERROR TITLE for no PSTN number for contact, %1 is application name.
        tr("%1 Error").arg(QCoreApplication::applicationName()), tr("No PSTN number for %1").arg(contact),
        isAlwaysOnTop(), QDialogButtonBox::Ok);
}
