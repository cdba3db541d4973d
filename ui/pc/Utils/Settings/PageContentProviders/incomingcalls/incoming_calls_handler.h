#pragma once
// The Incoming Calls page: the call services the server keeps for the account (do not disturb,
// anonymous call rejection, call forwarding, simultaneous ring, remote office, call waiting, the
// anywhere locations) and the web-pop address. The page keeps no service value: its items read
// through to the core service objects, and every change is handed to them at once. While an
// object waits for the server its item is busy; a refusal shows the server's error text.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "zelcor/qvi/qvi_callback.h"
#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/services/call_settings_object.h"

#include <QPointer>
#include <QScopedPointer>

namespace Zelcor {
namespace Controllers {
class HalvaneAnywhereController;
class MorvLocation;
class SimultaneousRingController;
} // namespace Controllers
namespace Services {
class CallSettingsHandler;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class CallForwardingItem;
class HalvaneAnywhereLocationItem;
class SettingsItem;

class IncomingCallsHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit IncomingCallsHandler(QObject* parent);
    ~IncomingCallsHandler() override;

public slots:
    void pageActiveChanged(bool active) override;

public:
    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

    // The most numbers the simultaneous-ring group lets the user list.
    static const int MaxSimultaneousRingLines = 10;

public slots:
    void callSettingsServicesReady();
    void callForwardingSwitchChanged(bool on);
    void callForwardingActiveChanged();
    void callForwardingErrorResetClicked();
    void callForwardingSwitchChildItemsChanged();
    void simultaneousRingSwitchChanged(bool on);
    void addSimultaneousRingDetails();
    void addNewSimultaneousRingDetail(const QString& phoneNumber);
    void simultaneousRingOperationSucceeded();
    void simultaneousRingOperationFailed(Zelcor::Qvi::QviCallback::Error error, const Zelcor::Qvi::QviErrorInfo& info);
    void simultaneousRingNumberActiveChanged(bool isActive);
    void halvaneAnywhereSwitchChanged(bool on);
    void addHalvaneAnywhereLocations();
    void newHalvaneAnywhereLocationAdded(Zelcor::Controllers::MorvLocation* location);
    void halvaneAnywhereLocationRemoved(Zelcor::Controllers::MorvLocation* location);
    void halvaneAnywhereLocationDetailsChanged(Zelcor::Controllers::MorvLocation* location);
    void addNewHalvaneAnywhereLocation();
    void halvaneAnywhereLocationActiveChanged();
    void halvaneAnywhereLocationItemChanged();
    void halvaneAnywhereOperationSucceeded(Zelcor::Controllers::MorvLocation* location);
    void halvaneAnywhereOperationFailed(Zelcor::Controllers::MorvLocation* location,
        Zelcor::Qvi::QviCallback::Error error, const Zelcor::Qvi::QviErrorInfo& info);
    void webpopURLChanged(const QString& url);

private:
    using Type = Zelcor::Services::CallSettingsObject::Type;

    bool initSection(SettingsSection* section, const SettingsConfig& config);
    void addSwitch(Type type, SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId,
        SettingsSection* section, QObject* itemParent);
    // onChanged sends a switch's change to the service, activeChanged shows the server's state.
    void bindServiceSwitch(SettingsItem* item, Zelcor::Services::CallSettingsObject* object);
    void connectCallSettingsSignals(
        SettingsItem* item, Zelcor::Services::CallSettingsObject* object, SettingsItemTextId::Value errorTextId);
    void addCallForwardingSettings(Type type, SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId);
    Zelcor::Services::CallSettingsObject* getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const;
    Zelcor::Services::CallSettingsObject* callSettingsObject(Type type) const;
    bool configurationFlag(int id) const;
    // The item is usable while the server's sub-session is up, from now on.
    void watchNetwork(SettingsItem* item);

    void populateCallForwardingSettings(SettingsSection* section, QObject* itemParent);
    void populateSimultaneousRingSettings(SettingsSection* section, QObject* itemParent);
    void populateRemoteOfficeSettings(SettingsSection* section, QObject* itemParent);
    void populateCallWaitingSettings(SettingsSection* section, QObject* itemParent);
    void populateHalvaneAnywhereSettings(SettingsSection* section, QObject* itemParent);
    void populateWebpopSettings(SettingsSection* section, QObject* itemParent);
    // A group column of service `type`, or null when the account lacks the service.
    SettingsItem* addGroupColumn(Type type, SettingsSection* section, QObject* itemParent);

    // The error text of a failure: the server's own text and code for a refusal, else the
    // shared text of its kind.
    QString serverErrorText(int kind, int code, const QString& text) const;
    QString serviceErrorText(SettingsItemTextId::Value errorTextId) const;

    // ---- simultaneous ring
    void addSimultaneuosRingItems();
    bool hasSimultaneousRingNumber() const;
    void updateSimultaneousRingNumberError();

    // ---- anywhere
    void addHalvaneAnywhereItems();
    void connectHalvaneAnywhereLocationItemSignals(HalvaneAnywhereLocationItem* line);
    bool isAnyHalvaneAnywhereLocationActive() const;
    QList<Zelcor::Controllers::MorvLocation*> halvaneAnywhereLocations() const;
    QList<HalvaneAnywhereLocationItem*> linesOf(Zelcor::Controllers::MorvLocation* location) const;
    int findLocationItemIndex(Zelcor::Controllers::MorvLocation* location) const;
    void setHalvaneAnywhereErrorForLocation(
        Zelcor::Controllers::MorvLocation* location, SettingsItemTextId::Value errorTextId);
    // Shows a location's values on its lines without writing them back.
    void refreshLocationLines(Zelcor::Controllers::MorvLocation* location);
    void dropPendingLocation();

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    SessionStateWatcherEnabler* m_NetworkEnabler = nullptr;
    QPointer<Zelcor::Services::CallSettingsHandler> m_CallSettingsHandler;
    QPointer<SettingsItem> m_CallForwardingSwitch;
    // Whether any forwarding kind was active at the last report: the switch turns off when the
    // server stops forwarding, not while the user picks a first kind.
    bool m_CallForwardingWasActive = false;
    QPointer<Zelcor::Controllers::SimultaneousRingController> m_SimultaneousRingController;
    QPointer<SettingsItem> m_SimultaneousRingColumn;
    QPointer<SettingsItem> m_SimultaneousRingSwitch;
    QPointer<SettingsItem> m_SimultaneousRingNumbersColumn;
    int m_SimultaneousRingErrorKind = 0;
    int m_SimultaneousRingErrorCode = 0;
    QString m_SimultaneousRingErrorText;
    bool m_AddingSimultaneousRingNumber = false;
    bool m_SimultaneousRingSwitchOffPending = false;
    // The number typed into the new-number line while it is being added: a refused one stays on
    // the line so that the user can correct it.
    QString m_SimultaneousRingNumberBeingAdded;
    QPointer<Zelcor::Controllers::HalvaneAnywhereController> m_HalvaneAnywhereController;
    QPointer<SettingsItem> m_HalvaneAnywhereSwitch;
    QPointer<SettingsItem> m_HalvaneAnywhereColumn;
    QPointer<SettingsItem> m_HalvaneAnywhereLocationsColumn;
    QPointer<SettingsItem> m_WebpopSwitch;
    QPointer<SettingsItem> m_WebpopUrlField;
    int m_HalvaneAnywhereErrorKind = 0;
    int m_HalvaneAnywhereErrorCode = 0;
    QString m_HalvaneAnywhereErrorText;
    QPointer<HalvaneAnywhereLocationItem> m_HalvaneAnywhereNewLocationItem;
    // A renumbered location's values until the server lists the new number; the old location
    // is removed only then, so that a refused addition loses nothing.
    QScopedPointer<Zelcor::Controllers::MorvLocation> m_PendingLocation;
    QPointer<Zelcor::Controllers::MorvLocation> m_PendingReplacedLocation;
    int m_PendingLocationIndex = 0;
};

} // namespace Settings
} // namespace Utils
