/*
 * Turns each colour into a luminance between 0 and 1 and divides the lighter by the darker, so the
 * order of the two arguments does not matter.
 */
#include "color_contrast.h"

#include <QColor>
#include <QtGlobal>

#include <cmath>

namespace TestSupport {
namespace {

double relativeLuminance(const QColor& color)
{
    const auto linear
        = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // White and black give (1 + 0.05) / (0 + 0.05) = 21; the added 0.05 also keeps black from
    // causing a division by zero.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

} // namespace TestSupport
