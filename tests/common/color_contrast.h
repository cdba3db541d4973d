#pragma once
// The contrast ratio of two colours as text legibility is measured: from 1 (the same colour) to
// 21 (black on white); body text wants at least 4.5.

class QColor;

namespace TestSupport {

double contrastRatio(const QColor& first, const QColor& second);

} // namespace TestSupport
