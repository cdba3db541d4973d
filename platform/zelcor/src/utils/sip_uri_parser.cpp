/*
 * Turns SIP addresses into a form for comparing and a name for showing. Both uses expect that an
 * address without a user part may hold a phone number as its host.
 */
#include "zelcor/utils/sip_uri_parser.h"

#include "zelcor/utils/phone_number_parser.h"

namespace Zelcor {
namespace Utils {

SipUriParser::SipUriParser(const Configuration::Config* config)
    : m_Config(config)
{ }

QString SipUriParser::matchableUri(const QString& uri) const
{
    const Qor::Sip::Uri parsed = Qor::Sip::Uri::parse(Qor::Bytes::fromQString(uri));
    const QString user = parsed.Username().toQString();
    const QString host = parsed.Host().toQString();
    // "sip:+15550100" carries the number where the host would be.
    if (user.isEmpty())
        return PhoneNumberParser::isValidPhoneNumber(host) ? PhoneNumberParser::normalizePhoneNumber(host)
                                                           : host.toLower();
    return user + QLatin1Char('@') + host.toLower();
}

QString SipUriParser::displayNameFromUri(const QString& uri) const
{
    return displayNameFromUri(Qor::Sip::UriPtr(Qor::Sip::Uri::parse(Qor::Bytes::fromQString(uri))));
}

QString SipUriParser::displayNameFromUri(const Qor::Sip::UriPtr& uri) const
{
    // The first of display name, user part and host that has text wins; a display name made only
    // of blanks counts as none.
    const QString name = uri.DisplayName().toQString().trimmed();
    if (!name.isEmpty())
        return name;
    if (!uri.Username().isEmpty())
        return uri.Username().toQString();
    // A bare number: "sip:+15550100" holds it where the host would be.
    return uri.get() ? uri->Host().toQString() : QString();
}

} // namespace Utils
} // namespace Zelcor
