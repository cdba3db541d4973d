#pragma once
// The base library's byte string. A null string (never set) differs from an empty one, as the
// core library's values do. Conversions to and from QString use UTF-8.

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Qor {

class Bytes
{
public:
    Bytes() = default;
    Bytes(const char* text); // a null pointer gives a null string
    Bytes(const char* data, int size);
    Bytes(const QByteArray& bytes);

    static Bytes fromQString(const QString& text);
    QString toQString() const;
    const QByteArray& toByteArray() const { return m_Data; }

    const char* constData() const { return m_Data.constData(); }
    const char* data() const { return m_Data.constData(); }
    int size() const { return m_Data.size(); }
    bool isNull() const { return m_Data.isNull(); }
    bool isEmpty() const { return m_Data.isEmpty(); }

    // True when both hold the same text, ASCII letters compared without regard to case.
    bool caseInsensitiveAsciiCompare(const Bytes& other) const;

    // "true", "yes", "on", "1" give true; "false", "no", "off", "0" give false (blanks around
    // are ignored). Anything else gives defaultValue and sets *ok to false.
    bool toBool(bool defaultValue = false, bool ignoreCase = true, bool* ok = nullptr) const;

    friend bool operator==(const Bytes& a, const Bytes& b) { return a.m_Data == b.m_Data; }
    friend bool operator!=(const Bytes& a, const Bytes& b) { return a.m_Data != b.m_Data; }
    friend bool operator<(const Bytes& a, const Bytes& b) { return a.m_Data < b.m_Data; }

private:
    QByteArray m_Data;
};

inline uint qHash(const Bytes& bytes, uint seed = 0)
{
    return qHash(bytes.toByteArray(), seed);
}

} // namespace Qor

Q_DECLARE_METATYPE(Qor::Bytes)
