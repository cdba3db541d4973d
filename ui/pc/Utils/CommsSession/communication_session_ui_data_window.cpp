// CommunicationSessionUiData: what belongs to the window that shows the session: its menu bar and
// the video items of its call.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/provider_factory.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

namespace Utils {

void CommunicationSessionUiData::createMenuBarHandler()
{
    createCallSettingsToolbarHelper();
    const auto* application = Utils::ApplicationServices::current();
    MenuBarLayout layout(Zelcor::Setting::Settings::isLiveMeetingVariant() ? MenuBar::WindowContext::ELMCommsWindow
                                                                           : MenuBar::WindowContext::ECommsWindow);
    MenuBarLayoutFilter::filter(m_Session ? m_Session->getConfig() : nullptr, layout);
    m_MenuBarHandler
        = new MenuBarHandler(layout, m_SessionManager, application ? application->getMenuActionProvider() : nullptr,
            m_ProvidersFactory, m_MenuActions, getParticipantActions(), m_TextFieldActionsHandler, getWindow(), this);
    // Hundreds of entries, wired: built when the session's window or the main window's
    // Conversations menu first needs them, not for every call that rings.
    m_MenuBarHandler->createActionsOnFirstUse();
}

void CommunicationSessionUiData::createCallSettingsToolbarHelper()
{
    // The guest of a meeting has no call services; its menu bar offers the audio device alone.
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->getConfig() : nullptr;
    if (!Zelcor::Setting::Settings::isLiveMeetingVariant() || !config
        || !config->value(Zelcor::Configuration::Ids::CallSettingsToolbarEnabled).toBool())
        return;
    m_CallSettingsToolbarHelper
        = new CallSettingsToolbarHelper(m_ProvidersFactory ? m_ProvidersFactory->getMediaAudioHelper() : nullptr, this);
}

QObject* CommunicationSessionUiData::menuBarHandlerObject() const
{
    return m_MenuBarHandler;
}

void CommunicationSessionUiData::releaseVideoItems()
{
    if (!m_Session || !m_ProvidersFactory)
        return;
    CommunicationSessionUiHelper* helper = m_ProvidersFactory->getCommunicationSessionUiHelper();
    Zelcor::MediaEngine::CallBasePtr* call = m_Session->getCall();
    if (!helper || !call)
        return;
    helper->setVideoRenderer(true, nullptr, call);
    helper->setVideoRenderer(false, nullptr, call);
}

} // namespace Utils
