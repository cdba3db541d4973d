#pragma once
// Published by the main window as "focusHelper": tells its lists that the focus moved to the
// active-communications list, so that the rooms list drops its current row.

#include <QObject>

class FocusHelper : public QObject
{
    Q_OBJECT
public:
    explicit FocusHelper(QObject* parent = nullptr)
        : QObject(parent)
    { }

    Q_INVOKABLE void activeCommsItemSelected() { emit focusItemChanged(); }

signals:
    void focusItemChanged();
};
