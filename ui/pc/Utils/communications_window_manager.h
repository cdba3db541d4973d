#pragma once
// Owner of the UI of every communication session; created when a session opens.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>

class NotificationManager;

namespace Preferences {
class Watcher;
}
namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;

class CommunicationsWindowManager : public QObject
{
    Q_OBJECT
public:
    CommunicationsWindowManager(NotificationManager* notificationManager,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Preferences::Watcher* watcher);
    ~CommunicationsWindowManager() override;

    // Second-stage set-up after sign-in; false without a session.
    bool Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory);
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session.data(); }

    // True when the call's UI exists and is visible.
    bool areCommunicationControlsVisible(int callId) const;
    // True when the call's UI is visible; brings it forward.
    bool ensureCommunicationControlsAreVisible(int callId, bool accepted);
    // True when it made the call's dial pad visible.
    bool activateDialpad(int callId);
    // True when some open communications window is kept on top.
    bool isAnyWindowAlwaysOnTop() const;

    // The UI data of every communication session, in the order the sessions began.
    QList<CommunicationSessionUiData*> getCommsUiDatas() const;
    // Takes a session's UI data; it leaves the list when it is destroyed.
    void addCommsUiData(CommunicationSessionUiData* data);

public slots:
    // The add-in interface announced new voice messages.
    void checkVoiceMails();

signals:
    void openPreferences(int page, int section, int item);
    void webTabOpened();

private:
    QPointer<NotificationManager> m_NotificationManager;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Preferences::Watcher> m_Watcher;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QPointer<Providers::Factory> m_Factory;
    QList<QPointer<CommunicationSessionUiData>> m_UiDatas;
};

} // namespace Utils
