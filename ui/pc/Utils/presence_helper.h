#pragma once
// The session's one way to set the user's own availability and location: the availability menu
// (a menu entry whose sub-menu lists the states, mirrored into a native menu for the tray), the
// display texts of presence states, and when the automatically found location is published,
// offered in the location dialog or replaced by the user's own.

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/utils/location.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

class QMenu;

namespace Dialogs {
class LocationPublish;
}
namespace Zelcor {
namespace Presence {
class PresenceData;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Setting {
class Settings;
}
} // namespace Zelcor

namespace Utils {

class AggregationEnabler;
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class PresenceHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ getMenuModel CONSTANT)
    Q_PROPERTY(QMenu* availabilityMenu READ getAvailabilityMenu CONSTANT)
    Q_PROPERTY(Zelcor::Presence::PresenceState::IMPState advancedPresenceState READ advancedPresenceState NOTIFY
            advancedPresenceStateChanged)
public:
    using IMPState = Zelcor::Presence::PresenceState::IMPState;
    using Info = Zelcor::Utils::Location::Info;
    using SessionStateWatcherType = Utils::SessionStateWatcherEnabler::Type;

    PresenceHelper(Zelcor::Sessions::SessionManagerBase* sessionManager, Zelcor::Presence::PresenceData* presenceData,
        QObject* parent);
    ~PresenceHelper() override;

    // The session's helper, made only when the session offers presence (configuration 10) and the
    // own contact has presence data; null otherwise. The availability menu is enabled while the
    // chat sub-session is up with the first presence received, or in offline mode.
    static PresenceHelper* createForSession(Zelcor::Sessions::SessionManagerBase* session, QObject* parent);
    // Whether the session's availability menu may be used: chat up with the first own presence
    // received, or offline mode. False without a presence controller.
    static bool availabilityMenuAllowed(const Zelcor::Sessions::SessionManagerBase* session);

    Menu::MenuModel* getMenuModel() const;
    QMenu* getAvailabilityMenu() const { return m_AvailabilityMenu; }
    Menu::MenuItem* getAvailabilityMenuItem() const { return m_Menu; }
    IMPState advancedPresenceState() const { return m_AdvancedPresenceState; }
    Dialogs::LocationPublish* locationPublishDialog() const;

    Q_INVOKABLE QString customStateToText(Zelcor::Presence::PresenceState::IMPState state) const;
    Q_INVOKABLE void publishAdvancedPresence(
        const QDateTime& expirationTime, const QString& transferNumber, bool silentAlert);

    // Appends the "Availability Rules" entry once.
    void createConfigureAction();
    // Hands every state entry but "available" to the XMPP session's watcher.
    void connectEnablersForAvailabilityMenu();
    void setAvailabilityMenuEnabled(bool enabled);
    void setWindowFlags(bool staysOnTop);

public slots:
    QString availabilityText(
        int state, bool indicateIfManual = false, bool isManual = false, bool allStates = true) const;
    void showLocationPublish();
    void menuItemTriggered(Utils::Menu::MenuItem* menuItem);

    void cbSoapActionLocationReceived(const Zelcor::Utils::Location::Info& info);
    void cbXmppLocationReceived(const Zelcor::Utils::Location::Info& info);
    void onOwnLocationReceived(const Zelcor::Utils::Location::Info& info);
    void cbSetLocation(const Zelcor::Utils::Location::Info& info, bool dontAskAgain, bool accepted);

    void sessionReconnectionStateChanged(Zelcor::Sessions::SessionManagerBase* session, bool reconnecting);
    void onSubSessionStateChanged(Zelcor::Sessions::SessionManagerBase* session,
        const Zelcor::Sessions::SubSession* subSession, Zelcor::Sessions::SubSession::State state);
    void onPersonalAssistantStatusReceived();

signals:
    void ownLocationChanged();
    void locationsReceived(const Zelcor::Utils::Location::Info& automatic, const Zelcor::Utils::Location::Info& manual);
    void configureActionTriggered();
    void openAdvancedPresenceDialog();
    void connectItem(Utils::SessionStateWatcherEnabler::Type type, Utils::Menu::MenuItem* menuItem);
    void advancedPresenceStateChanged(Zelcor::Presence::PresenceState::IMPState state);

protected:
    bool event(QEvent* event) override;

private:
    void createAvailabilityMenuModel();
    void createLocationPublish();
    void retranslate();
    // A new entry of the sub-menu, voted enabled by m_Voter unless it is a label.
    Menu::MenuItem* appendEntry(const QString& iconSource, const QVariant& state);
    Menu::MenuItem* appendLabel();
    void registerWithVoter(Menu::MenuItem* item);
    // Entries of the own state (and of its group for the standard states) are checked.
    void updateCheckedEntries();
    void rebuildAvailabilityMenu();

    void handleLocations();
    void setLocation(const Info& info, bool force);
    static QString addressKey(const Info& info);

    QPointer<Zelcor::Presence::PresenceData> m_PresenceData;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    Zelcor::Setting::Settings* m_UserSettings;
    Menu::MenuItem* m_Menu = nullptr;
    Menu::MenuItem* m_ConfigureItem = nullptr;
    Menu::MenuItem* m_AutomaticItem = nullptr;
    Menu::MenuItem* m_StandardOptionsLabel = nullptr;
    Menu::MenuItem* m_ConfigurableOptionsLabel = nullptr;
    // Casts the one enabled vote into the aggregators of the actionable entries.
    QObject* m_Voter = nullptr;
    QList<QPointer<AggregationEnabler>> m_VotedAggregators;
    bool m_MenuEnabled = true;
    QMenu* m_AvailabilityMenu = nullptr;
    QPointer<Dialogs::LocationPublish> m_LocationPublishDialog;
    Info* m_SoapLocation = nullptr;
    Info* m_XmppLocation = nullptr;
    bool m_UseSuperPresence = false;
    bool m_InitialLocationHandled = false;
    bool m_OwnLocationReceived = false;
    IMPState m_AdvancedPresenceState = Zelcor::Presence::PresenceState::Unknown;
};

} // namespace Utils
