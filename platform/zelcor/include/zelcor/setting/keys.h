#pragma once
// The setting keys the program uses, by name. Every number of a settings group is written here
// once; the rest of the code says Settings::value(Keys::Language) and never the number itself.

#include "zelcor/setting/setting_key.h"

namespace Zelcor {
namespace Setting {
namespace Keys {

// ---- application group

// The media engine cancels echo and controls the microphone's gain.
inline constexpr SettingKey::ApplicationKey AudioVoiceProcessing { 3 };
// The configuration address the client was set up with (shown, never edited here).
inline constexpr SettingKey::ApplicationKey ConfigurationUrl { 12 };
// Width of a communication session's right pane, in pixels.
inline constexpr SettingKey::ApplicationKey RightPaneWidth { 11 };
// A communications window's left edge, top edge, width and height when it last closed.
inline constexpr SettingKey::ApplicationKey CommunicationsWindowX { 13 };
inline constexpr SettingKey::ApplicationKey CommunicationsWindowY { 14 };
inline constexpr SettingKey::ApplicationKey CommunicationsWindowWidth { 15 };
inline constexpr SettingKey::ApplicationKey CommunicationsWindowHeight { 16 };
// Sign in with the stored password at start-up.
inline constexpr SettingKey::ApplicationKey AutoLogin { 24 };
// Keep the password in the credential store after sign-in.
inline constexpr SettingKey::ApplicationKey RememberPassword { 25 };
// The name a meeting guest joined with last.
inline constexpr SettingKey::ApplicationKey LiveMeetingGuestName { 30 };
// The main window's left edge at the last sign-out.
inline constexpr SettingKey::ApplicationKey MainWindowX { 31 };
// The main window's top edge at the last sign-out.
inline constexpr SettingKey::ApplicationKey MainWindowY { 32 };
// The main window's width at the last sign-out.
inline constexpr SettingKey::ApplicationKey MainWindowWidth { 33 };
// The main window's height at the last sign-out.
inline constexpr SettingKey::ApplicationKey MainWindowHeight { 34 };
// The width of the main window's communication area at the last sign-out.
inline constexpr SettingKey::ApplicationKey MainWindowCommunicationAreaWidth { 35 };
// The speaker volume the last session ended with.
inline constexpr SettingKey::ApplicationKey OutputVolume { 37 };
// The log window opens at every start.
inline constexpr SettingKey::ApplicationKey LogWindowAlwaysShown { 40 };
// Basic logging to the log file (on unless switched off).
inline constexpr SettingKey::ApplicationKey BasicLogging { 44 };
// Detailed logging, QML and script console included.
inline constexpr SettingKey::ApplicationKey AdvancedLogging { 45 };
// Set when the deployment's settings template marks its defaults as managed.
inline constexpr SettingKey::ApplicationKey ManagedDefaults { 48 };
// The user lets add-in connectors reach the program's local API.
inline constexpr SettingKey::ApplicationKey ApiConnectorsEnabled { 49 };
// Which connectors may connect: "all" or "first-party".
inline constexpr SettingKey::ApplicationKey ApiConnectorsAllowed { 50 };
// The user interface language code ("en" when unset).
inline constexpr SettingKey::ApplicationKey Language { 51 };
// Menus are drawn by QML rather than by the platform.
inline constexpr SettingKey::ApplicationKey QmlMenus { 53 };
// The user keeps the main window's Ostrel view switched on.
inline constexpr SettingKey::ApplicationKey OstrelViewEnabled { 68 };
// The user lets Ostrel pages receive the analytics ids.
inline constexpr SettingKey::ApplicationKey OstrelAnalyticsAllowed { 69 };
// Updates are installed without asking.
inline constexpr SettingKey::ApplicationKey AutomaticUpdate { 76 };
// The update channel the user chose.
inline constexpr SettingKey::ApplicationKey UpdateChannel { 78 };
// Diagnostic messages of the media engine are shown in boxes (off unless switched on).
inline constexpr SettingKey::ApplicationKey ShowMediaDebugMessages { 66 };
// The user's answer to whether the program is the default calling application.
inline constexpr SettingKey::ApplicationKey DefaultCallingApplication { 72 };
// The program's windows stay on top of others.
inline constexpr SettingKey::ApplicationKey StayOnTop { 80 };
// Another service data file for the simulated service.
inline constexpr SettingKey::ApplicationKey ServiceDataFile { 1000 };
// The organisation's access code the client was set up with.
inline constexpr SettingKey::ApplicationKey AccessCode { 1001 };

// ---- user group

// The contact list shows contacts that are offline.
inline constexpr SettingKey::UserKey ShowOfflineContacts { 1 };
// Contact lists sort by "first name" or "last name".
inline constexpr SettingKey::UserKey PrimarySortField { 3 };

// Contacts show their profile pictures.
inline constexpr SettingKey::UserKey ShowProfilePictures { 2 };
// The configuration name of the left-pane view open at the last sign-out.
inline constexpr SettingKey::UserKey LastLeftPaneView { 8 };
// The dial-in number of the user's meeting room as the user entered it. Its PINs (user keys 18,
// 19 and 20) are secrets: they are kept in the credential store, never in this group.
inline constexpr SettingKey::UserKey MyRoomDialInNumber { 17 };
// A new location is published without asking the user first.
inline constexpr SettingKey::UserKey LocationDontAskAgain { 9 };
// The user agreed to publish the location.
inline constexpr SettingKey::UserKey LocationPublishAccepted { 10 };
// The time zone (offset text such as "+02:00") the user gave by hand.
inline constexpr SettingKey::UserKey ManualTimeZone { 11 };
// The location is the one the user gave by hand.
inline constexpr SettingKey::UserKey LocationIsManual { 12 };
// The location description the user gave by hand.
inline constexpr SettingKey::UserKey ManualLocation { 13 };
// The last known address: the city and the address joined by ",".
inline constexpr SettingKey::UserKey LastLocationAddress { 14 };
// The core action a plain call gesture makes (4 call, 6 call from phone, 5 video call).
inline constexpr SettingKey::UserKey DefaultCallAction { 30 };
// Removing a contact group asks first.
inline constexpr SettingKey::UserKey ConfirmGroupDeletion { 32 };
// The team telephony (busy-lamp) window: shown, kept on top, shown when a watched line rings,
// ringing its alert sound, brought to the front when a line rings, asking before it closes.
inline constexpr SettingKey::UserKey ShowTeamTelephonyWindow { 22 };
inline constexpr SettingKey::UserKey TeamTelephonyWindowAlwaysOnTop { 23 };
inline constexpr SettingKey::UserKey ShowTeamTelephonyWindowOnRing { 24 };
inline constexpr SettingKey::UserKey TeamTelephonyAlertSound { 25 };
inline constexpr SettingKey::UserKey TeamTelephonyToFrontOnRing { 26 };
inline constexpr SettingKey::UserKey AskBeforeClosingTeamTelephony { 29 };
// The numbers calls were last transferred to, as versioned JSON.
inline constexpr SettingKey::UserKey RecentTransferNumbers { 76 };
// The address the web pop opens for incoming calls, trimmed; empty for none.
inline constexpr SettingKey::UserKey WebpopUrl { 75 };
// Removing a contact asks first.
inline constexpr SettingKey::UserKey ConfirmContactDeletion { 33 };
// Answering or starting a call while another one is active asks first (on unless switched off).
inline constexpr SettingKey::UserKey ConfirmCallDuringActiveCall { 34 };
// Deleting a chat room asks first (on unless switched off).
inline constexpr SettingKey::UserKey AskBeforeDeletingRoom { 31 };
// Closing a window with an active session asks first.
// Ask before deleting a session's chat history.
inline constexpr SettingKey::UserKey ConfirmDeleteChatHistory { 35 };
inline constexpr SettingKey::UserKey ConfirmCloseActiveSession { 36 };
// Every new error banner opens its full text at once.
inline constexpr SettingKey::UserKey ShowErrorDetailsImmediately { 37 };
// Tooltips are shown.
inline constexpr SettingKey::UserKey ShowTooltips { 38 };
// A system-wide shortcut calls the number selected in any program.
inline constexpr SettingKey::UserKey HighlightCallEnabled { 57 };
// That shortcut, as the portable text of a key sequence.
inline constexpr SettingKey::UserKey HighlightCallKeySequence { 58 };
// The session's contextual web panel is shown (rather than its info pane).
inline constexpr SettingKey::UserKey OstrelPanelVisible { 59 };
// Misspelt words of the chat input are underlined.
inline constexpr SettingKey::UserKey SpellCheckEnabled { 39 };
// The chat input capitalises the first word of a sentence and a lone "i".
inline constexpr SettingKey::UserKey AutoCapitalizationEnabled { 40 };
// The sound devices the user chose, by identifier (a byte array; empty for the system's default):
// the headset's output and input, the speakers' output and input, and the device that rings
// (empty: the output device).
inline constexpr SettingKey::UserKey HeadsetOutputDevice { 41 };
inline constexpr SettingKey::UserKey HeadsetInputDevice { 42 };
inline constexpr SettingKey::UserKey SpeakerOutputDevice { 43 };
inline constexpr SettingKey::UserKey SpeakerInputDevice { 44 };
inline constexpr SettingKey::UserKey RingingDevice { 45 };
// Calls start with the microphone muted (the call-controller mode).
inline constexpr SettingKey::UserKey StartCallsMuted { 51 };
// The folder call recordings go to.
inline constexpr SettingKey::UserKey RecordingFolder { 52 };
// The mail program's calendar may be read.
inline constexpr SettingKey::UserKey OutlookCalendarAccess { 60 };
// The mail program's contacts may be searched.
inline constexpr SettingKey::UserKey OutlookContactSearchAllowed { 61 };
// When the user last dismissed the password expiry notice (milliseconds since the epoch).
inline constexpr SettingKey::UserKey PasswordExpiryNoticeDismissedAt { 62 };
// The sound file of the incoming-call ring (a ":/sounds/" resource or a file the user chose).
inline constexpr SettingKey::UserKey IncomingRingFile { 63 };
// Incoming calls ring (on unless switched off).
inline constexpr SettingKey::UserKey IncomingRingOn { 64 };
// The sound file of the busy-lamp ring.
inline constexpr SettingKey::UserKey BusyLampRingFile { 65 };
// A sound plays when a contact comes online, or goes offline (on unless switched off).
inline constexpr SettingKey::UserKey ContactOnlineSoundOn { 66 };
inline constexpr SettingKey::UserKey ContactOfflineSoundOn { 67 };
// A sound plays for an incoming message (on unless switched off).
inline constexpr SettingKey::UserKey IncomingMessageSoundOn { 68 };
// The capture level of the chosen camera.
inline constexpr SettingKey::UserKey CameraLevel { 69 };
// The name of the chosen camera.
inline constexpr SettingKey::UserKey CameraName { 70 };
// Calls start with the camera on (the call-controller mode).
inline constexpr SettingKey::UserKey StartCallsWithVideo { 71 };
// The share control panel's last size (a QSize).
inline constexpr SettingKey::UserKey ShareControlPanelSize { 72 };

// ---- proxy group

// The web proxy server the user entered.
inline constexpr SettingKey::ProxyKey ProxyServer { 0 };
// The port of the web proxy the user entered.
inline constexpr SettingKey::ProxyKey ProxyPort { 1 };
// The secure web proxy server the user entered.
inline constexpr SettingKey::ProxyKey SecureProxyServer { 2 };
// The port of the secure web proxy the user entered.
inline constexpr SettingKey::ProxyKey SecureProxyPort { 3 };
// How the program reaches the network: 0 no proxy, 1 the system's proxy, 2 the proxy entered.
inline constexpr SettingKey::ProxyKey ProxyMode { 4 };

// ---- meeting-room screen group

// The meeting-room screen's language code.
inline constexpr SettingKey::ConfRoomAppKey ConfRoomLanguage { 4 };
// The setup wizard's administrator accepted the end-user agreement.
inline constexpr SettingKey::ConfRoomAppKey ConfRoomEulaAccepted { 0 };
// The account to which the console uploads its logs: the SFTP host and user (its password is a
// secret of the credential store), and the PowerShell execution policy the upload script runs with.
inline constexpr SettingKey::ConfRoomAppKey LogsUploadHost { 10 };
inline constexpr SettingKey::ConfRoomAppKey LogsUploadUser { 11 };
inline constexpr SettingKey::ConfRoomAppKey LogsUploadExecutionPolicy { 12 };

// ---- installation group

// Set by the installer: users who are not administrators may not install updates.
inline constexpr SettingKey::InstallKey UpdatesLockedByInstaller { 0 };
// Set by the administrator's policy: users who are not administrators may not install updates.
inline constexpr SettingKey::InstallKey UpdatesLockedByPolicy { 1 };

} // namespace Keys
} // namespace Setting
} // namespace Zelcor
