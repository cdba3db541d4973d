#pragma once
// Writing JSON objects. A builder made over a map the caller owns changes that map in place;
// one made from a copy keeps its own.

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Zelcor {
namespace Utils {

class JsonBuilder
{
public:
    JsonBuilder();
    // Changes `root` in place.
    explicit JsonBuilder(QVariantMap& root);
    // Starts from a copy of `initial`.
    explicit JsonBuilder(const QVariantMap& initial);
    // A copy would write into the other builder's map.
    JsonBuilder(const JsonBuilder&) = delete;
    JsonBuilder& operator=(const JsonBuilder&) = delete;

    // Sets a top-level member.
    void set(const QString& key, const QVariant& value);
    // Sets the member at a path of names; objects on the way are made (a member on the way that is
    // not an object is replaced by one).
    void set(const QStringList& path, const QVariant& value);
    // Whether any set of this builder changed a stored value.
    bool hasChanges() const { return m_Changed; }
    const QVariantMap& map() const { return *m_Root; }

    // The JSON text, compact or indented.
    QString toString(bool indented) const { return toString(*m_Root, indented); }
    static QString toString(const QVariantMap& map, bool indented);

private:
    QVariantMap m_Own;
    QVariantMap* m_Root;
    bool m_Changed = false;
};

} // namespace Utils
} // namespace Zelcor
