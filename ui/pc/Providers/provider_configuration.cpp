/*
 * Copies the session's configuration into plain members while the object is constructed, so the
 * getters never touch the configuration again. Voicemail is the exception: its state comes from a
 * helper found among the session's children and can keep changing through setVoiceMailEnabled.
 * Without a configuration the defaults stand, but voicemail is still followed.
 */
#include "Providers/provider_configuration.h"

#include "Utils/app_logging.h"
#include "Utils/ostrel_url_loader.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/voice_mail_number_helper.h"

namespace Ids = Zelcor::Configuration::Ids;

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

    // The present state is taken as well as the connection, because the signal reports only later
    // changes. Without a helper voicemail stays off.
    if (auto* voiceMail = session ? session->findChild<Zelcor::Utils::VoiceMailNumberHelper*>() : nullptr) {
        setVoiceMailEnabled(voiceMail->isVoiceMailEnabled());
        CHECKED_CONNECT(voiceMail, &Zelcor::Utils::VoiceMailNumberHelper::voiceMailEnabledChanged, this,
            &ConfigXML::setVoiceMailEnabled);
    }

    if (config)
        createBannerLoader(session, *config);

    if (config) {
        m_AudioCallsEnabled = config->value(Ids::AudioCallsEnabled).toBool();
        m_TransferButtonEnabled = config->value(Ids::TransferButtonEnabled).toBool();
        m_ConferenceButtonEnabled = config->value(Ids::ConferenceButtonEnabled).toBool();
        m_CallParkButtonEnabled = config->value(Ids::CallParkButtonEnabled).toBool();
        // Group messaging needs chat as well: with the group flag on and chat off this is false.
        m_GroupMessagingEnabled
            = config->value(Ids::ChatEnabled).toBool() && config->value(Ids::GroupMessagingEnabled).toBool();
        m_MessageRetentionTimeDays = config->value(Ids::MessageRetentionDays).toInt();
    }
}

void ConfigXML::readConfiguration(const Zelcor::Configuration::Config& config)
{
    m_XmppEnabled = config.value(Ids::XmppEnabled).toBool();
    // Must be read before the isQviOnly test below, which uses this member: with chat, calls and
    // presence off but sharing on, that test gives false.
    m_ChatEnabled = config.value(Ids::ChatEnabled).toBool();
    m_ChatImSyncEnabled = config.value(Ids::ImSyncEnabled).toBool();
    // Only the web-services interface is left when chat, calls, presence and sharing are all off.
    m_IsQviOnly = !m_ChatEnabled && !config.value(Ids::AudioCallsEnabled).toBool()
        && !config.value(Ids::PresenceEnabled).toBool() && !config.value(Ids::SharingEnabled).toBool();

    m_PlayingFileIntoCall = config.value(Ids::PlayFileIntoCall).toBool();
    m_OfflineMsgIndicatorEnabled = config.value(Ids::OfflineMessageIndicator).toBool();
    m_ConferenceBridgeAutoDetect = config.value(Ids::ConferenceBridgeAutoDetect).toBool();
    m_RoomsUseVindel = config.value(Ids::RoomsUseVindel).toBool();
    m_ConferenceModeratorControls = config.value(Ids::ConferenceModeratorControls).toBool();

    // The match is exact and case-sensitive, so "Full" or an empty value leaves the type at NoCT.
    const QString transferType = config.value(Ids::CallTransferType).toString();
    if (transferType == QLatin1String("talk-first"))
        m_CallTransferType = TalkFirstCT;
    else if (transferType == QLatin1String("blind"))
        m_CallTransferType = BlindCT;
    else if (transferType == QLatin1String("full"))
        m_CallTransferType = FullCT;

    m_PresenceEnabled = config.value(Ids::PresenceEnabled).toBool();
    m_LocationEnabled = config.value(Ids::LocationEnabled).toBool();
    m_ProjectRoomsEnabled = config.value(Ids::ProjectRoomsEnabled).toBool();
    m_MyRoomEnabled = config.value(Ids::MyRoomEnabled).toBool();
    m_VisualVoiceMailEnabled = config.value(Ids::VisualVoicemailEnabled).toBool();
}

void ConfigXML::createBannerLoader(
    Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config& config)
{
    // The typed local is needed because m_BannerUrlLoader is a plain QObject pointer, through
    // which reload could not be called.
    Utils::UrlLoader* loader = nullptr;
    // The height is taken from the same banner as the address, so the two always belong together;
    // with neither banner enabled it stays 0.
    if (config.value(Ids::OstrelBannerEnabled).toBool()) {
        m_BannerHeight = config.value(Ids::OstrelBannerHeight).toInt();
        loader = new Utils::OstrelUrlLoader(config.value(Ids::OstrelBannerUrl).toString(), true, session, this);
    } else if (config.value(Ids::BannerEnabled).toBool()) {
        m_BannerHeight = config.value(Ids::BannerHeight).toInt();
        loader = new Utils::UrlLoader(config.value(Ids::BannerUrl).toString(), false, session, this);
    }
    m_BannerUrlLoader = loader;
    if (loader)
        loader->reload();
}

void ConfigXML::setVoiceMailEnabled(bool voiceMailEnabled)
{
    // The check spares QML from evaluating its bindings again for a repeated value. During
    // construction a start value of false therefore emits nothing.
    if (voiceMailEnabled == m_VoiceMailEnabled)
        return;
    m_VoiceMailEnabled = voiceMailEnabled;
    emit voiceMailEnabledChanged(voiceMailEnabled);
}

} // namespace Providers
