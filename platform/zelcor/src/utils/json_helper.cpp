/*
 * Parses the bytes once and then looks values up by a path of keys. Input that fails to parse, or
 * whose top level is no object, leaves m_Root empty, so searches give an invalid QVariant.
 */
#include "zelcor/utils/json_helper.h"
#include "utils/json_parse.h"

#include <QJsonDocument>

namespace Zelcor {
namespace Utils {

JsonHelper::JsonHelper(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = parseJson(bytes, &error);
    m_Valid = error.error == QJsonParseError::NoError && document.isObject();
    if (m_Valid)
        m_Root = document.object();
}

QVariant JsonHelper::search(const QStringList& path) const
{
    if (path.isEmpty())
        return QVariant();
    QJsonValue value = m_Root;
    for (const QString& key : path) {
        // Arrays are not stepped into.
        if (!value.isObject() || !value.toObject().contains(key))
            return QVariant();
        value = value.toObject().value(key);
    }
    return value.toVariant();
}

} // namespace Utils
} // namespace Zelcor
