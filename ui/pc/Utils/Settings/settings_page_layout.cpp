// What each page type carries: title, icon, help context and the sections it lists.

#include "Providers/branded_image_provider.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/app_logging.h"

namespace Utils {
namespace Settings {

namespace {

// Configuration ids that decide which sections exist.
enum ConfigurationId {
    // The numbers go unchanged to SettingsConfig::configurationFlag() in sectionTypes(), so they
    // have to match the ids used there. Their order here has no effect.
    SoftwareUpdateId = 207,
    VideoId = 117,
    // Read for three sections: it is required for the test call, sufficient for the supplementary
    // services section, and the sole condition for RegisterCall.
    CallingId = 111,
    // Has an effect only together with CallingId and a mode other than 0.
    TestCallId = 96,
    // Decides alone about the incoming calls section, but is just one of three alternatives for
    // the first outgoing calls section.
    CallServicesId = 226,
    HighlightCallId = 393,
    VoicemailId = 243,
    OstrelId = 440,
    TeamTelephonyId = 173,
    PresenceRulesId = 13,
    QueuesId = 466
};

} // namespace

QString SettingsPage::titleOf(SettingsPageType::Value type)
{
    switch (type) {
    case SettingsPageType::General:
        return tr("General");
    case SettingsPageType::Media:
        return tr("Audio/Video");
    case SettingsPageType::IncomingCalls:
        return tr("Incoming Calls");
    case SettingsPageType::OutgoingCalls:
        return tr("Outgoing Calls");
    case SettingsPageType::Voicemail:
        return tr("Voicemail");
    case SettingsPageType::Services:
        return tr("Services");
    case SettingsPageType::Extensions:
        return tr("Extensions");
    case SettingsPageType::Advanced:
        return tr("Advanced");
    // Listed by name instead of a default branch, so that a compiler that checks switches over
    // enums can point out a page type without a title. Invalid gives an empty title and logs
    // nothing.
    case SettingsPageType::Invalid:
        break;
    }
    return QString();
}

QString SettingsPage::getIconBase() const
{
    // Indexed by the page type, so the order must follow SettingsPageType::Value from General (0)
    // to Advanced (7). A new page type needs an entry here, in the table of pageHelpContext() and
    // in the range checks.
    static const char* const suffixes[]
        = { "settings_general", "settings_media", "settings_incomingcalls", "settings_outgoingcalls",
              "settings_voicemail", "settings_services", "settings_extensions", "settings_advanced" };
    // Keeps the index inside the eight entries; Invalid (-1) would otherwise read before the
    // array.
    if (m_Type < SettingsPageType::General || m_Type > SettingsPageType::Advanced)
        return QString();
    // For Media (1) the result is the branded path prefix followed by
    // "windows/MainWindow/settings_media".
    return Providers::BrandedImageProvider::instance()->pathPrefix() + QStringLiteral("windows/MainWindow/")
        + QLatin1String(suffixes[m_Type]);
}

QString SettingsPage::pageHelpContext(SettingsPageType::Value type)
{
    // Same indexing rule as the icon table: IncomingCalls (2) picks "incomingcalls".
    static const char* const contexts[]
        = { "general", "media", "incomingcalls", "outgoingcalls", "voicemail", "services", "extensions", "advanced" };
    if (type < SettingsPageType::General || type > SettingsPageType::Advanced)
        return QString();
    return QLatin1String(contexts[type]);
}

QString SettingsPage::itemHelpContext(int textId)
{
    // Both ends are included. The ranges below rely on the declaration order of
    // SettingsItemTextId, so an id inserted between two ends takes on the help context of that
    // range.
    const auto within = [textId](int first, int last) { return textId >= first && textId <= last; };
    if (textId == SettingsItemTextId::DoNotDisturb)
        return QStringLiteral("doNotDisturb");
    if (textId == SettingsItemTextId::AnonymousCallRejection)
        return QStringLiteral("anonymousCallRejection");
    if (within(SettingsItemTextId::CallForwarding, SettingsItemTextId::CallForwardingWhenUnreachable))
        return QStringLiteral("callForwarding");
    if (within(SettingsItemTextId::SimultaneousRing, SettingsItemTextId::SimultaneousRingDetail))
        return QStringLiteral("simultaneousRingPersonal");
    if (within(SettingsItemTextId::RemoteOffice, SettingsItemTextId::RemoteOfficeNumber))
        return QStringLiteral("remoteOffice");
    if (textId == SettingsItemTextId::CallWaiting)
        return QStringLiteral("callWaiting");
    if (within(SettingsItemTextId::HalvaneAnywhere, SettingsItemTextId::HalvaneAnywhereLocation))
        return QStringLiteral("halvaneAnywhere");
    if (textId == SettingsItemTextId::AutomaticCallback)
        return QStringLiteral("automaticCallback");
    // The unavailable text is tested by itself in addition to the range, and leads to the same
    // help context.
    if (within(SettingsItemTextId::HighlightCall, SettingsItemTextId::HighlightCallServicesLinkText)
        || textId == SettingsItemTextId::HighlightCallUnavailable)
        return QStringLiteral("highlightToCall");
    if (textId == SettingsItemTextId::HideNumber)
        return QStringLiteral("hideNumber");
    if (textId == SettingsItemTextId::RegisterCallHelpText)
        return QStringLiteral("registerToCall");
    // Ids that should never hold the focus on a page with help of its own, and ids of no setting.
    static const QList<int> unexpected = { SettingsItemTextId::RegisterNow, SettingsItemTextId::StartCallWithVideoOn,
        SettingsItemTextId::VoicemailServiceOff, SettingsItemTextId::LinkOstrelDesc, SettingsItemTextId::LinkOstrel,
        SettingsItemTextId::SendAnalytics, SettingsItemTextId::ClearAllCookies };
    // Reached only by ids that matched no context above. Those in the spell checker to speaker
    // range, those in the list and those outside Languages to UpdateChannels are logged; the rest
    // pass silently. Either way the result is empty, and getHelpContext() then uses the context of
    // the page.
    if (within(SettingsItemTextId::EnableSpellChecker, SettingsItemTextId::SpeakerInputDevices)
        || unexpected.contains(textId) || !within(SettingsItemTextId::Languages, SettingsItemTextId::UpdateChannels)) {
        LOG_ERROR << "false"
                  << " failed";
    }
    return QString();
}

QList<SettingsSectionType::Value> SettingsPage::sectionTypes(
    SettingsPageType::Value type, const SettingsConfig& config, bool showLogin)
{
    using Section = SettingsSectionType;
    const int mode = config.mode();
    const auto flag = [&config](int id) { return config.configurationFlag(id); };
    QList<SettingsSectionType::Value> sections;
    if (type < SettingsPageType::General || type > SettingsPageType::Advanced) {
        LOG_ERROR << "false"
                  << " failed";
        return sections;
    }
    // Appends in call order and nothing sorts the list later, so the order of the calls below is
    // the order of the sections on the page.
    const auto listIf = [&sections](bool condition, SettingsSectionType::Value section) {
        if (condition)
            sections.append(section);
    };
    switch (type) {
    case SettingsPageType::General:
        listIf(true, Section::Language);
        listIf(showLogin, Section::Login);
        // With mode 1, showLogin false and the software update flag off, the page lists Language,
        // Notifications and Accessibility.
        listIf(mode == 1, Section::Notifications);
        listIf(mode == 1, Section::Accessibility);
        listIf(flag(SoftwareUpdateId), Section::SoftwareUpdate);
        break;
    case SettingsPageType::Media:
        // Each media section needs a mode other than 0, so in mode 0 the list is empty and
        // configure() builds no section for this page.
        listIf(mode != 0, Section::Audio);
        listIf(mode != 0 && flag(VideoId), Section::Video);
        listIf(mode != 0 && flag(CallingId) && flag(TestCallId), Section::TestCall);
        break;
    case SettingsPageType::IncomingCalls:
        listIf(flag(CallServicesId), Section::IncomingCalls);
        break;
    case SettingsPageType::OutgoingCalls:
        // Any one of the three flags is enough. With only HighlightCallId set, this section
        // appears without RegisterCall; with only CallingId set, both appear.
        listIf(flag(CallServicesId) || flag(CallingId) || flag(HighlightCallId),
            Section::SupplementaryServicesAndHighlightCall);
        listIf(flag(CallingId), Section::RegisterCall);
        break;
    case SettingsPageType::Voicemail:
        listIf(flag(VoicemailId), Section::Voicemail);
        break;
    case SettingsPageType::Services:
        listIf(flag(OstrelId), Section::Ostrel);
        listIf(flag(TeamTelephonyId), Section::TeamTelephony);
        listIf(flag(PresenceRulesId), Section::PresenceRules);
        listIf(flag(QueuesId), Section::Queues);
        break;
    case SettingsPageType::Extensions:
        listIf(mode == 1, Section::ContactsAndCalendars);
        // The two unconditional entries remain in each mode; mode 1 puts the contacts section
        // ahead of them.
        listIf(true, Section::ExtensionSettings);
        listIf(true, Section::ManageExtensions);
        break;
    case SettingsPageType::Advanced:
        listIf(true, Section::Troubleshoot);
        // Mode 1 lists all four sections, mode 0 Troubleshoot and Proxy, and mode 2 Troubleshoot
        // alone.
        listIf(mode != 2, Section::Proxy);
        listIf(mode == 1, Section::Credentials);
        listIf(mode == 1, Section::Cookies);
        break;
    case SettingsPageType::Invalid:
        break;
    }
    return sections;
}

} // namespace Settings
} // namespace Utils
