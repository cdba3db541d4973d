/*
 * Sends the user to a web page of a configured service and waits until the service reports how the
 * verification ended. A first request fetches a page address and a status address. The page is
 * opened for the user, while the status address is requested again and again, with growing pauses,
 * until a status code decides or the limit is reached. At most one request runs at a time, held in
 * m_Reply, and m_State tells the shared reply handlers which step it belongs to. The outcome is
 * reported through verificationSuccessful or verificationFailed, which also remove the waiting
 * dialog.
 */
#include "Utils/external_service_verification.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/web_address.h"
#include "zelcor/utils/json_helper.h"
#include "zelcor/utils/user_agent.h"

#include <QAuthenticator>
#include <QDesktopServices>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace Utils {

namespace {
// Addresses of the service may carry session tokens in their query: logs get the rest only.
QString loggable(const QUrl& url)
{
    // User info goes as well, since finished() may put the user name there.
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString stateName(ExternalServiceVerification::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<ExternalServiceVerification::State>().valueToKey(state));
}
} // namespace

ExternalServiceVerification::ExternalServiceVerification(QObject* parent)
    : QObject(parent)
    , m_NetManager(new QNetworkAccessManager(this))
{
    LOG_INFO << "Constructing external service verification";
    CHECKED_CONNECT(m_NetManager, &QNetworkAccessManager::sslErrors, this, &ExternalServiceVerification::onSslErrors);
    CHECKED_CONNECT(m_NetManager, &QNetworkAccessManager::authenticationRequired, this,
        &ExternalServiceVerification::authenticationRequired);
    m_PollTimer.setSingleShot(true);
    CHECKED_CONNECT(&m_PollTimer, &QTimer::timeout, this, [this]() {
        // Checked again at the timeout, so that a poll neither revives a wait that has ended nor
        // replaces a running request.
        if (m_State == WaitingStatus && !m_Reply)
            startWaitingStatus(m_StatusUrl);
    });
}

ExternalServiceVerification::~ExternalServiceVerification()
{
    LOG_INFO << "Destructing external service verification";
    if (m_Reply) {
        // Disconnected first because abort() emits finished, which would otherwise call back into
        // an object being destroyed.
        m_Reply->disconnect(this);
        m_Reply->abort();
        m_Reply->deleteLater();
        m_Reply = nullptr;
    }
    delete m_WaitDialog.data();
    delete m_ConfirmDialog.data();
}

void ExternalServiceVerification::setUrl(const QString& url)
{
    m_ServiceUrl = QUrl(url, QUrl::TolerantMode);
}

void ExternalServiceVerification::setCredentials(const QString& username, const QString& password)
{
    m_Username = username;
    m_Password = password;
}

void ExternalServiceVerification::setCredentialsInQuery(bool inQuery)
{
    m_CredentialsInQuery = inQuery;
}

// Asks the user first; only a Yes leads on to accepted(). An empty address is logged and ends the
// call without any outcome signal.
void ExternalServiceVerification::start()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    if (m_ServiceUrl.isEmpty()) {
        LOG_ERROR << "Cannot start external service verification, because the configured URL is empty";
        return;
    }
    // Ends an earlier run before its dialogs are deleted. It leaves the state at None, in which
    // closed() reports no failure.
    stop();
    delete m_WaitDialog.data();
    delete m_ConfirmDialog.data();
    m_State = None;
    m_ConfirmDialog = Dialogs::MessageWindow::showMessage(tr("Address Verification"),
        tr("Do you need to update your address?"), false, QDialogButtonBox::Yes | QDialogButtonBox::No);
    CHECKED_CONNECT(
        m_ConfirmDialog.data(), &Dialogs::MessageWindow::messageAccepted, this, &ExternalServiceVerification::accepted);
}

// Starts over without asking the question again. This is refused while the question is still open,
// since answering it would start a second run.
void ExternalServiceVerification::update()
{
    if (m_ConfirmDialog) {
        LOG_ERROR << "Trying to update while still confirming";
        return;
    }
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    m_State = None;
    accepted();
}

QNetworkReply* ExternalServiceVerification::get(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, Zelcor::Utils::userAgent());
    request.setRawHeader("Accept", "application/json");
    return m_NetManager->get(request);
}

// Begins or restarts the run with the session request. A waiting dialog that is still open is
// reused, so its connections are made only once per dialog.
void ExternalServiceVerification::accepted()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    if (!m_WaitDialog) {
        m_WaitDialog = Dialogs::MessageWindow::showMessage(tr("Waiting..."),
            tr("After your address has been updated you will be able to proceed."), false, QDialogButtonBox::Cancel);
        CHECKED_CONNECT(
            m_WaitDialog.data(), &Dialogs::MessageWindow::closed, this, &ExternalServiceVerification::closed);
        // Slots run in the order they were connected, so on Cancel the run is stopped before the
        // failure is announced. The state is then None, and a closed signal that follows does not
        // report a second failure.
        CHECKED_CONNECT(
            m_WaitDialog.data(), &Dialogs::MessageWindow::messageRejected, this, &ExternalServiceVerification::stop);
        CHECKED_CONNECT(m_WaitDialog.data(), &Dialogs::MessageWindow::messageRejected, this,
            &ExternalServiceVerification::verificationFailed);
        CHECKED_CONNECT(
            this, &ExternalServiceVerification::verificationFailed, m_WaitDialog.data(), &QObject::deleteLater);
        CHECKED_CONNECT(
            this, &ExternalServiceVerification::verificationSuccessful, m_WaitDialog.data(), &QObject::deleteLater);
    }
    if (m_Reply) {
        // The old reply must not reach finished() or error(), which would apply its end to the new
        // run.
        m_Reply->disconnect(this);
        m_Reply->abort();
        m_Reply->deleteLater();
    }
    m_PollTimer.stop();
    m_Polls = 0;
    m_Reply = get(m_ServiceUrl);
    CHECKED_CONNECT(m_Reply, &QNetworkReply::finished, this, &ExternalServiceVerification::finished);
    CHECKED_CONNECT(m_Reply, &QNetworkReply::errorOccurred, this, &ExternalServiceVerification::error);
    m_State = FetchingSession;
}

// Returns an empty address for text that does not parse strictly or is not a web address;
// finished() tests for that before opening anything.
QUrl ExternalServiceVerification::pageUrl(const QString& redirectUrl)
{
    const QUrl url(redirectUrl, QUrl::StrictMode);
    return isWebAddress(url) ? url : QUrl();
}

// Handles the end of both kinds of request, told apart by m_State. For the session request it
// reads the answer; for a status request it only plans the next poll, because decisions are made
// in downloadProgress().
void ExternalServiceVerification::finished()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    if (m_State == Finished)
        return;
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    // A late signal from a reply that has since been replaced is ignored, so it cannot consume the
    // current one.
    if (!m_Reply || (reply && reply != m_Reply)) {
        if (!m_Reply)
            emit verificationFailed();
        return;
    }
    const QByteArray body = m_Reply->readAll();
    LOG_INFO << "http status: " << m_Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply may be the sender of the running signal, so it is deleted later and not here.
    // Clearing m_Reply frees the slot for the status request below and lets the poll timer work.
    m_Reply->deleteLater();
    m_Reply = nullptr;
    LOG_INFO << "State: " << stateName(m_State);

    switch (m_State) {
    case FetchingSession: {
        const Zelcor::Utils::JsonHelper json(body);
        if (!json.isValid()) {
            m_State = Error;
            emit verificationFailed();
            return;
        }
        const QString redirectUrl = json[QStringLiteral("redirect_url")].toString();
        m_StatusUrl = json[QStringLiteral("status_url")].toString();
        QUrl page = pageUrl(redirectUrl);
        const QUrl status(m_StatusUrl, QUrl::StrictMode);
        LOG_INFO << "redirectUrl: " << loggable(page) << " m_StatusUrl: " << loggable(status);
        // Both addresses are checked before the page opens, so the user is not sent to a page
        // whose outcome could not be followed.
        if (page.isEmpty() || !isWebAddress(status)) {
            LOG_ERROR << "The service answered with an address that is not http or https";
            m_State = Error;
            emit verificationFailed();
            return;
        }
        // The password never goes into the page address: addresses end up in browser history,
        // logs and referrers. The user signs in on the page; only the user name is passed on.
        if (m_CredentialsInQuery) {
            QUrlQuery query(page);
            query.addQueryItem(QStringLiteral("username"), m_Username);
            page.setQuery(query);
        } else {
            page.setUserName(m_Username);
        }
        // A page opener that has been set takes the place of the system's browser.
        if (m_PageOpener)
            m_PageOpener(page);
        else
            QDesktopServices::openUrl(page);
        m_Polls = 0;
        startWaitingStatus(m_StatusUrl);
        break;
    }
    case WaitingStatus:
        LOG_INFO << "Resume waiting the status";
        scheduleStatusPoll();
        break;
    case None:
        break;
    // Reached in the Error state, which error() sets for an unknown protocol and leaves to be
    // reported here.
    default:
        emit verificationFailed();
        break;
    }
}

void ExternalServiceVerification::scheduleStatusPoll()
{
    // A status stream may end without a decision; asking again at once would hammer the service.
    if (m_Polls >= kMaxStatusPolls) {
        LOG_ERROR << "No verification outcome after " << m_Polls << " status requests";
        m_State = Error;
        emit verificationFailed();
        return;
    }
    // The pause doubles with each request. m_Polls is at least 1 here, as startWaitingStatus()
    // counts before it sends, so the shift is never negative. With a first delay of 1000 ms,
    // requests 1, 2 and 3 are followed by 1000, 2000 and 4000 ms. The shift stops at 5, a factor
    // of 32, and kMaxPollDelayMs caps the result.
    const int delay = qMin(kMaxPollDelayMs, m_FirstPollDelayMs << qMin(m_Polls - 1, 5));
    m_PollTimer.start(qMax(0, delay));
}

// Sends one status request and counts it towards the limit. Only these replies are connected to
// downloadProgress(), so the body of the session request stays unread until finished() takes it.
void ExternalServiceVerification::startWaitingStatus(const QString& statusUrl)
{
    const QUrl url(statusUrl, QUrl::StrictMode);
    LOG_INFO << "Status address: " << loggable(url);
    if (!isWebAddress(url)) {
        m_State = Error;
        emit verificationFailed();
        return;
    }
    ++m_Polls;
    m_Reply = get(url);
    CHECKED_CONNECT(m_Reply, &QNetworkReply::finished, this, &ExternalServiceVerification::finished);
    CHECKED_CONNECT(m_Reply, &QNetworkReply::errorOccurred, this, &ExternalServiceVerification::error);
    CHECKED_CONNECT(m_Reply, &QNetworkReply::downloadProgress, this, &ExternalServiceVerification::downloadProgress);
    m_State = WaitingStatus;
}

// Reads the status while the reply is still open, so a decision takes effect without waiting for
// the stream to end. Text that is not valid JSON is dropped and the wait goes on.
void ExternalServiceVerification::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (!m_Reply || m_Reply->bytesAvailable() <= 0)
        return;
    LOG_INFO << "bytesReceived: " << bytesReceived << ", bytesTotal: " << bytesTotal;
    const QByteArray bytes = m_Reply->readAll();
    // The stream may carry tokens: its size is logged, never its text.
    LOG_DEBUG << "Status data of " << bytes.size() << " bytes";
    const Zelcor::Utils::JsonHelper json(bytes);
    if (!json.isValid())
        return;
    const int code = json[QStringLiteral("statusCode")].toInt();
    LOG_INFO << "Status Received: " << code;
    // A missing statusCode also reads as 0, so success requires that the field is really there.
    // Codes 1, 3, 5 and 30 end in failure, and other codes keep the wait going.
    if (code == 0 && json.contains(QStringLiteral("statusCode"))) {
        m_State = Finished;
        stop();
        // stop() has reset the state to None, so it is set again before listeners hear of the
        // outcome.
        m_State = Finished;
        emit verificationSuccessful();
    } else if (code == 1 || code == 3 || code == 5 || code == 30) {
        m_State = Finished;
        stop();
        m_State = Finished;
        emit verificationFailed();
    }
}

// Only adjusts the state and reports nothing itself, since Qt emits finished after an error and
// finished() acts on the state left here. While waiting, errors other than these two keep
// WaitingStatus, so a dropped connection leads to another poll.
void ExternalServiceVerification::error(QNetworkReply::NetworkError code)
{
    const QMetaEnum e = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    const char* key = e.valueToKey(code);
    LOG_ERROR << QStringLiteral("%1::%2(%3)")
                     .arg(QString::fromLatin1(e.scope()), QString::fromLatin1(e.enumName()),
                         key ? QString::fromLatin1(key) : QString::number(code))
              << " (" << int(code) << ")";
    LOG_INFO << "State: " << stateName(m_State);
    if (m_State == WaitingStatus) {
        if (code == QNetworkReply::OperationCanceledError)
            m_State = None;
        else if (code == QNetworkReply::ProtocolUnknownError)
            m_State = Error;
    } else if (m_State == FetchingSession) {
        m_State = None;
    }
}

// In the None state nothing is running or the run was already stopped, so closing the dialog is no
// failure then.
void ExternalServiceVerification::closed()
{
    if (m_State != None) {
        stop();
        emit verificationFailed();
    }
}

// Ends the run without announcing an outcome; that is left to the callers. It can be called at any
// time, even with nothing running.
void ExternalServiceVerification::stop()
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    m_PollTimer.stop();
    if (m_Reply) {
        QNetworkReply* reply = m_Reply;
        // Cleared before abort(), so that code running during the abort already sees that there is
        // no request.
        m_Reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_State = None;
}

void ExternalServiceVerification::authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    FUNCTION_TRACE(Qor::Core::Logging::LevelInfo);
    ASSERT_RETURN(reply && authenticator);
    // The credentials go to the configured service only, and only over an encrypted connection.
    const QUrl url = reply->url();
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().compare(m_ServiceUrl.host(), Qt::CaseInsensitive) != 0) {
        LOG_WARNING << "Not answering an authentication request of " << loggable(url);
        // With the authenticator left unfilled, Qt ends the request with an authentication error.
        return;
    }
    authenticator->setUser(m_Username);
    authenticator->setPassword(m_Password);
}

// Lets through only entries that report no error at all. Naming them in the call, instead of
// ignoring everything, means that a real certificate error still fails the connection.
void ExternalServiceVerification::onSslErrors(QNetworkReply* reply, QList<QSslError> errors)
{
    QList<QSslError> ignorable;
    for (const QSslError& e : errors) {
        LOG_ERROR << e.errorString();
        if (e.error() == QSslError::NoError) {
            LOG_INFO << "Ignoring QSslError::NoError";
            ignorable.append(e);
        }
    }
    if (reply && !ignorable.isEmpty())
        reply->ignoreSslErrors(ignorable);
}

} // namespace Utils
