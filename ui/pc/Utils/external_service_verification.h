#pragma once
// Confirms or updates the user's registered (emergency) address with an external web service:
// asks the user, fetches a session from the service, opens the service's page in the browser and
// follows a status stream until the service reports the outcome.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QTimer>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

class ExternalServiceVerification : public QObject
{
    Q_OBJECT
public:
    enum State { None = 0, FetchingSession = 1, WaitingStatus = 2, Finished = 3, Error = 4 };
    Q_ENUM(State)

    // Status requests that end without a decision are repeated after a growing pause, at most
    // this many times in a row.
    static constexpr int kMaxStatusPolls = 10;
    static constexpr int kFirstPollDelayMs = 1000;
    static constexpr int kMaxPollDelayMs = 30000;

    explicit ExternalServiceVerification(QObject* parent = nullptr);
    ~ExternalServiceVerification() override;

    void setUrl(const QString& url);
    void setCredentials(const QString& username, const QString& password);
    void setCredentialsInQuery(bool inQuery);
    // Test hooks: the first poll pause, and the page opener (the default browser otherwise).
    void setPollDelayMs(int ms) { m_FirstPollDelayMs = ms; }
    void setPageOpener(std::function<void(const QUrl&)> opener) { m_PageOpener = std::move(opener); }

    State state() const { return m_State; }
    void update();
    void startWaitingStatus(const QString& statusUrl);

    Dialogs::MessageWindow* confirmDialog() const { return m_ConfirmDialog.data(); }
    Dialogs::MessageWindow* waitDialog() const { return m_WaitDialog.data(); }

    // The page address handed to the browser: the service's redirect address, only over
    // http(s); invalid otherwise. The credentials never go into it.
    static QUrl pageUrl(const QString& redirectUrl);

signals:
    void verificationFailed();
    void verificationSuccessful();

public slots:
    void start();
    void stop();
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void accepted();
    void closed();
    void finished();
    void error(QNetworkReply::NetworkError code);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onSslErrors(QNetworkReply* reply, QList<QSslError> errors);

private:
    QNetworkReply* get(const QUrl& url);
    void scheduleStatusPoll();

    QUrl m_ServiceUrl;
    QNetworkAccessManager* m_NetManager;
    QNetworkReply* m_Reply = nullptr;
    State m_State = None;
    QPointer<Dialogs::MessageWindow> m_WaitDialog;
    QPointer<Dialogs::MessageWindow> m_ConfirmDialog;
    QString m_Username;
    QString m_Password;
    QString m_StatusUrl;
    bool m_CredentialsInQuery = false;
    QTimer m_PollTimer;
    int m_Polls = 0;
    int m_FirstPollDelayMs = kFirstPollDelayMs;
    std::function<void(const QUrl&)> m_PageOpener;
};

} // namespace Utils
