#pragma once
// Reading JSON objects: the document of some bytes, its members by name or by a path of names.

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>

namespace Zelcor {
namespace Utils {

class JsonHelper
{
public:
    explicit JsonHelper(const QByteArray& bytes);

    // True when the bytes are a JSON object.
    bool isValid() const { return m_Valid; }
    bool contains(const QString& key) const { return m_Root.contains(key); }
    // A top-level member; an invalid QVariant when there is none.
    QVariant operator[](const QString& key) const { return m_Root.value(key).toVariant(); }
    // The member at a path of names through nested objects; invalid when the path leads nowhere.
    QVariant search(const QStringList& path) const;
    QVariantMap toMap() const { return m_Root.toVariantMap(); }

private:
    QJsonObject m_Root;
    bool m_Valid = false;
};

} // namespace Utils
} // namespace Zelcor
