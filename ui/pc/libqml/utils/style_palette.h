#pragma once
// The built-in palette of the style: every colour id with its default and editing level, the
// rows that make colours follow others, and the defaults of the UCaaS variant.

#include "libqml/utils/style.h"

#include <QString>
#include <QVector>

namespace QML {
namespace StylePalette {

struct BuiltInColor
{
    QString id;
    QString defaultColor;
    Style::Level level;
};

// target takes the colour of source (its own colour when source is empty) with the alpha
// factor * 255.
struct DerivedColor
{
    QString target;
    QString source;
    double alphaFactor;
};

// In the UCaaS variant id takes color while it still has the built-in colour builtIn.
struct VariantColor
{
    QString id;
    QString color;
    QString builtIn;
};

const QVector<BuiltInColor>& builtInColors();
const QVector<DerivedColor>& derivedColors();
const QVector<VariantColor>& variantColors();

} // namespace StylePalette
} // namespace QML
