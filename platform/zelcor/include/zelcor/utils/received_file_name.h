#pragma once
// The name under which a file a peer offers is shown and saved.

#include <QString>

namespace Zelcor {
namespace Utils {

// `offered` without control, format (bidi overrides, isolates, marks, zero-width) and line
// separator characters, without surrounding spaces and without leading dots, so the name shows
// what it is ("photo<RLO>txt.sh" stays "photo...sh") and never names a hidden file. Empty when
// nothing is left.
QString receivedFileName(const QString& offered);

} // namespace Utils
} // namespace Zelcor
