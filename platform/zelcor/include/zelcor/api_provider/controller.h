#pragma once
// The local interface for add-in connectors. Its server starts with the program; it binds to a
// session whose configuration enables the interface (configuration 346). Connectors that reach it
// are listed in the add-ins model (getModel(1)) and wait for the user's decision; only accepted
// connectors' commands are carried out, and web tabs open web addresses (http, https) only.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class QAbstractItemModel;

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
namespace ApiProvider {

class CommandHandler;
class ConnectorsModel;

class Controller : public QObject
{
    Q_OBJECT
public:
    // The controller's models.
    enum ConnectorModelType { ConnectorModel = 0, AddInsModel = 1 };

    explicit Controller(QObject* parent = nullptr);

    // Starts the local server connectors reach.
    void InitializeController();
    // Binds the connectors to a session; false when the session's configuration does not enable
    // the interface.
    bool Initialize(const Utils::SharedPointer<Contacts::Contacts>& contacts, Sessions::SessionManagerBase* session,
        Configuration::Config* config);
    void Uninitialize();
    bool isInitialized() const { return m_Initialized; }
    // The local servers listening: one once started.
    int serverCount() const { return m_ServerStarted ? 1 : 0; }
    // The controller's models by type (0 the connectors, 1 the add-ins: both list the connectors
    // that reached the interface); null for any other type.
    QAbstractItemModel* getModel(int type) const;
    CommandHandler* commandHandler() const { return m_Commands; }
    void languageChanged();
    void clearLogs();
    QVariantMap settingCache() const { return m_SettingCache; }

    // ---- what connectors send (an unknown client or tab is logged and ignored)
    void onConnectorConnected(
        int clientId, const QString& name, const QString& vendor, const QString& description, const QString& version);
    void onConnectorDisconnected(int clientId);
    void onOpenWebTabCommand(int clientId, const QString& url, const QString& name);
    void onUpdateWebTabCommand(int clientId, const QUuid& tabId, const QString& url, const QString& name);
    void onCloseWebTabCommand(int clientId, const QUuid& tabId);
    // "callVoicemail", "requestGuestJoinLink" or "showClientWindow"; or a command with one
    // argument after a blank: "createCall <number or address>", "createChat <chat address of a
    // contact>", "createMyRoomSession <chat address of a meeting room>", "activateSession <call id>".
    void onConnectorCommand(int clientId, const QString& command);
    // A presence state outside the known ones is logged and ignored.
    void onSetPresenceCommand(int clientId, int state);
    void onSetFreeTextCommand(int clientId, const QString& text);

public slots:
    void preferencesChanged();
    void onOstrelTokenChanged(const QString& token);
    void onOstrelLoginDestroyed();
    // The settings connectors may read.
    void setSettingCache(const QVariantMap& settings);
    // One of those settings changed (key: the settings item's name, value as text).
    void settingChanged(const QString& key, const QString& value);
    void updateSettingCacheForDefaultDialService(int callActionType);
    void guestJoinLinkReceived(const QString& guestLink);
    // The program opened a web tab for a connector's command.
    void onWebTabOpened(int clientId, const QUuid& tabId, const QString& url);

signals:
    void showClientWindowCommand();
    void callVoicemail();
    void communicationAttempt();
    void requestGuestJoinLink();
    // The command handler's commands, relayed.
    void openWebTab(int clientId, const QString& url, const QString& name);
    void updateWebTab(const QUuid& tabId, const QString& url, const QString& name);
    void closeWebTab(const QUuid& tabId);
    // An accepted connector sets the user's availability (by hand) or status text.
    void setPresence(
        int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert);
    void setFreeText(const QString& text);

    // A connector starts a communication; initiatingCommunication(true) comes before the request
    // and initiatingCommunication(false) after it.
    void createCall(const QString& address, int callActionType);
    void createChat(const QList<Zelcor::Contacts::IContact*>& contacts);
    void createMyRoomSession(const QString& chat);
    void initiatingCommunication(bool initiating);
    // A connector brings the session of a call forward.
    void activateSession(int callId);

private:
    bool acceptsCommandsOf(int clientId) const;
    void onCommandWithArgument(int clientId, const QString& name, const QString& argument);
    bool ownsTab(int clientId, const QUuid& tabId) const;
    void record(const QString& kind, const QVariantMap& details) const;

    bool m_ServerStarted = false;
    bool m_Initialized = false;
    bool m_HasOstrelToken = false;
    QVariantMap m_SettingCache;
    ConnectorsModel* m_Connectors;
    CommandHandler* m_Commands;
    QPointer<Sessions::SessionManagerBase> m_Session;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QHash<QUuid, int> m_Tabs; // tab -> client that opened it
};

} // namespace ApiProvider
} // namespace Zelcor
