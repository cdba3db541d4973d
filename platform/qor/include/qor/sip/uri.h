#pragma once
// SIP addresses: a parsed value, its reference-counted handle and URL decoding.

#include "qor/bytes.h"
#include "qor/core/refcounting/smart_ptr.h"

namespace Qor {
namespace Sip {

class Uri
{
public:
    Uri() = default;
    // Reads "Display Name" <sip:user@host;params>, Name <sip:...> or a bare sip:user@host.
    static Uri parse(const Bytes& text);

    // False for an empty address.
    bool isValid() const { return !m_Address.isEmpty(); }
    // Null when the text had no display name, empty for "" <...>.
    const Bytes& DisplayName() const { return m_DisplayName; }
    const Bytes& Scheme() const { return m_Scheme; }
    const Bytes& Username() const { return m_Username; }
    const Bytes& Host() const { return m_Host; }
    // The address without the display name, as given.
    const Bytes& Address() const { return m_Address; }
    // The address, preceded by the quoted display name when there is one.
    Bytes toString() const;

    friend bool operator==(const Uri& a, const Uri& b)
    {
        return a.m_DisplayName == b.m_DisplayName && a.m_Address == b.m_Address;
    }
    friend bool operator!=(const Uri& a, const Uri& b) { return !(a == b); }

private:
    Bytes m_DisplayName;
    Bytes m_Scheme;
    Bytes m_Username;
    Bytes m_Host;
    Bytes m_Address;
};

// A shared, possibly empty, URI handle. DisplayName() and Username() of an empty handle are null.
class UriPtr : public Core::Refcounting::SmartPtr<Uri>
{
public:
    UriPtr() = default;
    UriPtr(const Core::Refcounting::SmartPtr<Uri>& other)
        : SmartPtr<Uri>(other)
    { }
    explicit UriPtr(const Uri& uri)
        : SmartPtr<Uri>(SmartPtr<Uri>::create(uri))
    { }

    Bytes DisplayName() const { return get() ? get()->DisplayName() : Bytes(); }
    Bytes Username() const { return get() ? get()->Username() : Bytes(); }
};

// Percent-decoding ("%40" -> "@"); a malformed escape stays as written.
Bytes UrlDecode(const Bytes& text);

} // namespace Sip
} // namespace Qor
