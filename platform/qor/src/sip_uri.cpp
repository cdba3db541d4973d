/*
 * Splits a SIP address, with or without a display name and angle brackets, into its parts by
 * searching for delimiters, and joins name and address again. Parsing reports no errors: an empty
 * address gives a default Uri, and parts that are not found stay unset.
 */
#include "qor/sip/uri.h"

namespace Qor {
namespace Sip {

Uri Uri::parse(const Bytes& text)
{
    Uri uri;
    QByteArray rest = text.toByteArray().trimmed();
    const int open = rest.indexOf('<');
    if (open >= 0) {
        const int close = rest.indexOf('>', open);
        QByteArray name = rest.left(open).trimmed();
        if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
            name = name.mid(1, name.size() - 2);
        // A bare "<sip:a@b>" leaves the name null, so toString() returns the address alone; an
        // empty quoted name is passed on as empty, not null.
        if (open > 0 || !name.isEmpty())
            uri.m_DisplayName = Bytes(name.isNull() ? QByteArray("") : name);
        rest = rest.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    }
    if (rest.isEmpty())
        return Uri();
    uri.m_Address = Bytes(rest);

    // scheme:user[:password]@host[:port][;params][?headers]
    const int at = rest.lastIndexOf('@');
    const int colon = rest.indexOf(':');
    QByteArray afterScheme = rest;
    // In "bob@host:5060" the colon follows the '@', so it belongs to the port and no scheme is
    // taken.
    if (colon > 0 && (at < 0 || colon < at)) {
        uri.m_Scheme = Bytes(rest.left(colon));
        afterScheme = rest.mid(colon + 1);
    }
    const int userEnd = afterScheme.lastIndexOf('@');
    QByteArray hostPart = afterScheme;
    if (userEnd >= 0) {
        QByteArray user = afterScheme.left(userEnd);
        const int password = user.indexOf(':');
        if (password >= 0)
            user.truncate(password);
        uri.m_Username = Bytes(user);
        hostPart = afterScheme.mid(userEnd + 1);
    }
    // Cut before the port search, since a parameter may itself contain a colon.
    for (const char stop : { ';', '?' }) {
        const int end = hostPart.indexOf(stop);
        if (end >= 0)
            hostPart.truncate(end);
    }
    // host:port, leaving IPv6 brackets whole.
    const int port = hostPart.lastIndexOf(':');
    // "[::1]:5060" becomes "[::1]", while a plain "[::1]" stays whole because its last colon lies
    // before the bracket.
    if (port >= 0 && port > hostPart.lastIndexOf(']'))
        hostPart.truncate(port);
    uri.m_Host = Bytes(hostPart);
    return uri;
}

Bytes Uri::toString() const
{
    if (m_DisplayName.isNull())
        return m_Address;
    return Bytes(QByteArray("\"") + m_DisplayName.toByteArray() + "\" <" + m_Address.toByteArray() + '>');
}

Bytes UrlDecode(const Bytes& text)
{
    if (text.isNull())
        return Bytes();
    return Bytes(QByteArray::fromPercentEncoding(text.toByteArray()));
}

} // namespace Sip
} // namespace Qor
