#pragma once
// Small readers for the controls' QML objects: list properties (menus of a bar, entries of a
// menu) and object-valued properties.

#include <QObject>
#include <QQmlListReference>
#include <QVariant>

namespace ControlsTest {

inline QObject* objectProperty(const QObject* object, const char* name)
{
    return object ? object->property(name).value<QObject*>() : nullptr;
}

inline int listCount(QObject* object, const char* name)
{
    return object ? QQmlListReference(object, name).count() : -1;
}

inline QObject* listAt(QObject* object, const char* name, int index)
{
    return object ? QQmlListReference(object, name).at(index) : nullptr;
}

// The entries of a Qt Quick Controls menu.
inline int entryCount(QObject* menu)
{
    return listCount(menu, "items");
}

inline QObject* entryAt(QObject* menu, int index)
{
    return listAt(menu, "items", index);
}

// The text of an entry, or the title of a sub-menu.
inline QString entryText(QObject* entry)
{
    if (!entry)
        return QString();
    const QVariant title = entry->property("title");
    return title.isValid() ? title.toString() : entry->property("text").toString();
}

// Qt Quick Controls' kind of a menu entry: 0 separator, 1 entry, 2 sub-menu.
inline int entryType(QObject* entry)
{
    return entry ? entry->property("type").toInt() : -1;
}

} // namespace ControlsTest
