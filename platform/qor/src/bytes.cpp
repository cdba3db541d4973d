/*
 * Wraps a QByteArray, keeping null apart from empty when converting to and from QString, and reads
 * booleans from text.
 */
#include "qor/bytes.h"

namespace Qor {

Bytes::Bytes(const char* text)
    : m_Data(text ? QByteArray(text) : QByteArray())
{ }

Bytes::Bytes(const char* data, int size)
    : m_Data(data, size)
{ }

Bytes::Bytes(const QByteArray& bytes)
    : m_Data(bytes)
{ }

Bytes Bytes::fromQString(const QString& text)
{
    // Keep null apart from empty across the conversion.
    return text.isNull() ? Bytes() : Bytes(text.toUtf8());
}

QString Bytes::toQString() const
{
    return m_Data.isNull() ? QString() : QString::fromUtf8(m_Data);
}

// The sizes are compared first because qstrnicmp looks at only the given number of bytes: without
// that, "ab" would match "abc".
bool Bytes::caseInsensitiveAsciiCompare(const Bytes& other) const
{
    return m_Data.size() == other.m_Data.size()
        && qstrnicmp(m_Data.constData(), other.m_Data.constData(), static_cast<uint>(m_Data.size())) == 0;
}

// Blanks around the word are ignored. An unknown or empty word gives defaultValue and sets ok to
// false; "Yes" counts as known only with ignoreCase.
bool Bytes::toBool(bool defaultValue, bool ignoreCase, bool* ok) const
{
    QByteArray word = m_Data.trimmed();
    if (ignoreCase)
        word = word.toLower();
    bool known = true;
    bool value = defaultValue;
    if (word == "true" || word == "yes" || word == "on" || word == "1")
        value = true;
    else if (word == "false" || word == "no" || word == "off" || word == "0")
        value = false;
    else
        known = false;
    if (ok)
        *ok = known;
    return value;
}

} // namespace Qor
