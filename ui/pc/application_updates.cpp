// Application: the update flow. The prompts are made in initialize, wired to the core client in
// createClient (Utils/VersionUpdate/version_update_wiring.h), closed when a session closes and
// deleted at teardown; what an offer and an accepted update do is here.

#include "application.h"

#include "Utils/VersionUpdate/updater_arguments.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/VersionUpdate/version_update_wiring.h"
#include "zelcor/client.h"
#include "zelcor/setting/settings.h"
#include "zelcor/version_update_control/version_update_handler.h"

void Application::connectVersionUpdates()
{
    Utils::connectVersionUpdates(m_Client, m_UpdateRequestDialogHelper.data(), this);
}

void Application::newVersionFound(
    bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url)
{
    if (m_UpdateRequestDialogHelper
        && !m_UpdateRequestDialogHelper->offerNewVersion(
            isAlreadyDownloaded, mandatory, isAutomaticUpdate, triggeredByMenu, url, isAlwaysOnTop()))
        forceQuit();
}

void Application::onAutomaticUpdateAccepted()
{
    Utils::UpdaterArguments::formatArgumentsForUpdater(m_CurrentSession.data(), m_Client, m_DalvioUrl);
    emit updateTriggered();
}

bool Application::checkForUpdate()
{
    Zelcor::Sessions::SessionManagerBase* session = m_CurrentSession.data();
    if (!session && m_Client)
        session = m_Client->currentSession();
    Zelcor::VersionUpdateControl::VersionUpdateHandler* updates
        = session ? session->getVersionUpdateHandler() : nullptr;
    if (!updates || !updates->getUpdateAvailable())
        return false;
    if (Zelcor::Setting::Settings::isLiveMeetingVariant())
        updates->checkForUpdate(false, false, 1);
    else
        updates->initializeXmlRoot(Qor::Xml::Element(), false);
    return true;
}
