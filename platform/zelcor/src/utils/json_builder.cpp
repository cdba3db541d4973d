/*
 * Sets values at key paths in nested maps, either in the builder's own map or in one the caller
 * passes by reference, which must then outlive the builder. m_Root points at whichever is in use,
 * and m_Changed turns true once a set really alters something.
 */
#include "zelcor/utils/json_builder.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace Zelcor {
namespace Utils {

namespace {

// Sets `value` at `path` below `map`; true when something changed.
bool setAt(QVariantMap& map, const QStringList& path, int index, const QVariant& value)
{
    const QString& key = path.at(index);
    if (index == path.size() - 1) {
        // contains() tells a missing key from one that holds an invalid value.
        if (map.contains(key) && map.value(key) == value)
            return false;
        map.insert(key, value);
        return true;
    }
    const QVariant existing = map.value(key);
    QVariantMap child = existing.type() == QVariant::Map ? existing.toMap() : QVariantMap();
    // The recursion stands left of || so that it runs in every case. `child` is a copy and has to
    // be inserted again: setting a/b to 1 where a is "x" replaces "x" with {b: 1}.
    const bool changed = setAt(child, path, index + 1, value) || existing.type() != QVariant::Map;
    map.insert(key, child);
    return changed;
}

} // namespace

JsonBuilder::JsonBuilder()
    : m_Root(&m_Own)
{ }

JsonBuilder::JsonBuilder(QVariantMap& root)
    : m_Root(&root)
{ }

JsonBuilder::JsonBuilder(const QVariantMap& initial)
    : m_Own(initial)
    , m_Root(&m_Own)
{ }

void JsonBuilder::set(const QString& key, const QVariant& value)
{
    set(QStringList { key }, value);
}

void JsonBuilder::set(const QStringList& path, const QVariant& value)
{
    if (path.isEmpty())
        return;
    if (setAt(*m_Root, path, 0, value))
        m_Changed = true;
}

QString JsonBuilder::toString(const QVariantMap& map, bool indented)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map))
                                 .toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact));
}

} // namespace Utils
} // namespace Zelcor
