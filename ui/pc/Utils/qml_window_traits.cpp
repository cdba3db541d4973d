/*
 * Looks up a class and a property by name at run time: a rename there still compiles but yields
 * false.
 */
#include "Utils/qml_window_traits.h"

#include <QObject>
#include <QVariant>

namespace Utils {

bool isQmlWindow(const QObject* object)
{
    return object && object->inherits("QML::Window");
}

bool isQmlWindowAlwaysOnTop(const QObject* object)
{
    return isQmlWindow(object) && object->property("alwaysOnTop").toBool();
}

} // namespace Utils
