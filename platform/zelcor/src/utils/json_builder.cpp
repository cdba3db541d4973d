#include "zelcor/utils/json_builder.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Zelcor {
namespace Utils {

JsonBuilder::JsonBuilder(const QVariantMap& values)
    : m_Values(values)
{ }

void JsonBuilder::set(const QString& key, const QVariant& value)
{
    m_Values.insert(key, value);
}

QString JsonBuilder::toString(bool compact) const
{
    const QJsonDocument document(QJsonObject::fromVariantMap(m_Values));
    return QString::fromUtf8(document.toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented));
}

} // namespace Utils
} // namespace Zelcor
