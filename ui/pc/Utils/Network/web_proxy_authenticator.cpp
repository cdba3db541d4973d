/*
 * Answers a web page's proxy challenge from the stored credentials, at most once in a row for the
 * same host, user and password. What was already sent is remembered as a digest in a property of
 * the view, so each view has its own memory and it ends with the view. Requests of another type
 * are handed back untouched.
 */
#include "Utils/Network/web_proxy_authenticator.h"

#include "Utils/app_logging.h"
#include "zelcor/network_proxy/session_proxy_factory.h"

#include <QCryptographicHash>
#include <QObject>
#include <QVariantMap>

namespace Utils {
namespace Network {

namespace {

// The web engine's AuthenticationDialogRequest.AuthenticationTypeProxy.
const int ProxyRequest = 1;
// Kept on the view: per proxy host, a digest of the credentials it was given (never the
// credentials themselves).
const char AnsweredProperty[] = "keloProxyAnswers";

QString digestOf(const QString& user, const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(user.toUtf8());
    // The zero byte marks where the user ends; without it, user "ab" with password "c" and user
    // "a" with password "bc" would give the same digest.
    hash.addData(QByteArray(1, '\0'));
    hash.addData(password.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QPointer<const Zelcor::NetworkProxy::SessionProxyFactory>& WebProxyAuthenticator::credentials()
{
    // The guarded pointer turns null when the factory is destroyed, and challenges are then
    // rejected as if no source had been set.
    static QPointer<const Zelcor::NetworkProxy::SessionProxyFactory> kept;
    return kept;
}

void WebProxyAuthenticator::setCredentials(const Zelcor::NetworkProxy::SessionProxyFactory* source)
{
    credentials() = source;
}

bool WebProxyAuthenticator::answer(QObject* request, QObject* view)
{
    ASSERT_RETURN_VALUE(request, false);
    if (request->property("type").toInt() != ProxyRequest)
        return false;
    // Answered here: the engine shows no dialog of its own.
    request->setProperty("accepted", true);
    // Lower case gives each host a single key in the view's map, however the request spells it.
    const QString host = request->property("proxyHost").toString().toLower();
    const Zelcor::NetworkProxy::SessionProxyFactory* source = credentials();
    const QString user = source ? source->userFor(host) : QString();
    // Without a view there is nowhere to note what was sent, so nothing is sent.
    if (user.isEmpty() || !view) {
        LOG_INFO << "Web page: no stored credentials for the proxy " << host;
        QMetaObject::invokeMethod(request, "dialogReject");
        return true;
    }
    const QString password = source->passwordFor(host);
    const QString digest = digestOf(user, password);
    QVariantMap answered = view->property(AnsweredProperty).toMap();
    // The first challenge finds no digest and is answered; a second with the same password matches
    // and is rejected. After the stored password changes, the digest differs and the new one is
    // tried.
    if (answered.value(host).toString() == digest) {
        LOG_INFO << "Web page: the proxy " << host << " refused the stored credentials; not sent again";
        QMetaObject::invokeMethod(request, "dialogReject");
        return true;
    }
    answered.insert(host, digest);
    view->setProperty(AnsweredProperty, answered);
    LOG_INFO << "Web page: stored credentials sent to the proxy " << host;
    QMetaObject::invokeMethod(request, "dialogAccept", Q_ARG(QString, user), Q_ARG(QString, password));
    return true;
}

} // namespace Network
} // namespace Utils
