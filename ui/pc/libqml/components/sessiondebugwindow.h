#pragma once
// The session debug window: the state of each sub-session of the open session.

#include "libqml/window/qml_window.h"

namespace QML {

class SessionDebugWindow : public Window
{
    Q_OBJECT
public:
    explicit SessionDebugWindow(QWindow* parent = nullptr);
};

} // namespace QML
