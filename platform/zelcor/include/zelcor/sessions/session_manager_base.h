#pragma once
// One signed-in session of the core client: the account, the server's configuration, the
// sub-sessions and the objects that serve the program. Objects the server may not offer (the
// messenger and mail-program integrations, busy lamps, the meeting room, updates, ...) exist only
// when it offers them; their getters return null otherwise.

#include "zelcor/contacts/contacts.h"
#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/sessions/qvi_session.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/utils/credentials/user_credentials.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace Zelcor {
// ---- services
namespace ApiProvider {
class Controller;
}
namespace Contacts {
class BlfController;
class IContact;
} // namespace Contacts
namespace Controllers {
class ExecutiveHandler;
class HalvaneAnywhereController;
class SimultaneousRingController;
} // namespace Controllers
namespace Qvi {
class TokenRetriever;
}
namespace Services {
class CallCenterAgentHandler;
class CallSettingsHandler;
class VoicemailSettingsHandler;
} // namespace Services
namespace Utils {
class UrlReloadManager;
}
namespace Webcollab {
class WebcollabControllerNew;
}
// ----
namespace Communications {
class ImSyncHandler;
class TelAndCalltoUriSchemeHandler;
} // namespace Communications
namespace Configuration {
class Config;
}
namespace Databases {
class Comms;
}
namespace Controllers {
class CommsSessionController;
class SecurityClassificationController;
class QviCallController;
class IPresenceController;
class FtController;
class XmppChatController;
class XmppChat;
class LyncController;
class OutlookCalendar;
class OutlookContactIntegration;
class QviCallHistory;
namespace Search {
class SearchController;
class SignalMediator;
} // namespace Search
} // namespace Controllers
namespace MediaEngine {
class CallController;
}
namespace MyRoom {
class Controller;
}
namespace Presence {
class PresenceOnDemandHandler;
}
namespace Qvi {
class QviCredentialsControl;
}
namespace Services {
class CalendarManager;
class ShortcutDialController;
namespace Xmpp {
class XmppGuestHandler;
class XmppModeratedMyRoomHandler;
} // namespace Xmpp
} // namespace Services
namespace Setting {
class Settings;
}
namespace RegisterCallProtocol {
class RegisterCallProtocolHelper;
}
namespace Simulation {
class Driver;
class Server;
} // namespace Simulation
namespace Utils {
class CallProtocolHelper;
class ScreensaverHandler;
class VoiceMailNumberHelper;
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
namespace VersionUpdateControl {
class VersionUpdateHandler;
}
namespace Sessions {

class OstrelLogin;
class SessionModel;
class SubSession;
class XmppSession;
namespace Sip {
namespace Utils {
class BlfHolder;
class MwiHolder;
} // namespace Utils
} // namespace Sip

class SessionManagerBase : public QObject
{
    Q_OBJECT
public:
    // LoggedOut: a meeting guest's session lost the meeting service and was signed out by it.
    enum State { Idle = 0, Connecting = 1, Connected = 2, Disconnecting = 3, Disconnected = 4, LoggedOut = 12 };
    Q_ENUM(State)
    // Errors of a sign-in or a session; the numbers are those the program's error boxes use.
    enum Error {
        NoError = 0,
        ConnectionError = 1,
        AuthenticationError = 2,
        ServerError = 3,
        ServerUnavailable = 4,
        InternalError = 5,
        ExpiredUser = 6,
        ConfigurationError = 7,
        DeviceNotRegistered = 8
    };
    Q_ENUM(Error)
    // What the session is for: a user's own sign-in, or a guest's join of one meeting.
    enum Kind { GuestSession = 0, UserSession = 1 };
    Q_ENUM(Kind)

    // An empty session: no server, no configuration, no sub-sessions.
    explicit SessionManagerBase(QObject* parent = nullptr);
    // The session of `account` on `server`; the update handler is null when the server offers
    // no updates.
    SessionManagerBase(Simulation::Server* server, const QString& account,
        Utils::Credentials::CredentialsManager* credentials, VersionUpdateControl::VersionUpdateHandler* updates,
        QObject* parent = nullptr);
    ~SessionManagerBase() override;

    static QString enumToString(State state);
    static QString enumToString(Error error);

    // ---- the session itself
    QString userName() const { return m_Account; }
    QString displayName() const { return m_DisplayName; }
    State getState() const { return m_State; }
    int getSessionKind() const { return UserSession; }
    bool isForcedLogoutOrSessionExpired() const { return m_ForcedOut; }
    bool isReconnecting() const { return m_Reconnecting; }
    // The system is shutting down (handleAboutToShutdown ran).
    bool isShuttingDown() const { return m_ShuttingDown; }
    // The mail program's integration works whenever the server offers it: nothing it needs can
    // be missing here.
    bool isOutlookAvailable() const { return true; }
    // The simulated directory needs no credentials of its own: always authenticated, and
    // appendCredentialsRow stays false.
    bool isLdapAuthenticated(bool& appendCredentialsRow) const;
    // The server has a newer configuration for this client (never, in the simulation).
    bool isAutoReconfigureAvailable() const { return m_AutoReconfigureAvailable; }

    // ---- configuration and sub-sessions
    // The session's server configuration; null in an empty session.
    Configuration::Config* config() const { return m_Config; }
    Configuration::Config* getConfig() const { return m_Config; }
    SessionModel* getSessionModel() const { return m_SessionModel; }
    QList<SubSession*> getSubSessions() const { return m_SubSessions; }
    SubSession* getSipSession() const { return m_Sip; }
    XmppSession* getXmppSession() const { return m_Xmpp; }
    QviSession* getQviSession() const { return m_Qvi; }

    // ---- objects serving the program (null when the server does not offer them)
    Utils::SharedPointer<Contacts::Contacts> contactsManager() const;
    Controllers::CommsSessionController* commsSessionController() const { return m_CommsSessionController; }
    MyRoom::Controller* myroomController() const { return m_MyRoom; }
    OstrelLogin* getOstrelLogin() const { return m_OstrelLogin; }
    Controllers::LyncController* getLyncController() const { return m_Lync; }
    Controllers::OutlookCalendar* getOutlookCalendar() const { return m_OutlookCalendar; }
    Controllers::OutlookContactIntegration* getOutlookContactIntegration() const { return m_OutlookContacts; }
    // This build never registers as the system's calling program, so there is no helper for it.
    Utils::CallProtocolHelper* getCallProtocolHelper() const { return nullptr; }
    Communications::TelAndCalltoUriSchemeHandler* getTelAndCalltoUriSchemeHandler() const { return m_TelAndCallto; }
    VersionUpdateControl::VersionUpdateHandler* getVersionUpdateHandler() const;
    // What fetches the configuration again on request: the session's configuration, null in an
    // empty session (which has nothing to fetch it from).
    Configuration::Config* getConfigManager() const;
    // The meeting-room screen's screensaver; null outside run modes 2 and 3.
    Utils::ScreensaverHandler* getScreensaverHandler() const { return m_ScreensaverHandler; }
    // The meeting room's calendar; null outside run modes 2 and 3 or without a calendar.
    Services::CalendarManager* calendarManager() const { return m_CalendarManager; }
    Sip::Utils::BlfHolder* getBlf() const { return m_Blf; }
    Sip::Utils::MwiHolder* getMwiHolder() const { return m_Mwi; }
    Qvi::QviCredentialsControl* getQviCredentialsControl() const { return m_QviCredentials; }
    Utils::Credentials::CredentialsManager* getCredentialsManager() const;
    // The user's settings (the group the session's shortcuts and preferences live in).
    Setting::Settings* getSettings() const { return m_Settings; }
    void setShortcutDialController(Services::ShortcutDialController* controller);
    Services::ShortcutDialController* getShortcutDialController() const;

    // ---- actions
    // The server requests go to (null in an empty session); the stand-in's own objects record
    // what they ask of it there.
    Simulation::Server* server() const;

    // ---- services (null when the server does not offer them)
    Webcollab::WebcollabControllerNew* webcollabController() const { return m_WebcollabController; }
    Controllers::ExecutiveHandler* getExecutiveHandler() const { return m_ExecutiveHandler; }
    Controllers::SecurityClassificationController* securityClassificationController() const
    {
        return m_SecurityClassificationController;
    }
    Services::CallSettingsHandler* getCallSettingsHandler() const { return m_CallSettingsHandler; }
    // With the call settings: the voicemail settings (when the server offers them), and the
    // anywhere and simultaneous-ring services' controllers.
    Services::VoicemailSettingsHandler* getVoicemailSettingsHandler() const { return m_VoicemailSettingsHandler; }
    Controllers::HalvaneAnywhereController* getHalvaneAnywhereController() const { return m_HalvaneAnywhereController; }
    Controllers::SimultaneousRingController* getSimultaneousRingController() const
    {
        return m_SimultaneousRingController;
    }
    Services::CallCenterAgentHandler* callCenterAgentHandler() const { return m_CallCenterAgentHandler; }
    // Whether the program is the system's calling application; every signed-in session has one.
    RegisterCallProtocol::RegisterCallProtocolHelper* getRegisterCallProtocolHelper() const
    {
        return m_RegisterCallProtocolHelper;
    }
    // The busy-lamp controller while it is available.
    Contacts::BlfController* getBlfController() const;
    Qvi::TokenRetriever* tokenRetriever() const { return m_TokenRetriever; }
    Utils::UrlReloadManager* getUrlReloadManager() const { return m_UrlReloadManager; }
    // The add-in interface bound to this session (see ApiProvider::Controller::Initialize).
    ApiProvider::Controller* apiProviderController() const;
    void setApiProviderController(ApiProvider::Controller* controller);
    // Writes a request of the program's own objects to the server's record (never a secret).
    void recordRequest(const QString& kind, const QVariantMap& details = QVariantMap()) const;

    // ---- search and history
    Controllers::Search::SearchController* searchController() const { return m_SearchController; }
    // The reports about the directories behind the search (LDAP refusals and recoveries, the mail
    // program's contact search switched); the same object on every call, null in an empty session.
    Controllers::Search::SignalMediator* initSearchErrorSignals() const { return m_SearchSignals; }
    // The server's call logs; null unless the server offers them over the web-services interface.
    Controllers::QviCallHistory* qviCallHistory() const { return m_QviCallHistory; }
    Controllers::QviCallHistory* qviCallHistoryController() const { return m_QviCallHistory; }
    // Null unless the session chats and the server synchronises chat history.
    Communications::ImSyncHandler* imSyncHandler() const { return m_ImSync; }
    Utils::VoiceMailNumberHelper* getVoiceMailNumberHelper() const { return m_VoiceMailNumber; }

    // ---- calls and communication sessions
    MediaEngine::CallController* callController() const { return m_CallController; }
    // The prefix of calls that pick up another line's call; empty when the server has none.
    QString getCallPickupCode() const;
    // Calls through the desk phone; null when the server has no phone-server sub-session.
    Controllers::QviCallController* qviCallController() const { return m_QviCallController; }

    // ---- contacts
    // The own presence, its publications and offline mode; null in an empty session.
    Controllers::IPresenceController* presenceController() const { return m_PresenceController; }
    // Presence of people outside the contacts; null unless the server offers it.
    Presence::PresenceOnDemandHandler* getPresenceOnDemandHandler() const { return m_PresenceOnDemand; }
    // The roster (contacts and groups) has arrived since sign-in.
    bool isXmppRosterReceived() const;
    // The user changed the name sorting or the language: the contact lists sort again.
    void updatePrimarySortField();
    void updateFuriganaSelected();

    // ---- chat
    // Chats and rooms over XMPP; null without the XMPP sub-session.
    Controllers::XmppChatController* xmppChatController() const { return m_XmppChatController; }
    Controllers::FtController* ftController() const { return m_FtController; }
    Databases::Comms* commsDatabase() const { return m_CommsDatabase; }
    // Null unless the server offers guest links and the user has a meeting room.
    Services::Xmpp::XmppGuestHandler* guestHandler() const { return m_GuestHandler; }
    // Null unless the server offers meeting rooms and the user has one.
    Services::Xmpp::XmppModeratedMyRoomHandler* myRoomHandler() const { return m_MyRoomHandler; }

    // ---- requests
    // Asks the web-services interface whether the personal assistant is on (when offered); the
    // executive handler receives the answer (personalAssistantStatusReceived) and keeps it.
    void fetchPersonalAssistantQVIStatus();
    bool personalAssistantActive() const;
    // With rooms on the external meeting service (configuration 84), a room the user set up by
    // hand is not used.
    void clearManualMyRoomConfigIfVindel();
    // The audio-only dial-in text of the contact's meeting room; false when it has none
    // (session_manager_my_room.cpp).
    bool getMyRoomAudioInfo(const Contacts::IContact* contact, QString& text) const;
    // Hands a guest link the program fetched to whoever asked for it (guestJoinLinkReceived).
    void notifyGuestJoinLinkReceived(const QString& guestLink);

    // ---- driven by the client
    void start();
    void stop();
    void setForcedOut() { m_ForcedOut = true; }
    void setReconnecting(bool reconnecting);

public slots:
    void handleAboutToShutdown();
    void preferencesChanged();
    // Opens the meeting room of a chat address.
    void createMyRoomSession(const QString& chat);
    // The user wants to see the configuration update the server announced.
    void onShowConfigureUpdateDialog();
    // The user's answer to the mail-program question of the first run: it decides the contact
    // search (user setting 61).
    void outlookFirstRunDialogAccepted(bool accepted, bool dontAskAgain);
    // The user copied the guest link of the meeting room (recorded, never the link itself).
    void guestLinkCopied();
    // The user asked from the menu for a new configuration and version: the server's current
    // configuration replaces the session's (configUpdated follows) and the updates are checked.
    void fetchConfigTriggeredByMenu();

    // ---- the account (session_manager_account.cpp)
    // Asks the server to replace the account's password; passwordChangeResult follows once. The
    // server checks the current password; neither is recorded or logged.
    void sendCredentials(const QString& currentPassword, const QString& newPassword);
    // The user's automatic-update choice and update channel, handed to the updates.
    void automaticUpdateChanged(bool enabled);
    void updateChannelChanged(const QString& channel);
    // The server changed the update channels it offers, and whether automatic update is allowed:
    // updateChannelsChanged and automaticUpdateEnabledChanged follow.
    void serverChangedUpdates(const QStringList& channels, bool automaticUpdateAllowed);

signals:
    void forceLogout(bool isFromHalvane);
    void qviAuthorizationFailed();
    void callStarting(int callId, bool accepted);
    void guestJoinLinkReceived(const QString& guestLink);
    void reconnectingFinished();
    void stateChanged(Zelcor::Sessions::SessionManagerBase::State state);
    // Any of the sub-sessions changed its state.
    void subSessionStateChanged(Zelcor::Sessions::SessionManagerBase* session,
        const Zelcor::Sessions::SubSession* subSession, Zelcor::Sessions::SubSession::State state);
    void reconnectionStateChanged(Zelcor::Sessions::SessionManagerBase* session, bool reconnecting);
    void autoReconfigureAvailable();
    void lyncConnected(bool connected);
    // The system shuts down: windows of the session close now, without asking.
    void aboutToShutdown();
    // The session's configuration was fetched again.
    void configUpdated();
    // Whether any call is answered or held, and whether a share of the user runs.
    void activeCallsChanged(bool hasActiveCall);
    void shareStateChanged(bool isActive);

    // ---- contacts
    // Presence on demand is ready (after the roster arrived).
    void presenceOnDemandFeatureEnabled(Zelcor::Presence::PresenceOnDemandHandler* handler);

    // ---- services
    void guestLinkReset();
    // The session's Ostrel pages load again.
    void reloadOstrel();

    // ---- the account
    void passwordChangeResult(bool success, const Zelcor::Qvi::QviErrorInfo& errorInfo);
    // The user saved credentials of one type (the directory's): the session uses them from now.
    void credentialsChanged(const Zelcor::Utils::Credentials::UserCredentials& newCredentials,
        const Zelcor::Utils::Credentials::CredentialsData& oldCredentials, int type);
    // The server changed the update channels it offers, or whether updates are automatic.
    void updateChannelsChanged(const QStringList& channels);
    void automaticUpdateEnabledChanged(bool enabled);

protected:
    // A session over a given configuration only (no server): for sessions built without sign-in.
    explicit SessionManagerBase(const QMap<int, QVariant>& configuration, QObject* parent = nullptr);
    // A meeting guest's session on `server`: the server's configuration, one calling sub-session
    // and the calls; no account, contacts of its own, chat or services.
    SessionManagerBase(Simulation::Server* server, const QString& guestAccount, Kind kind, QObject* parent);
    void setSessionState(State state) { setState(state); }

private:
    void setState(State state);
    void createCallsObjects();

    // ---- services
    void createServicesObjects(Simulation::Server* server, const QString& account);
    void connectServicesDriver(Simulation::Server* server, const QString& account);
    void connectApiProviderDriver(Simulation::Driver* driver);

    // ---- search and history
    void createSearchObjects();

    // ---- contacts
    void createContactsObjects();
    Controllers::IPresenceController* m_PresenceController = nullptr;
    Presence::PresenceOnDemandHandler* m_PresenceOnDemand = nullptr;

    // ---- chat
    void createChatObjects();
    // A chat in someone's personal room learns that the room is moderated and who moderates it.
    void followModeration(Controllers::XmppChat* chat);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QString m_DisplayName;
    State m_State = Idle;
    bool m_ForcedOut = false;
    bool m_Reconnecting = false;
    bool m_ShuttingDown = false;
    bool m_AutoReconfigureAvailable = false;
    Configuration::Config* m_Config = nullptr;
    SessionModel* m_SessionModel = nullptr;
    QList<SubSession*> m_SubSessions;
    SubSession* m_Sip = nullptr;
    XmppSession* m_Xmpp = nullptr;
    QviSession* m_Qvi = nullptr;
    Contacts::Contacts* m_Contacts = nullptr;
    Controllers::CommsSessionController* m_CommsSessionController = nullptr;
    MyRoom::Controller* m_MyRoom = nullptr;
    OstrelLogin* m_OstrelLogin = nullptr;
    Controllers::LyncController* m_Lync = nullptr;
    Controllers::OutlookCalendar* m_OutlookCalendar = nullptr;
    Controllers::OutlookContactIntegration* m_OutlookContacts = nullptr;
    Communications::TelAndCalltoUriSchemeHandler* m_TelAndCallto = nullptr;
    QPointer<VersionUpdateControl::VersionUpdateHandler> m_Updates;
    Sip::Utils::BlfHolder* m_Blf = nullptr;
    Sip::Utils::MwiHolder* m_Mwi = nullptr;
    Qvi::QviCredentialsControl* m_QviCredentials = nullptr;
    QPointer<Utils::Credentials::CredentialsManager> m_Credentials;
    Setting::Settings* m_Settings = nullptr;
    QPointer<Services::ShortcutDialController> m_ShortcutDial;

    // ---- services
    Webcollab::WebcollabControllerNew* m_WebcollabController = nullptr;
    Controllers::ExecutiveHandler* m_ExecutiveHandler = nullptr;
    Controllers::SecurityClassificationController* m_SecurityClassificationController = nullptr;
    Services::CallSettingsHandler* m_CallSettingsHandler = nullptr;
    Services::VoicemailSettingsHandler* m_VoicemailSettingsHandler = nullptr;
    Controllers::HalvaneAnywhereController* m_HalvaneAnywhereController = nullptr;
    Controllers::SimultaneousRingController* m_SimultaneousRingController = nullptr;
    Services::CallCenterAgentHandler* m_CallCenterAgentHandler = nullptr;
    RegisterCallProtocol::RegisterCallProtocolHelper* m_RegisterCallProtocolHelper = nullptr;
    Qvi::TokenRetriever* m_TokenRetriever = nullptr;
    Utils::UrlReloadManager* m_UrlReloadManager = nullptr;
    QPointer<ApiProvider::Controller> m_ApiProvider;

    // ---- search and history
    Controllers::Search::SearchController* m_SearchController = nullptr;
    Utils::ScreensaverHandler* m_ScreensaverHandler = nullptr;
    Services::CalendarManager* m_CalendarManager = nullptr;
    Controllers::Search::SignalMediator* m_SearchSignals = nullptr;
    Controllers::QviCallHistory* m_QviCallHistory = nullptr;
    Communications::ImSyncHandler* m_ImSync = nullptr;
    Utils::VoiceMailNumberHelper* m_VoiceMailNumber = nullptr;

    // ---- calls and communication sessions
    MediaEngine::CallController* m_CallController = nullptr;
    Controllers::QviCallController* m_QviCallController = nullptr;

    // ---- chat
    Databases::Comms* m_CommsDatabase = nullptr;
    Controllers::FtController* m_FtController = nullptr;
    Controllers::XmppChatController* m_XmppChatController = nullptr;
    Services::Xmpp::XmppGuestHandler* m_GuestHandler = nullptr;
    Services::Xmpp::XmppModeratedMyRoomHandler* m_MyRoomHandler = nullptr;
};

} // namespace Sessions
} // namespace Zelcor
