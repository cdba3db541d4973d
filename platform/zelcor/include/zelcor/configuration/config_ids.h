#pragma once
// The server configuration ids, by name. Every id the program reads or a service data file may hold
// is written here once; the rest of the code says config->value(Ids::ChatEnabled), never the number.
// Flags are read as bool, the rest as the comment says.

#include <iterator>

namespace Zelcor {
namespace Configuration {
namespace Ids {

// A session that only closes the sign-in window and never becomes the current one.
inline constexpr int SignInOnlySession = 0;
// The main window opens minimised and the busy-lamp window is not moved beside it.
inline constexpr int StartMinimised = 4;
// When a communication opens in its own window: "always", or "api" while an API client drives it.
inline constexpr int SessionWindowPolicy = 5;
// Popups to keep quiet: "all", "call" (calls only), "message" (chats only) or "none".
inline constexpr int HideNotifications = 6;
// Alert sounds to keep quiet, with the values of HideNotifications.
inline constexpr int MuteAlerts = 7;
// The default call action is handed to the Lync integration.
inline constexpr int LyncDefaultCallAction = 8;
// Presence is offered: own availability, profile photo and presence of contacts.
inline constexpr int PresenceEnabled = 10;
// The presence menu offers the automatic state.
inline constexpr int AutomaticPresenceOffered = 11;
// Availability rules can be set up.
inline constexpr int PresenceRulesEnabled = 13;
// With PersonalAssistantEnabled, the presence menu offers the personal-assistant states.
inline constexpr int AssistantPresenceOffered = 14;
// Name of the left-pane view shown when none was chosen before ("contacts", "history", ...).
inline constexpr int DefaultLeftPaneView = 15;
// Position of the contacts button in the left pane.
inline constexpr int ContactsButtonPosition = 16;
// Position of the call-history button in the left pane.
inline constexpr int CallHistoryButtonPosition = 18;
// Position of the chat-history button in the left pane.
inline constexpr int ChatHistoryButtonPosition = 19;
// Position of the dial-pad button in the left pane.
inline constexpr int DialpadButtonPosition = 20;
// Position of the directory button in the left pane.
inline constexpr int DirectoryButtonPosition = 21;
// Positions of the four web buttons in the left pane.
inline constexpr int WebButton1Position = 22;
inline constexpr int WebButton2Position = 23;
inline constexpr int WebButton3Position = 24;
inline constexpr int WebButton4Position = 25;
// Position of the Ostrel button in the left pane.
inline constexpr int OstrelButtonPosition = 26;
// Where contact data comes from; "automatic" and "automatic-ldap" take it from the directory.
inline constexpr int ContactSource = 27;
// The contact card shows "Display Name".
inline constexpr int DisplayNameFieldVisible = 28;
// The contact card shows "First Name".
inline constexpr int FirstNameFieldVisible = 29;
// The contact card shows "Last Name".
inline constexpr int LastNameFieldVisible = 30;
// The contact card shows "Mobile Phone".
inline constexpr int MobilePhoneFieldVisible = 31;
// The contact card shows "Work Phone".
inline constexpr int WorkPhoneFieldVisible = 32;
// The contact card shows "Personal Phone".
inline constexpr int PersonalPhoneFieldVisible = 33;
// The contact card shows "Work Extension".
inline constexpr int ExtensionFieldVisible = 34;
// The contact card shows "Street Address".
inline constexpr int StreetFieldVisible = 35;
// The contact card shows "City".
inline constexpr int CityFieldVisible = 36;
// The contact card shows "Postal Code".
inline constexpr int PostalCodeFieldVisible = 37;
// The contact card shows "Country".
inline constexpr int CountryFieldVisible = 38;
// The contact card shows "IM Address".
inline constexpr int ImAddressFieldVisible = 39;
// The contact card shows "Email Address".
inline constexpr int EmailFieldVisible = 40;
// The contact card shows "Dial-in Number".
inline constexpr int DialInNumberFieldVisible = 41;
// The contact card shows "Conference ID".
inline constexpr int ConferenceIdFieldVisible = 42;
// The contact card shows "Security PIN".
inline constexpr int SecurityPinFieldVisible = 43;
// The contact card shows "Web Address".
inline constexpr int WebAddressFieldVisible = 44;
// The contact card shows "Title".
inline constexpr int TitleFieldVisible = 45;
// The contact card shows "Department".
inline constexpr int DepartmentFieldVisible = 46;
// The contact card shows "First Name (Furigana)".
inline constexpr int FuriganaFirstNameFieldVisible = 47;
// The contact card shows "Last Name (Furigana)".
inline constexpr int FuriganaLastNameFieldVisible = 48;
// The contact card shows "State".
inline constexpr int RegionFieldVisible = 49;
// The contact card shows "Location".
inline constexpr int LocationFieldVisible = 50;
// The contact card shows "Yahoo ID".
inline constexpr int YahooIdFieldVisible = 51;
// The contact card shows "Pager".
inline constexpr int PagerFieldVisible = 52;
// The contact card shows "Halvane ID", never editable.
inline constexpr int HalvaneIdFieldVisible = 53;
// The contact card shows "Group".
inline constexpr int GroupFieldVisible = 54;
// The user may edit "Display Name".
inline constexpr int DisplayNameFieldEditable = 55;
// The user may edit "First Name".
inline constexpr int FirstNameFieldEditable = 56;
// The user may edit "Last Name".
inline constexpr int LastNameFieldEditable = 57;
// The user may edit "Mobile Phone".
inline constexpr int MobilePhoneFieldEditable = 58;
// The user may edit "Work Phone".
inline constexpr int WorkPhoneFieldEditable = 59;
// The user may edit "Personal Phone".
inline constexpr int PersonalPhoneFieldEditable = 60;
// The user may edit "Work Extension".
inline constexpr int ExtensionFieldEditable = 61;
// The user may edit "Street Address".
inline constexpr int StreetFieldEditable = 62;
// The user may edit "City".
inline constexpr int CityFieldEditable = 63;
// The user may edit "Postal Code".
inline constexpr int PostalCodeFieldEditable = 64;
// The user may edit "Country".
inline constexpr int CountryFieldEditable = 65;
// The user may edit "IM Address".
inline constexpr int ImAddressFieldEditable = 66;
// The user may edit "Email Address".
inline constexpr int EmailFieldEditable = 67;
// The user may edit "Dial-in Number".
inline constexpr int DialInNumberFieldEditable = 68;
// The user may edit "Conference ID".
inline constexpr int ConferenceIdFieldEditable = 69;
// The user may edit "Security PIN".
inline constexpr int SecurityPinFieldEditable = 70;
// The user may edit "Web Address".
inline constexpr int WebAddressFieldEditable = 71;
// The user may edit "Title".
inline constexpr int TitleFieldEditable = 73;
// The user may edit "Department".
inline constexpr int DepartmentFieldEditable = 74;
// The user may edit "First Name (Furigana)".
inline constexpr int FuriganaFirstNameFieldEditable = 75;
// The user may edit "Last Name (Furigana)".
inline constexpr int FuriganaLastNameFieldEditable = 76;
// The user may edit "State".
inline constexpr int RegionFieldEditable = 77;
// The user may edit "Location".
inline constexpr int LocationFieldEditable = 78;
// The user may edit "Yahoo ID".
inline constexpr int YahooIdFieldEditable = 79;
// The user may edit "Pager".
inline constexpr int PagerFieldEditable = 80;
// The user may edit "Group".
inline constexpr int GroupFieldEditable = 82;
// Rooms run on the Vindel meeting service: no room set up by hand, owners get moderator controls.
inline constexpr int RoomsUseVindel = 84;
// The user has a personal room (My Room) and may invite to it.
inline constexpr int MyRoomEnabled = 85;
// Project (chat) rooms are offered.
inline constexpr int ProjectRoomsEnabled = 86;
// The user may create project rooms of their own.
inline constexpr int RoomCreationEnabled = 87;
// How many history messages a chat room with history hands to newcomers.
inline constexpr int RoomHistorySize = 88;
// Room invitations carry the users' section with a link to join the room.
inline constexpr int InvitationListsUsers = 89;
// The conference bridge is found automatically; the My Room numbers are then read-only.
inline constexpr int ConferenceBridgeAutoDetect = 92;
// Moderators may lock the conference and mute or dismiss participants.
inline constexpr int ConferenceModeratorControls = 94;
// A test call is offered.
inline constexpr int TestCallEnabled = 96;
// The test-call number per user interface language, as (language code, number) pairs.
inline constexpr int TestCallNumbers = 97;
// Calls may be transferred, by menu or by drag and drop.
inline constexpr int TransferEnabled = 99;
// How a call is transferred: "talk-first", "blind" or "full".
inline constexpr int CallTransferType = 100;
// Calls may be recorded.
inline constexpr int CallRecordingEnabled = 102;
// The call-security classification menu is offered.
inline constexpr int CallSecurityEnabled = 103;
// A call may be pulled over from another device.
inline constexpr int CallPullEnabled = 104;
// A parked call may be retrieved.
inline constexpr int CallParkRetrieveEnabled = 105;
// An audio-only call opens its window; when false the window is only activated in the background.
inline constexpr int ShowAudioOnlyCalls = 106;
// When the call controls are shown for an API call: "always", or "api" while an API client drives it.
inline constexpr int CommunicationControlsPolicy = 107;
// Audio calls from this client are offered.
inline constexpr int AudioCallsEnabled = 111;
// A sound file may be played into a call.
inline constexpr int PlayFileIntoCall = 112;
// Video calls are offered.
inline constexpr int VideoCallsEnabled = 117;
// Voicemail is listed and played in the client.
inline constexpr int VisualVoicemailEnabled = 139;
// With VisualVoicemailEnabled, the history shows the full visual voicemail rather than the basic one.
inline constexpr int FullVisualVoicemail = 140;
// The Voicemail settings page: "hide" drops it, "hideswitch" shows it without the service switch.
inline constexpr int VoicemailSettingsForm = 141;
// The voicemail number; while set, the Voicemail menu stays without visual voicemail.
inline constexpr int VoicemailNumber = 142;
// Chat and chat history are offered.
inline constexpr int ChatEnabled = 143;
// Protocol text of rooms; "im" or "xmpp" in it gives room invitations a chat address.
inline constexpr int RoomChatProtocol = 145;
// Chats left while offline are marked.
inline constexpr int OfflineMessageIndicator = 146;
// The chat model of the "New..." tab is built without its history.
inline constexpr int NewChatWithoutHistory = 154;
// Chat history is synchronised with the server.
inline constexpr int ImSyncEnabled = 158;
// Days chat messages are kept.
inline constexpr int MessageRetentionDays = 161;
// The enterprise directory is offered, with its left-pane button.
inline constexpr int DirectoryEnabled = 171;
// Most results a directory search shows.
inline constexpr int DirectorySearchLimit = 172;
// Busy lamps (team telephony) are offered.
inline constexpr int TeamTelephonyEnabled = 173;
// A ringing monitored line shows its remote caller.
inline constexpr int BusyLampShowsCaller = 174;
// A ringing monitored line may be picked up.
inline constexpr int BusyLampPickup = 175;
// The call controls show a transfer button.
inline constexpr int TransferButtonEnabled = 177;
// The call controls show an add-participants button.
inline constexpr int ConferenceButtonEnabled = 178;
// The call controls show a call-park button.
inline constexpr int CallParkButtonEnabled = 179;
// Emergency calls can be made from this client.
inline constexpr int EmergencyCallsSupported = 180;
// Warn "Emergency calls unavailable" while EmergencyCallsSupported is false.
inline constexpr int EmergencyCallsWarning = 181;
// Files may be sent in one-to-one chats.
inline constexpr int FileTransferEnabled = 187;
// File extensions that may not be sent.
inline constexpr int ForbiddenFileExtensions = 193;
// Files may be sent in chat rooms.
inline constexpr int RoomFileTransferEnabled = 194;
// The server offers automatic updates.
inline constexpr int AutomaticUpdateOffered = 204;
// The user may change the update settings and check for updates.
inline constexpr int UpdatesAllowed = 207;
// Searches cover the enterprise directory.
inline constexpr int DirectorySearchEnabled = 213;
// Contacts may be searched in Outlook.
inline constexpr int OutlookContactSearch = 215;
// Fewest characters a directory search needs.
inline constexpr int MinimumSearchLength = 220;
// Call settings are offered.
inline constexpr int CallSettingsEnabled = 226;
// With CallSettingsEnabled and CallSettingsActionsEnabled, the call-settings actions are usable.
inline constexpr int CallSettingsEditable = 227;
// The do-not-disturb service is offered.
inline constexpr int DoNotDisturbOffered = 228;
// The anonymous call rejection service is offered.
inline constexpr int AnonymousCallRejectionOffered = 229;
// Forwarding of every call is offered.
inline constexpr int CallForwardingAlwaysOffered = 230;
// The simultaneous ring service is offered.
inline constexpr int SimultaneousRingOffered = 231;
// Forwarding on no answer is offered.
inline constexpr int CallForwardingNoAnswerOffered = 232;
// Forwarding when busy is offered.
inline constexpr int CallForwardingBusyOffered = 233;
// The remote office service is offered.
inline constexpr int RemoteOfficeOffered = 234;
// The call waiting service is offered.
inline constexpr int CallWaitingOffered = 235;
// The Halvane Anywhere service is offered.
inline constexpr int AnywhereOffered = 236;
// Simultaneous ring numbers may ask for answer confirmation.
inline constexpr int SimultaneousRingAnswerConfirmation = 237;
// Voicemail settings are offered.
inline constexpr int VoicemailSettingsEnabled = 243;
// The call history menu entries are offered.
inline constexpr int CallHistoryEnabled = 244;
// Caller names shown as "Private".
inline constexpr int PrivateCallerNames = 246;
// Caller names shown as "Unavailable".
inline constexpr int UnavailableCallerNames = 247;
// Order of the calls tab in the history; 0 puts it first.
inline constexpr int CallsTabOrder = 248;
// Order of the voicemail tab in the history; 0 takes the next free place.
inline constexpr int VoicemailTabOrder = 249;
// Screen sharing is offered.
inline constexpr int SharingEnabled = 339;
// The screen-sharing service: "mss" or "vesmarmeeting".
inline constexpr int SharingService = 340;
// A presenter may stop or allow the share of a participant.
inline constexpr int ParticipantShareControl = 344;
// The local API for add-in connectors is offered.
inline constexpr int ApiEnabled = 346;
// "all": connectors of every maker may be allowed, first-party ones by default.
inline constexpr int ApiConnectorsPolicy = 347;
// Chat runs over XMPP; also shows the contact-list actions.
inline constexpr int XmppEnabled = 364;
// With CallSettingsEnabled and CallSettingsEditable, the call-settings actions are usable.
inline constexpr int CallSettingsActionsEnabled = 376;
// The web-services profile path; empty when not configured.
inline constexpr int WebServicesProfilePath = 382;
// Calls may be placed from the user's desk phone.
inline constexpr int CallFromPhoneEnabled = 393;
// When false, a chat-room participant whose state has its lowest bit clear gets no menu entries.
inline constexpr int AbsentParticipantActions = 395;
// The Outlook calendar may be read.
inline constexpr int OutlookCalendarEnabled = 397;
// A web banner is shown above the main window.
inline constexpr int BannerEnabled = 399;
// The address of the web banner.
inline constexpr int BannerUrl = 400;
// The height of the web banner; 50 or less counts as 50.
inline constexpr int BannerHeight = 401;
// The user's location may be published.
inline constexpr int LocationEnabled = 402;
// The sign-in disclaimer: "disabled" offers OK only, "exit" quits when it is declined.
inline constexpr int DisclaimerMode = 405;
// The address opened when the disclaimer is declined.
inline constexpr int DisclaimerUrl = 406;
// The call-settings toolbar is offered.
inline constexpr int CallSettingsToolbarEnabled = 407;
// The call-settings toolbar lists the incoming and outgoing call settings pages.
inline constexpr int CallSettingsPagesInToolbar = 408;
// The call-settings toolbar offers Halvane Anywhere.
inline constexpr int AnywhereInToolbar = 409;
// The call-settings toolbar offers simultaneous ring.
inline constexpr int SimultaneousRingInToolbar = 410;
// The call-settings toolbar offers remote office.
inline constexpr int RemoteOfficeInToolbar = 411;
// The call-settings toolbar offers call forwarding.
inline constexpr int CallForwardingInToolbar = 412;
// Call forwarding in the toolbar offers forwarding every call.
inline constexpr int ForwardAlwaysInToolbar = 413;
// Call forwarding in the toolbar offers forwarding when busy.
inline constexpr int ForwardBusyInToolbar = 414;
// Call forwarding in the toolbar offers forwarding on no answer.
inline constexpr int ForwardNoAnswerInToolbar = 415;
// Call forwarding in the toolbar offers forwarding when not reachable.
inline constexpr int ForwardNotReachableInToolbar = 416;
// The call-settings toolbar offers do not disturb.
inline constexpr int DoNotDisturbInToolbar = 417;
// The call-settings toolbar offers blocking the own caller ID.
inline constexpr int HideNumberInToolbar = 418;
// The first web link is offered.
inline constexpr int WebLink1Enabled = 419;
// The second web link is offered.
inline constexpr int WebLink2Enabled = 420;
// The third web link is offered.
inline constexpr int WebLink3Enabled = 421;
// The fourth web link is offered.
inline constexpr int WebLink4Enabled = 422;
// The addresses of the four web links (placeholders as in zelcor/utils/web_button_helper.h).
inline constexpr int WebLink1Url = 423;
inline constexpr int WebLink2Url = 424;
inline constexpr int WebLink3Url = 425;
inline constexpr int WebLink4Url = 426;
// Where each web link opens: "browser", "main" (the main window's web view) or "tab".
inline constexpr int WebLink1Target = 427;
inline constexpr int WebLink2Target = 428;
inline constexpr int WebLink3Target = 429;
inline constexpr int WebLink4Target = 430;
// The Ostrel page is offered in the main window.
inline constexpr int OstrelEnabled = 440;
// The address of the Ostrel page.
inline constexpr int OstrelUrl = 442;
// The web banner is an Ostrel page; it takes precedence over BannerEnabled.
inline constexpr int OstrelBannerEnabled = 443;
// The address of the Ostrel banner.
inline constexpr int OstrelBannerUrl = 445;
// The height of the Ostrel banner; 50 or less counts as 50.
inline constexpr int OstrelBannerHeight = 446;
// Communication windows show the contextual Ostrel panel.
inline constexpr int OstrelSessionPanelEnabled = 447;
// The address of the contextual Ostrel panel.
inline constexpr int OstrelSessionPanelUrl = 449;
// Ostrel pages receive analytics ids.
inline constexpr int OstrelAnalyticsEnabled = 450;
// The service provider id sent to Ostrel pages.
inline constexpr int AnalyticsServiceProviderId = 451;
// The reseller id sent to Ostrel pages.
inline constexpr int AnalyticsResellerId = 452;
// The company id sent to Ostrel pages.
inline constexpr int AnalyticsCompanyId = 453;
// The emergency address must be confirmed with the external service at sign-in.
inline constexpr int EmergencyAddressRequired = 456;
// The user may update the emergency address from the menu.
inline constexpr int EmergencyAddressUpdateOffered = 457;
// The session address of the external (emergency-address) service.
inline constexpr int ExternalServiceUrl = 458;
// The external service is used; with EmergencyAddressRequired or EmergencyAddressUpdateOffered.
inline constexpr int ExternalServiceEnabled = 459;
// The credentials go to the external service's page in its address.
inline constexpr int ExternalServiceCredentialsInQuery = 460;
// With MyRoomEnabled, the My Room invitations menu is offered.
inline constexpr int MyRoomInvitationsEnabled = 461;
// The user assists executives: executive list and transfer to executive.
inline constexpr int ExecutivesEnabled = 465;
// The call-centre queues are offered in the settings.
inline constexpr int CallCentreQueuesEnabled = 466;
// The password may be changed from the settings.
inline constexpr int PasswordUpdateEnabled = 469;
// Days before the password expires from which the user is warned.
inline constexpr int PasswordExpiryWarningDays = 470;
// The web pop switch is offered.
inline constexpr int WebPopEnabled = 473;
// The web pop address may be edited.
inline constexpr int WebPopUrlEditable = 474;
// With ChatEnabled, chats with several people are offered.
inline constexpr int GroupMessagingEnabled = 476;
// Branding of the meeting-room screen: the background image.
inline constexpr int BrandingBackgroundUrl = 477;
// Branding of the meeting-room screen: the logo.
inline constexpr int BrandingLogoUrl = 478;
// Branding of the meeting-room screen: the about text.
inline constexpr int BrandingAboutText = 479;
// Branding of the meeting-room screen: the colour file.
inline constexpr int BrandingColoursUrl = 481;
// Usage analytics are collected.
inline constexpr int UsageAnalyticsEnabled = 482;
// The personal assistant's status is fetched and its presence states offered.
inline constexpr int PersonalAssistantEnabled = 484;

} // namespace Ids

// Every id above, in ascending order: what a service data file may configure.
inline constexpr int KnownConfigIds[] = { Ids::SignInOnlySession, Ids::StartMinimised, Ids::SessionWindowPolicy,
    Ids::HideNotifications, Ids::MuteAlerts, Ids::LyncDefaultCallAction, Ids::PresenceEnabled,
    Ids::AutomaticPresenceOffered, Ids::PresenceRulesEnabled, Ids::AssistantPresenceOffered, Ids::DefaultLeftPaneView,
    Ids::ContactsButtonPosition, Ids::CallHistoryButtonPosition, Ids::ChatHistoryButtonPosition,
    Ids::DialpadButtonPosition, Ids::DirectoryButtonPosition, Ids::WebButton1Position, Ids::WebButton2Position,
    Ids::WebButton3Position, Ids::WebButton4Position, Ids::OstrelButtonPosition, Ids::ContactSource,
    Ids::DisplayNameFieldVisible, Ids::FirstNameFieldVisible, Ids::LastNameFieldVisible, Ids::MobilePhoneFieldVisible,
    Ids::WorkPhoneFieldVisible, Ids::PersonalPhoneFieldVisible, Ids::ExtensionFieldVisible, Ids::StreetFieldVisible,
    Ids::CityFieldVisible, Ids::PostalCodeFieldVisible, Ids::CountryFieldVisible, Ids::ImAddressFieldVisible,
    Ids::EmailFieldVisible, Ids::DialInNumberFieldVisible, Ids::ConferenceIdFieldVisible, Ids::SecurityPinFieldVisible,
    Ids::WebAddressFieldVisible, Ids::TitleFieldVisible, Ids::DepartmentFieldVisible,
    Ids::FuriganaFirstNameFieldVisible, Ids::FuriganaLastNameFieldVisible, Ids::RegionFieldVisible,
    Ids::LocationFieldVisible, Ids::YahooIdFieldVisible, Ids::PagerFieldVisible, Ids::HalvaneIdFieldVisible,
    Ids::GroupFieldVisible, Ids::DisplayNameFieldEditable, Ids::FirstNameFieldEditable, Ids::LastNameFieldEditable,
    Ids::MobilePhoneFieldEditable, Ids::WorkPhoneFieldEditable, Ids::PersonalPhoneFieldEditable,
    Ids::ExtensionFieldEditable, Ids::StreetFieldEditable, Ids::CityFieldEditable, Ids::PostalCodeFieldEditable,
    Ids::CountryFieldEditable, Ids::ImAddressFieldEditable, Ids::EmailFieldEditable, Ids::DialInNumberFieldEditable,
    Ids::ConferenceIdFieldEditable, Ids::SecurityPinFieldEditable, Ids::WebAddressFieldEditable,
    Ids::TitleFieldEditable, Ids::DepartmentFieldEditable, Ids::FuriganaFirstNameFieldEditable,
    Ids::FuriganaLastNameFieldEditable, Ids::RegionFieldEditable, Ids::LocationFieldEditable, Ids::YahooIdFieldEditable,
    Ids::PagerFieldEditable, Ids::GroupFieldEditable, Ids::RoomsUseVindel, Ids::MyRoomEnabled, Ids::ProjectRoomsEnabled,
    Ids::RoomCreationEnabled, Ids::RoomHistorySize, Ids::InvitationListsUsers, Ids::ConferenceBridgeAutoDetect,
    Ids::ConferenceModeratorControls, Ids::TestCallEnabled, Ids::TestCallNumbers, Ids::TransferEnabled,
    Ids::CallTransferType, Ids::CallRecordingEnabled, Ids::CallSecurityEnabled, Ids::CallPullEnabled,
    Ids::CallParkRetrieveEnabled, Ids::ShowAudioOnlyCalls, Ids::CommunicationControlsPolicy, Ids::AudioCallsEnabled,
    Ids::PlayFileIntoCall, Ids::VideoCallsEnabled, Ids::VisualVoicemailEnabled, Ids::FullVisualVoicemail,
    Ids::VoicemailSettingsForm, Ids::VoicemailNumber, Ids::ChatEnabled, Ids::RoomChatProtocol,
    Ids::OfflineMessageIndicator, Ids::NewChatWithoutHistory, Ids::ImSyncEnabled, Ids::MessageRetentionDays,
    Ids::DirectoryEnabled, Ids::DirectorySearchLimit, Ids::TeamTelephonyEnabled, Ids::BusyLampShowsCaller,
    Ids::BusyLampPickup, Ids::TransferButtonEnabled, Ids::ConferenceButtonEnabled, Ids::CallParkButtonEnabled,
    Ids::EmergencyCallsSupported, Ids::EmergencyCallsWarning, Ids::FileTransferEnabled, Ids::ForbiddenFileExtensions,
    Ids::RoomFileTransferEnabled, Ids::AutomaticUpdateOffered, Ids::UpdatesAllowed, Ids::DirectorySearchEnabled,
    Ids::OutlookContactSearch, Ids::MinimumSearchLength, Ids::CallSettingsEnabled, Ids::CallSettingsEditable,
    Ids::DoNotDisturbOffered, Ids::AnonymousCallRejectionOffered, Ids::CallForwardingAlwaysOffered,
    Ids::SimultaneousRingOffered, Ids::CallForwardingNoAnswerOffered, Ids::CallForwardingBusyOffered,
    Ids::RemoteOfficeOffered, Ids::CallWaitingOffered, Ids::AnywhereOffered, Ids::SimultaneousRingAnswerConfirmation,
    Ids::VoicemailSettingsEnabled, Ids::CallHistoryEnabled, Ids::PrivateCallerNames, Ids::UnavailableCallerNames,
    Ids::CallsTabOrder, Ids::VoicemailTabOrder, Ids::SharingEnabled, Ids::SharingService, Ids::ParticipantShareControl,
    Ids::ApiEnabled, Ids::ApiConnectorsPolicy, Ids::XmppEnabled, Ids::CallSettingsActionsEnabled,
    Ids::WebServicesProfilePath, Ids::CallFromPhoneEnabled, Ids::AbsentParticipantActions, Ids::OutlookCalendarEnabled,
    Ids::BannerEnabled, Ids::BannerUrl, Ids::BannerHeight, Ids::LocationEnabled, Ids::DisclaimerMode,
    Ids::DisclaimerUrl, Ids::CallSettingsToolbarEnabled, Ids::CallSettingsPagesInToolbar, Ids::AnywhereInToolbar,
    Ids::SimultaneousRingInToolbar, Ids::RemoteOfficeInToolbar, Ids::CallForwardingInToolbar,
    Ids::ForwardAlwaysInToolbar, Ids::ForwardBusyInToolbar, Ids::ForwardNoAnswerInToolbar,
    Ids::ForwardNotReachableInToolbar, Ids::DoNotDisturbInToolbar, Ids::HideNumberInToolbar, Ids::WebLink1Enabled,
    Ids::WebLink2Enabled, Ids::WebLink3Enabled, Ids::WebLink4Enabled, Ids::WebLink1Url, Ids::WebLink2Url,
    Ids::WebLink3Url, Ids::WebLink4Url, Ids::WebLink1Target, Ids::WebLink2Target, Ids::WebLink3Target,
    Ids::WebLink4Target, Ids::OstrelEnabled, Ids::OstrelUrl, Ids::OstrelBannerEnabled, Ids::OstrelBannerUrl,
    Ids::OstrelBannerHeight, Ids::OstrelSessionPanelEnabled, Ids::OstrelSessionPanelUrl, Ids::OstrelAnalyticsEnabled,
    Ids::AnalyticsServiceProviderId, Ids::AnalyticsResellerId, Ids::AnalyticsCompanyId, Ids::EmergencyAddressRequired,
    Ids::EmergencyAddressUpdateOffered, Ids::ExternalServiceUrl, Ids::ExternalServiceEnabled,
    Ids::ExternalServiceCredentialsInQuery, Ids::MyRoomInvitationsEnabled, Ids::ExecutivesEnabled,
    Ids::CallCentreQueuesEnabled, Ids::PasswordUpdateEnabled, Ids::PasswordExpiryWarningDays, Ids::WebPopEnabled,
    Ids::WebPopUrlEditable, Ids::GroupMessagingEnabled, Ids::BrandingBackgroundUrl, Ids::BrandingLogoUrl,
    Ids::BrandingAboutText, Ids::BrandingColoursUrl, Ids::UsageAnalyticsEnabled, Ids::PersonalAssistantEnabled };

// The check a service data file passes for each id it configures.
constexpr bool isKnownConfigId(int id)
{
    for (const int known : KnownConfigIds) {
        if (known == id)
            return true;
    }
    return false;
}

namespace Detail {

constexpr bool strictlyAscending(const int* first, const int* last)
{
    for (const int* it = first; it != last && it + 1 != last; ++it) {
        if (*it >= *(it + 1))
            return false;
    }
    return true;
}

} // namespace Detail

// A repeated or misplaced entry shows at compile time.
static_assert(Detail::strictlyAscending(std::begin(KnownConfigIds), std::end(KnownConfigIds)),
    "KnownConfigIds must list every id once, in ascending order");

} // namespace Configuration
} // namespace Zelcor
