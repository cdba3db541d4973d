#pragma once
// The QML logger window: one per process, opened by its keyboard shortcut.

#include "libqml/window/qml_window.h"

namespace QML {

class QmlLoggerWindow : public Window
{
    Q_OBJECT
public:
    // The window, created on the first call.
    static QmlLoggerWindow* instance();
    // Deletes the window when it exists.
    static void destroyInstance();

private:
    QmlLoggerWindow();
    ~QmlLoggerWindow() override;

    static QmlLoggerWindow* m_Instance;
};

} // namespace QML
