#pragma once
// Read access to one JSON object given as bytes.

#include <QByteArray>
#include <QVariantMap>

namespace Zelcor {
namespace Utils {

class JsonHelper
{
public:
    explicit JsonHelper(const QByteArray& json);

    // True when the bytes are one valid JSON object.
    bool isValid() const { return m_Valid; }
    explicit operator bool() const { return m_Valid; }
    bool contains(const QString& key) const { return m_Values.contains(key); }
    // The member's value; an invalid QVariant when there is none.
    QVariant operator[](const QString& key) const { return m_Values.value(key); }

private:
    bool m_Valid = false;
    QVariantMap m_Values;
};

} // namespace Utils
} // namespace Zelcor
