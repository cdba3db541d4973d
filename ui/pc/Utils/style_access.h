#pragma once
// What Utils reads of the program's style without including it: the style (QML::Style) sits
// above Utils and implements this. While a style lives it is the current one, so a helper here
// finds it through current() as the style's own instance() would.

#include <QColor>
#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace Utils {

class StyleAccess
{
public:
    // The style, or null (with a log record) while none exists.
    static StyleAccess* current();

    // The palette's colour of `id`.
    virtual QColor getColor(const QString& id) const = 0;
    // Calls `slot` (in the context of `receiver`) after every change of the palette.
    virtual QMetaObject::Connection connectColorsChanged(QObject* receiver, std::function<void()> slot) = 0;

protected:
    StyleAccess();
    virtual ~StyleAccess();
    StyleAccess(const StyleAccess&) = delete;
    StyleAccess& operator=(const StyleAccess&) = delete;
};

} // namespace Utils
