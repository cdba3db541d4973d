#pragma once
// Reads SIP addresses as the client compares and shows them: the matchable form lookups compare
// ("user@host" or a number, without scheme, parameters or display name) and the name to show for
// an address (its display name, else its user part).

#include "qor/sip/uri.h"

#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Utils {

class SipUriParser
{
public:
    // The configuration may be null; the simulated server has no dialling rules that change it.
    explicit SipUriParser(const Configuration::Config* config = nullptr);

    // "sip:Alice@Example.com;transport=tls" -> "Alice@example.com"; a number keeps its digits.
    QString matchableUri(const QString& uri) const;
    // The display name of "Name" <sip:...>, else the user part of the address.
    QString displayNameFromUri(const QString& uri) const;
    QString displayNameFromUri(const Qor::Sip::UriPtr& uri) const;

private:
    // Kept for the number rules of a configuration; no rule reads it yet.
    [[maybe_unused]] const Configuration::Config* m_Config;
};

} // namespace Utils
} // namespace Zelcor
