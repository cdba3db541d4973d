#pragma once
// Pictures for people who published none: their initials on a disc whose colour follows their id,
// drawn once per person and size and kept.

#include <QPixmap>
#include <QString>

namespace Zelcor {
namespace Presence {

class AvatarPainter
{
public:
    static const int DefaultSize = 96;

    // "Ann Example" -> "AE", "ann" -> "A", "" -> "?".
    static QString initials(const QString& name);
    // Needs a GUI application (it draws text); null without one.
    static QPixmap avatar(const QString& id, const QString& name, int size = DefaultSize);
};

} // namespace Presence
} // namespace Zelcor
