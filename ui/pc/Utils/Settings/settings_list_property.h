#pragma once
// A QML list of settings objects over a list its owner keeps: QML may count and read it, never
// change it.

#include <QList>
#include <QQmlListProperty>

namespace Utils {
namespace Settings {

template <typename T> QQmlListProperty<T> readOnlyListProperty(QObject* owner, const QList<T*>* list)
{
    return QQmlListProperty<T>(
        owner, const_cast<QList<T*>*>(list),
        [](QQmlListProperty<T>* property) { return static_cast<const QList<T*>*>(property->data)->size(); },
        [](QQmlListProperty<T>* property, int index) {
            return static_cast<const QList<T*>*>(property->data)->value(index);
        });
}

} // namespace Settings
} // namespace Utils
