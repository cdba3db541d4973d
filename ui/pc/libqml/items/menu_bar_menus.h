#pragma once
// The QML singleton "MenuBarMenus": adds menus to a Qt Quick Controls 1 menu bar that is made
// already. QML can neither append to nor assign the bar's menu list, so a bar that makes its
// menus as its model needs them appends them here.

#include <QObject>
#include <QVariantList>

namespace QML {

class MenuBarMenus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Appends the menus, in order, to the menu list of menuBar and returns how many it took. The
    // bar hears of them once: it makes its row of titles again for each change of its list.
    Q_INVOKABLE int append(QObject* menuBar, const QVariantList& menus) const;
    // Has the bar make its row of titles again, so that it reads the menus' titles of now: the
    // bar takes each title's mnemonic when it makes the title's place.
    Q_INVOKABLE void refresh(QObject* menuBar) const;
};

} // namespace QML
