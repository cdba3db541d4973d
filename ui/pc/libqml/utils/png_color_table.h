#pragma once
// The table that binds every recolourable picture below ":/png_input_images/" to the palette
// colour ids of its four states. The style reads it once and answers the look-ups.

#include <QMap>
#include <QString>

namespace QML {

// One recolourable picture: the colour id of each state (empty when its group names none) and the
// one source file all states are drawn from.
struct ImageColors
{
    QString normal;
    QString active;
    QString hover;
    QString activeHover;
    QString sourcePath;
};

using ImageColorTable = QMap<QString, ImageColors>;

namespace PngColorTable {

// The resource file of the shipped table.
extern const char* const ResourcePath;

// The path with every ".png", "_hover", "_active" and "_normal" removed: all states of a
// picture share it.
QString baseName(const QString& imagePath);

// The colour id a path's state suffix picks from its record.
QString stateColorId(const ImageColors& colors, const QString& imagePath);

// Reads a table file. A missing or malformed file leaves the table empty, with log records.
void read(const QString& fileName, ImageColorTable* table);

} // namespace PngColorTable
} // namespace QML
