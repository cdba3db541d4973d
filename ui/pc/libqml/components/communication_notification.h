#pragma once
// The popup that announces an incoming call, chat or meeting.

#include "libqml/window/qml_window.h"

namespace QML {

class CommunicationNotification : public QML::Window
{
    Q_OBJECT
public:
    explicit CommunicationNotification(QWindow* parent = nullptr)
        : QML::Window(false, true, parent)
    { }
};

} // namespace QML
