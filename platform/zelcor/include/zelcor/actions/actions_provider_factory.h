#pragma once
// Makes the action providers of one session and owns the enablers the whole session shares: the
// watcher of open communications, the call services and the mail program. The program derives
// its own factory from this one to wire every provider to its handlers.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Actions {

class CallServicesEnabler;
class CommsSessionWatcherEnabler;
class EmailEnabler;
class Provider;

class ActionsProviderFactory : public QObject
{
    Q_OBJECT
public:
    explicit ActionsProviderFactory(Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    ~ActionsProviderFactory() override;

    Sessions::SessionManagerBase* session() const;

    // A new provider owned by `parent`. `sessionEnablers`: its actions also follow the session's
    // shared enablers (a provider for the actions inside one open communication does not).
    // `config`: the configuration that decides which actions exist (null: the session's).
    virtual Provider* createActionsProvider(
        QObject* parent, bool sessionEnablers, const Configuration::Config* config = nullptr);

    CommsSessionWatcherEnabler* getCommsSessionWatcherEnabler() const { return m_CommsSessionWatcher; }
    CallServicesEnabler* getCallServicesEnabler() const { return m_CallServices; }
    EmailEnabler* getDefaultEmailAppEnabler() const { return m_Email; }

protected:
    QPointer<Sessions::SessionManagerBase> m_Session;

private:
    CommsSessionWatcherEnabler* m_CommsSessionWatcher;
    CallServicesEnabler* m_CallServices;
    EmailEnabler* m_Email;
};

} // namespace Actions
} // namespace Zelcor
