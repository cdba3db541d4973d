/*
 * Builds the QXmpp client configuration for an outside chat server and decides when its stream or
 * file links may go unencrypted. Both decisions rest on one rule: the setup must be marked
 * loopback and its host must itself name this machine. A setup that asks for no TLS but fails that
 * rule still gets required TLS.
 */
#include "sessions/outside_server_sign_in.h"

#include "zelcor_logging.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Sessions {

namespace {
// The strongest first: the client takes the first of these the server offers, so PLAIN (over
// TLS) only when the server has no SCRAM.
const QString PreferredMechanism = QStringLiteral("SCRAM-SHA-256");
} // namespace

OutsideServerSignIn::OutsideServerSignIn(const Simulation::XmppServerSetup& setup)
    : m_Setup(setup)
{ }

bool OutsideServerSignIn::isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool OutsideServerSignIn::allowsPlainLinks() const
{
    return m_Setup.loopback && isLoopbackHost(m_Setup.host);
}

bool OutsideServerSignIn::allowsPlainStream() const
{
    return m_Setup.tls == QLatin1String("none") && allowsPlainLinks();
}

QXmppConfiguration OutsideServerSignIn::configuration(
    const QString& jid, const QString& resource, const QString& password) const
{
    QXmppConfiguration configuration;
    configuration.setHost(m_Setup.host);
    configuration.setPort(m_Setup.port);
    configuration.setDomain(QXmppUtils::jidToDomain(jid));
    configuration.setUser(QXmppUtils::jidToUser(jid));
    configuration.setResource(resource);
    configuration.setPassword(password);
    configuration.setSaslAuthMechanism(PreferredMechanism);
    configuration.setUseNonSASLAuthentication(false);
    if (allowsPlainStream()) {
        configuration.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
    } else {
        if (m_Setup.tls == QLatin1String("none"))
            ZELCOR_LOG_WARNING << "The chat server " << m_Setup.host
                               << " is not a marked loopback host: TLS is required all the same";
        configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
        // The library would go on past a certificate it cannot trust; we never do.
        configuration.setIgnoreSslErrors(false);
        // Starts from the system's list so that the added certificates extend it. If the path
        // yields none, the sign-in goes on with the system's alone.
        QList<QSslCertificate> trusted = QSslConfiguration::systemCaCertificates();
        if (!m_Setup.caCertificates.isEmpty()) {
            const QList<QSslCertificate> added = QSslCertificate::fromPath(m_Setup.caCertificates);
            if (added.isEmpty())
                ZELCOR_LOG_WARNING << "No certificate read from " << m_Setup.caCertificates;
            trusted += added;
        }
        configuration.setCaCertificates(trusted);
    }
    return configuration;
}

} // namespace Sessions
} // namespace Zelcor
