#include "zelcor/utils/json_helper.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Zelcor {
namespace Utils {

JsonHelper::JsonHelper(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    m_Valid = true;
    m_Values = document.object().toVariantMap();
}

} // namespace Utils
} // namespace Zelcor
