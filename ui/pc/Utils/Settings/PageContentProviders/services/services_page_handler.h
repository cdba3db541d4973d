#pragma once
// The Services page: the Ostrel pane switch, the team-telephony (busy-lamp window) preferences
// with the team line's ring signal, the availability rules kept on the server, and the
// call-centre agent state with the agent's queues.

#include "Utils/Settings/Helpers/ring_signal.h"
#include "Utils/Settings/PageContentProviders/page_content_provider.h"

#include "zelcor/presence/presence_state.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Zelcor {
namespace Services {
class CallCenterAgentHandler;
class CallCenterAgentQueue;
class PresenceRulesData;
class PresenceRulesHandler;
} // namespace Services
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class ServicesPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit ServicesPageHandler(QObject* parent);
    ~ServicesPageHandler() override;

    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

signals:
    void activeCalls(bool activeCalls);
    void ringSignalsChanged(const QStringList& ringSignals);
    void ringSignalChanged(const QString& ringSignal);
    void openFileDialog(const QString& title, const QString& path, const QStringList& namefilters);
    void requestPresenceRules();
    void queuesStatusChanged(const QString& statusDescription);

public slots:
    void pageActiveChanged(bool active) override;
    void blfControllerReady(bool ready);
    void ringSignalFileSelected(const QUrl& fileUrl);
    void playRingSignal();
    void presenceRulesTransactionStateChanged();
    void presenceRuleChanged();
    void callCenterServiceAssigned(bool assigned);
    void callCenterQueuesReceived(const QList<Zelcor::Services::CallCenterAgentQueue*>& queues);
    void callCenterQueueNameReceived(const QString& queueServiceId, const QString& queueName);
    void addCallCenterAgentItems();
    void queuesStateChanged();
    void uploadCallCenterDetails();
    void callCenterAgentDataPublished(bool success);
    void sendPresenceRulesRequest();
    void sendCallCenterAgentDetailsRequest();

protected:
    bool event(QEvent* event) override;

private:
    // One choice of the agent state drop-down: what the server knows, what the drop-down shows,
    // and the sentence below it.
    struct AgentState
    {
        QString id;
        QString name;
        QString description;
    };

    void initSection(const SettingsConfig& config);
    void populateOstrelSettings(SettingsSection* section, QObject* itemParent);
    void populateTeamTelephonySettings(SettingsSection* section, QObject* itemParent);
    void addTeamTelephonyRingSignalRow();
    void refreshRingSignals();
    bool chooseRingSignal(const QString& description);
    void populatePresenceRulesSettings(SettingsSection* section, QObject* itemParent);
    static QList<SettingsItemTextId::Value> presenceRuleStateToSubItemTextIds(
        Zelcor::Presence::PresenceState::IMPState state);
    // Sets the options and number fields from the model's rules and records which rule each
    // belongs to.
    void applyPresenceRules();
    QString presenceRulesErrorText() const;
    void populateQueuesSettings(SettingsSection* section, QObject* itemParent);
    void updateAgentStates();
    QString currentAgentStateDescription() const;
    static Zelcor::Services::CallCenterAgentQueue* queueForItem(const SettingsItem& item);
    static QString queueLineName(const SettingsItem& item);
    bool chooseAgentState(const QString& name);
    bool chooseLineAvailability(const SettingsItem& item, const QString& text);
    void deleteQueues();

    QPointer<SessionStateWatcherEnabler> m_XmppStateEnabler;
    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    QPointer<SettingsItem> m_TeamTelephonyColumn;
    Helpers::RingSignalChoices m_RingSignals;
    QList<Helpers::RingSignal> m_RingSignalCatalog;
    QString m_RingSignal;
    QPointer<SettingsItem> m_PresenceRulesColumn;
    // Owned by the provider.
    QPointer<Zelcor::Services::PresenceRulesHandler> m_PresenceRulesHandler;
    // The options by their own text id, the number fields by their set-number text id.
    QHash<SettingsItemTextId::Value, SettingsItem*> m_PresenceRuleItems;
    // The number last written to each field, by set-number text id.
    QHash<SettingsItemTextId::Value, QString> m_ForwardNumbers;
    QHash<SettingsItem*, QPointer<Zelcor::Services::PresenceRulesData>> m_ItemRules;
    QPointer<Zelcor::Services::CallCenterAgentHandler> m_CallCenterAgentHandler;
    QPointer<SettingsItem> m_QueuesColumn;
    QList<AgentState> m_AgentStates;
    int m_SelectedAgentState = -1;
    // Owned by the provider.
    QList<Zelcor::Services::CallCenterAgentQueue*> m_Queues;
    bool m_PageActive = false;
    Zelcor::Sessions::SessionManagerBase* m_SessionManager = nullptr;
};

} // namespace Settings
} // namespace Utils
