#include "Providers/provider_configuration.h"

#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/voice_mail_number_helper.h"

namespace QML {

ConfigXML::ConfigXML(QObject* parent)
    : QObject(parent)
{ }

} // namespace QML

namespace Providers {

ConfigXML::ConfigXML(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : QML::ConfigXML(parent)
{
    const Zelcor::Configuration::Config* config = session ? session->config() : nullptr;
    if (config)
        readConfiguration(*config);
    else
        LOG_WARNING << "The session has no server configuration; every feature flag stays off";

    if (auto* voiceMail = session ? session->findChild<Zelcor::Utils::VoiceMailNumberHelper*>() : nullptr) {
        setVoiceMailEnabled(voiceMail->isVoiceMailEnabled());
        CHECKED_CONNECT(voiceMail, &Zelcor::Utils::VoiceMailNumberHelper::voiceMailEnabledChanged, this,
            &ConfigXML::setVoiceMailEnabled);
    }

    if (config && (config->value(443).toBool() || config->value(399).toBool())) {
        // The banner's page loader comes with the web-page loaders of the main window; until then
        // there is no banner rather than an empty one.
        LOG_INFO << "The configuration asks for a banner; banner pages are not loaded in this build";
    }

    if (config) {
        m_AudioCallsEnabled = config->value(111).toBool();
        m_TransferButtonEnabled = config->value(177).toBool();
        m_ConferenceButtonEnabled = config->value(178).toBool();
        m_CallParkButtonEnabled = config->value(179).toBool();
        m_GroupMessagingEnabled = config->value(143).toBool() && config->value(476).toBool();
        m_MessageRetentionTimeDays = config->value(161).toInt();
    }
}

void ConfigXML::readConfiguration(const Zelcor::Configuration::Config& config)
{
    m_XmppEnabled = config.value(364).toBool();
    m_ChatEnabled = config.value(143).toBool();
    m_ChatImSyncEnabled = config.value(158).toBool();
    // Only the web-services interface is left when chat, calls (111), presence (10) and 339 are
    // all off.
    m_IsQviOnly
        = !m_ChatEnabled && !config.value(111).toBool() && !config.value(10).toBool() && !config.value(339).toBool();

    m_PlayingFileIntoCall = config.value(112).toBool();
    m_OfflineMsgIndicatorEnabled = config.value(146).toBool();
    m_ConferenceBridgeAutoDetect = config.value(92).toBool();
    m_RoomsUseVindel = config.value(84).toBool();
    m_ConferenceModeratorControls = config.value(94).toBool();

    const QString transferType = config.value(100).toString();
    if (transferType == QLatin1String("talk-first"))
        m_CallTransferType = TalkFirstCT;
    else if (transferType == QLatin1String("blind"))
        m_CallTransferType = BlindCT;
    else if (transferType == QLatin1String("full"))
        m_CallTransferType = FullCT;

    m_PresenceEnabled = config.value(10).toBool();
    m_LocationEnabled = config.value(402).toBool();
    m_ProjectRoomsEnabled = config.value(86).toBool();
    m_MyRoomEnabled = config.value(85).toBool();
    m_VisualVoiceMailEnabled = config.value(139).toBool();
}

void ConfigXML::setVoiceMailEnabled(bool voiceMailEnabled)
{
    if (voiceMailEnabled == m_VoiceMailEnabled)
        return;
    m_VoiceMailEnabled = voiceMailEnabled;
    emit voiceMailEnabledChanged(voiceMailEnabled);
}

} // namespace Providers
