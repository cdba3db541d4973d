#pragma once
// The QML singleton "MenuBarMenus": adds a menu to a Qt Quick Controls 1 menu bar that is made
// already. QML can neither append to nor assign the bar's menu list, so a bar that makes its
// menus as its model needs them appends them here.

#include <QObject>

namespace QML {

class MenuBarMenus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Appends menu to the menu list of menuBar; false when either is missing or the bar does not
    // take it.
    Q_INVOKABLE bool append(QObject* menuBar, QObject* menu) const;
};

} // namespace QML
