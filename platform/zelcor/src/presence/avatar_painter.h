#pragma once
// Pictures for people who published none: the directory's picture of the person, else their
// initials on a disc whose colour follows their id; each made once per person and size and kept.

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
    // A person's picture from a resource (":/...") or a regular file of at most 4 MiB, scaled to
    // `size` and kept; null without a GUI application or when it cannot be read.
    static QPixmap picture(const QString& path, int size = DefaultSize);
};

} // namespace Presence
} // namespace Zelcor
