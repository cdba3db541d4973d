#pragma once
// The local interface for add-in connectors. This build offers no connector servers, so the
// controller starts, answers and stays empty: Initialize reports false, no connection to a
// session is made, and its command signals never fire.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QString>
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

class Controller : public QObject
{
    Q_OBJECT
public:
    // The controller's models.
    enum ConnectorModelType { AddInsModel = 1 };

    explicit Controller(QObject* parent = nullptr);

    void InitializeController();
    // Binds the connectors to a session; false when there is no connector server to bind.
    bool Initialize(const Utils::SharedPointer<Contacts::Contacts>& contacts, Sessions::SessionManagerBase* session,
        Configuration::Config* config);
    void Uninitialize();
    bool isInitialized() const { return m_Initialized; }
    int serverCount() const { return 0; }
    // The controller's models by type (1: the add-ins); null while there is none.
    QAbstractItemModel* getModel(int type) const;
    void languageChanged();
    void clearLogs();
    QVariantMap settingCache() const { return m_SettingCache; }

public slots:
    void preferencesChanged();
    void onOstrelTokenChanged(const QString& token);
    void onOstrelLoginDestroyed();
    // The settings connectors may read.
    void setSettingCache(const QVariantMap& settings);
    void updateSettingCacheForDefaultDialService(int callActionType);
    void guestJoinLinkReceived(const QString& guestLink);

signals:
    void showClientWindowCommand();
    void callVoicemail();
    void communicationAttempt();
    void requestGuestJoinLink();

private:
    bool m_Initialized = false;
    bool m_HasOstrelToken = false;
    QVariantMap m_SettingCache;
};

} // namespace ApiProvider
} // namespace Zelcor
