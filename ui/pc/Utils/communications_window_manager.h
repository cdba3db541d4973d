#pragma once
// Owner of the UI of every communication session; created when a session opens.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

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

class CommunicationsWindowManager : public QObject
{
    Q_OBJECT
public:
    CommunicationsWindowManager(NotificationManager* notificationManager,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Preferences::Watcher* watcher);

    // Second-stage set-up after sign-in; false without a session.
    bool Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory);
    bool areCommunicationControlsVisible(int callId) const;
    bool ensureCommunicationControlsAreVisible(int callId, bool accepted);
    bool activateDialpad(int callId);

signals:
    void openPreferences(int page, int section, int item);
    void webTabOpened();

private:
    QPointer<NotificationManager> m_NotificationManager;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Preferences::Watcher> m_Watcher;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Utils
