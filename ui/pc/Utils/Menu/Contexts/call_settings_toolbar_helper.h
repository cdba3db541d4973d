#pragma once
// The call-settings quick menu of the main window (and, in the live-meeting variant, of a
// session): the audio-device entry, the server's call services the account has (do not disturb,
// forwarding, remote office, anywhere locations, simultaneous ring, blocking the caller ID) and the
// entries that open the settings window on its incoming-calls and outgoing-calls pages. It also
// publishes the services' state and a tooltip text. The window forwards openCallSettings to the
// settings window and calls retranslate when the language changes.
//
// Check marks show what the server keeps: each is read from its service when the entry is made
// and follows the service's answers, so a refused change shows the old state again and its error
// in serviceError.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section_type.h"
#include "zelcor/services/call_settings_object.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Providers {
class MediaAudioHelper;
}
namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Services {
class CallSettingsHandler;
class VoicemailSettingsHandler;
} // namespace Services
} // namespace Zelcor

namespace Utils {
class AggregationEnabler;
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class CallSettingsToolbarHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool sessionOffline READ sessionOffline NOTIFY sessionOfflineChanged)
    Q_PROPERTY(bool toolbarEnabled READ toolbarEnabled CONSTANT)
    Q_PROPERTY(bool remoteOfficeActive READ getRemoteOfficeActive NOTIFY remoteOfficeActiveChanged)
    Q_PROPERTY(bool remoteOfficeNumberEmpty READ remoteOfficeNumberEmpty NOTIFY remoteOfficeNumberChanged)
    Q_PROPERTY(bool callForwardAlwaysActive READ getCallForwardingAlwaysActive NOTIFY callForwardingAlwaysActiveChanged)
    Q_PROPERTY(bool doNotDisturbActive READ getDoNotDisturbActive NOTIFY doNotDisturbActiveChanged)
    Q_PROPERTY(bool hideNumberActive READ getHideNumberActive NOTIFY hideNumberActiveChanged)
    Q_PROPERTY(bool voiceMessagingActive READ getVoiceMessagingActive NOTIFY voiceMessagingActiveChanged)
    Q_PROPERTY(bool noAnswerNumberOfRingsAreInvalid READ getNoAnswerNumberOfRingsAreInvalid NOTIFY
            noAnswerNumberOfRingsAreInvalidChanged)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel CONSTANT)
    Q_PROPERTY(QString serviceError READ serviceError NOTIFY serviceErrorChanged)

public:
    using ServiceType = Zelcor::Services::CallSettingsObject::Type;

    // The main window's helper: its entries follow the session's configuration and services.
    CallSettingsToolbarHelper(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent);
    // A helper without a session: the audio-device entry only.
    CallSettingsToolbarHelper(Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent);

    bool sessionOffline() const { return m_SessionOffline; }
    bool toolbarEnabled() const { return m_ToolbarEnabled; }
    Menu::MenuModel* menuModel() const { return m_MenuModel; }

    bool getDoNotDisturbActive() const;
    bool getCallForwardingAlwaysActive() const;
    bool getRemoteOfficeActive() const;
    bool getHideNumberActive() const;
    bool getVoiceMessagingActive() const;
    bool remoteOfficeNumberEmpty() const;
    bool getNoAnswerNumberOfRingsAreInvalid() const;
    // The server's text of the last refused service change; empty once a change went through.
    QString serviceError() const { return m_ServiceError; }

    // Appends every entry of the menu, in order, to `target`; the same entries show in both.
    void populateMenu(Menu::MenuModel* target);
    // Writes the entries' texts again in the current language.
    void retranslate();
    // One line per active service (and the warning of calls that nobody receives).
    Q_INVOKABLE QString getCallSettingsTooltip() const;

signals:
    void sessionOfflineChanged(bool reconnecting);
    void remoteOfficeActiveChanged(bool active);
    void callForwardingAlwaysActiveChanged(bool active);
    void doNotDisturbActiveChanged(bool active);
    void hideNumberActiveChanged(bool active);
    void openCallSettings(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section,
        Utils::Settings::SettingsItemTextId::Value item = Utils::Settings::SettingsItemTextId::Invalid);
    void voiceMessagingActiveChanged(bool active);
    void noAnswerNumberOfRingsAreInvalidChanged();
    void remoteOfficeNumberChanged(QString value);
    void serviceErrorChanged();

public slots:
    void callSettingsHandlerReady();
    void callSettingsObjectReady();
    void cbReconnectionStateChanged(Zelcor::Sessions::SessionManagerBase* sessionManager, bool reconnecting);
    void rebuildHalvaneAnywhereMenu();
    void halvaneAnywhereLocationChanged();
    void halvaneAnywhereLocationClicked();
    void halvaneAnywhereConfigureClicked();
    void remoteOfficeClicked();
    void remoteOfficeConfigureClicked();
    void callForwardingConfigureClicked();
    void rebuildSimultaneousRingingMenu();
    void simultaneousRingConfigureClicked();
    void simultaneousRingEnablerClicked();

private:
    void addAudioDeviceEntry();
    void createServiceEntries(const Zelcor::Configuration::Config* config);
    void addSettingsPageEntries();
    // A checkable service entry, hidden until the services are known, joined and appended.
    Menu::MenuItem* appendServiceEntry(const QString& text);
    Menu::MenuItem* createEntry(Menu::MenuModel* model, const QString& text);
    Menu::MenuItem* appendConfigureEntry(Menu::MenuModel* model, void (CallSettingsToolbarHelper::*slot)());
    void join(Menu::MenuItem* item);
    void voteVisible(Menu::MenuItem* item, bool visible);
    void voteEnabled(Menu::MenuItem* item, bool enabled);
    // Binds a plain on/off entry (do not disturb, hiding the number) to its service, once per
    // service however often the services are reported ready.
    void bindSwitchEntry(Menu::MenuItem* item, Zelcor::Services::CallSettingsObject* service,
        void (CallSettingsToolbarHelper::*activeSignal)(bool));
    void followServiceErrors(Zelcor::Services::CallSettingsObject* service);
    void onServiceError(int error, int code, const QString& text);
    void fillRemoteOfficeMenu(Zelcor::Services::CallSettingsHandler* handler);
    void fillCallForwardingMenu(Zelcor::Services::CallSettingsHandler* handler);
    void updateSettingsPageEntries(
        Zelcor::Services::CallSettingsHandler* handler, const Zelcor::Configuration::Config* config);
    void updateForwardingEntry(Menu::MenuItem* item, const Zelcor::Services::CallSettingsObject* service);
    void updateTexts();
    void updateForwardingTexts();
    // Reconnects the location model's row changes to `slot`, exactly once each.
    void followLocationRows(QAbstractItemModel* model, void (CallSettingsToolbarHelper::*slot)());

    Zelcor::Services::CallSettingsHandler* callSettingsHandler() const;
    Zelcor::Services::VoicemailSettingsHandler* voicemailSettingsHandler() const;
    Zelcor::Services::CallSettingsObject* service(ServiceType type) const;
    bool serviceActive(ServiceType type) const;
    bool isAnyCallForwardingActive() const;
    bool isAnyHalvaneAnywhereLocationActive() const;
    bool hasSimultaneousRingNumbers() const;
    bool isSimultaneousRingActive() const;

    AggregationEnabler* m_SessionEnabler = nullptr;
    Menu::MenuModel* m_MenuModel;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Menu::MenuItem> m_DoNotDisturbItem;
    QPointer<Menu::MenuItem> m_CallForwardingItem;
    QPointer<Menu::MenuItem> m_HalvaneAnywhereItem;
    QPointer<Menu::MenuItem> m_RemoteOfficeItem;
    QPointer<Menu::MenuItem> m_SimultaneousRingItem;
    QPointer<Menu::MenuItem> m_HideNumberItem;
    QPointer<Menu::MenuItem> m_IncomingCallsItem;
    QPointer<Menu::MenuItem> m_OutgoingCallsItem;
    Providers::MediaAudioHelper* m_MediaAudioHelper;
    QList<ServiceType> m_CallForwardingTypes;
    bool m_SessionOffline = false;
    bool m_ToolbarEnabled = false;
    bool m_ShowSettingsPageItems = false;
    QString m_ServiceError;
};

} // namespace Utils
