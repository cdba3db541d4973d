// Application: the boxes of a failed sign-in, a forced sign-out, lost key storage and a window
// that cannot render.

#include "application.h"
#include "application_error_texts.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/app_logging.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/setting/settings.h"

#include <QAction>

using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Setting::SettingKey;

void Application::cbSessionError(
    SessionManagerBase* session, SessionManagerBase::State state, SessionManagerBase::Error error)
{
    if (m_CurrentSession && session != m_CurrentSession)
        return;
    if (Zelcor::Setting::Settings::isConferenceRoomVariant())
        return;
    LOG_ERROR << "state: " << SessionManagerBase::enumToString(state)
              << "error: " << SessionManagerBase::enumToString(error);

    Zelcor::LoginHandler* loginHandler = m_Client ? m_Client->getLoginHandler() : nullptr;
    if (error == SessionManagerBase::AuthenticationError || error == SessionManagerBase::ExpiredUser) {
        // The stored password failed: it is neither kept nor used for automatic sign-in.
        if (loginHandler)
            loginHandler->setPassword(QString());
        Zelcor::Setting::Settings settings(SettingKey::Application);
        settings.setValue(Zelcor::Setting::Keys::AutoLogin, false);
        settings.setValue(Zelcor::Setting::Keys::RememberPassword, false);
    }
    const ApplicationErrorTexts::Box texts
        = ApplicationErrorTexts::sessionError(error, loginHandler && loginHandler->usePIVLogin());

    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessage(texts.title, texts.text, isAlwaysOnTop(), QDialogButtonBox::Ok);
    // The box goes with the next step of the sign-in.
    CHECKED_CONNECT(m_Client, &Zelcor::Client::sessionStateChange, box, &Dialogs::MessageWindow::closeMessage);
}

void Application::showForcedLogoutDialog(bool isFromHalvane)
{
    const QString text = isFromHalvane ? tr("You have been signed out due to signing in from another %1 client.")
                                             .arg(QCoreApplication::applicationName())
                                       //: DO NOT TRANSLATE
                                       : tr("expiredUserError");
    // Not registered: the sign-out that follows must not close it.
    Dialogs::MessageWindow::showMessageDelayed(
        tr("Forced Logout"), text, isAlwaysOnTop(), 0, QDialogButtonBox::Ok, false, false);
}

void Application::onKeyGenerationError(Zelcor::Utils::KeyStorage::KeyType keyType)
{
    // Looked up by number: the table answers for the kinds it knows and nothing else.
    const QString text = ApplicationErrorTexts::keyStorageLoss(keyType);
    if (text.isEmpty()) {
        LOG_WARNING << "No box for lost key storage of kind " << int(keyType);
        return;
    }
    Dialogs::MessageWindow::showMessage(
        QCoreApplication::applicationName(), text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

void Application::handleSceneGraphError()
{
    const bool signedIn = !m_CurrentSession.isNull();
    const QString text = signedIn
        ? tr("The client was unable to display any content. The client will logout. Please sign in again and if the "
             "problem persists contact your system administrator.")
        : tr("The client was unable to display any content. The client will exit. Restart the client and if the "
             "problem persists contact your system administrator.");
    const int result = Dialogs::MessageWindow::execMessage(
        tr("Unable to Show Content"), text, isAlwaysOnTop(), QDialogButtonBox::Ok);
    if (!result)
        return;
    const Providers::MenuActionId next
        = signedIn ? Providers::MenuActionId::ActionSignOut : Providers::MenuActionId::ActionQuit;
    if (QAction* action = m_MenuActionProvider->getAction(next))
        action->trigger();
}
