#pragma once
// The menu bar of one window.

#include <QObject>

namespace Utils {

class MenuBarHandler : public QObject
{
    Q_OBJECT
public:
    explicit MenuBarHandler(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Utils
