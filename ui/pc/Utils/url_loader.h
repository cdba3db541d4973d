#pragma once
// Turns a configured web address with placeholders into the address a QML web view loads. When the
// address asks for the server's sign-in token, the token is fetched first. The session's reload
// manager decides when a load may start and when a failed view reloads. The owner calls reload()
// once after construction; addresses reach the log only hashed. Only a server page address is
// published (see isServerPageAddress); a page that keeps failing is tried again after waits that
// double up to a minute, with one log record when it starts failing and one when it loads again.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QScopedPointer>
#include <QUrl>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Qvi {
class TokenRetriever;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {
class UrlReloadManager;
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
} // namespace Zelcor

namespace Utils {

class UrlLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool ostrel READ isOstrel CONSTANT)
public:
    enum State { ENone = 0, ELoading = 1, ESuccess = 2, EFailed = 3 };
    Q_ENUM(State)

    UrlLoader(const QString& url, bool fillPassword, const Zelcor::Configuration::Config* config,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Zelcor::Qvi::TokenRetriever* tokenRetriever,
        Zelcor::Utils::Credentials::CredentialsManager* credentials, Zelcor::Utils::UrlReloadManager* reloadManager,
        QObject* parent = nullptr);
    // Takes everything from the session, and reloads whenever its reload manager asks.
    UrlLoader(
        const QString& url, bool fillPassword, Zelcor::Sessions::SessionManagerBase* base, QObject* parent = nullptr);
    ~UrlLoader() override;

    QUrl url() const;
    State state() const;
    virtual bool isOstrel() const { return false; }

    // The view reports a page that failed to load.
    Q_INVOKABLE void viewFailedToLoad();
    // The view reports that the page loaded.
    Q_INVOKABLE void viewLoaded();
    // The wait before the pending retry of a failed page in milliseconds; 0 when none is pending.
    int retryDelayMs() const;

public slots:
    // Starts a load when the reload manager allows it and none is under way.
    void reload();
    void handleReloadView();
    void onTokenFetched(const QString& token, bool error);

signals:
    void urlChanged(QUrl url);
    void stateChanged(Utils::UrlLoader::State state);
    void requestReloadRights();
    void reloadView();
    void cannotLoadNetworkDown();

protected:
    // The address to publish for a token; empty after an error.
    virtual QUrl resolveUrl(const QString& token, bool error);
    virtual void doLoad();

    void setUrl(const QUrl& url, bool force);
    void setState(State state);
    // Ends a load: publishes the address, ESuccess or (after an error) EFailed.
    void publish(const QUrl& url, bool error);

    QString urlTemplate() const;
    const Zelcor::Configuration::Config* config() const;
    Zelcor::Utils::UrlReloadManager* reloadManager() const;
    // Application setting 51; empty when unset.
    static QString languageCode();
    void connectToSession(Zelcor::Sessions::SessionManagerBase* base);

private slots:
    // The wait after a failure is over: the reload manager is asked for a reload.
    void retryFailedView();

private:
    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Utils
