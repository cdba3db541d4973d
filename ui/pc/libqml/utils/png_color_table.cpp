/*
 * Turns a JSON file of picture groups into a map from picture to state colours, and picks the
 * colour id for one state of a picture. Each group's four colour ids are copied to every path the
 * group lists, and the record is filed under the path stripped of its state. A look-up therefore
 * has to strip its own path with baseName before it asks the map.
 */
#include "libqml/utils/png_color_table.h"

#include "Utils/app_logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace QML {
namespace PngColorTable {

const char* const ResourcePath = ":/png_color_groupings.json";

QString baseName(const QString& imagePath)
{
    QString base = imagePath;
    // "a/tab_active_hover.png" and "a/tab_normal.png" both end as "a/tab".
    for (const char* part : { ".png", "_hover", "_active", "_normal" })
        base.remove(QLatin1String(part), Qt::CaseSensitive);
    return base;
}

QString stateColorId(const ImageColors& colors, const QString& imagePath)
{
    if (imagePath.endsWith(QLatin1String("_active.png")))
        return colors.active;
    if (imagePath.endsWith(QLatin1String("_active_hover.png")))
        return colors.activeHover;
    // "_active_hover.png" ends this way too, so it has to be tested before.
    if (imagePath.endsWith(QLatin1String("_hover.png")))
        return colors.hover;
    return colors.normal;
}

void read(const QString& fileName, ImageColorTable* table)
{
    // Cleared before the checks, so that an early return leaves no entries of an earlier read.
    table->clear();
    QFile colorGroupingsFile(fileName);
    ASSERT_RETURN(colorGroupingsFile.exists());
    if (!colorGroupingsFile.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "Cannot read " << fileName << ": " << colorGroupingsFile.errorString();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(colorGroupingsFile.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        LOG_WARNING << "Parsing " << fileName << " failed with error: " << parseError.errorString();
    ASSERT_RETURN(parseError.error == QJsonParseError::NoError);

    // A root that is not an object gives an empty one here, and the loop adds nothing.
    const QJsonObject groups = document.object();
    for (auto group = groups.constBegin(); group != groups.constEnd(); ++group) {
        const QJsonObject colors = group.value().toObject();
        ImageColors record;
        record.normal = colors.value(QLatin1String("color_normal")).toString();
        record.active = colors.value(QLatin1String("color_active")).toString();
        record.hover = colors.value(QLatin1String("color_hover")).toString();
        record.activeHover = colors.value(QLatin1String("color_active_hover")).toString();
        for (const QJsonValue& path : colors.value(QLatin1String("input_images")).toArray()) {
            record.sourcePath = path.toString();
            // Paths with the same base replace one another: the last one inserted supplies the
            // colours and the source file.
            table->insert(baseName(record.sourcePath), record);
        }
    }
}

} // namespace PngColorTable
} // namespace QML
