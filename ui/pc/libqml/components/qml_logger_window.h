#pragma once
// The QML logger window: one per process, opened by its keyboard shortcut; shows the QML
// warnings that arrive while it is open.

#include "libqml/window/qml_window.h"

namespace QML {

class QmlLoggerWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysShowOnStartup READ alwaysShowOnStartup WRITE setAlwaysShowOnStartup NOTIFY
            alwaysShowOnStartupChanged)
public:
    // The window, created (and shown) on the first call.
    static QmlLoggerWindow* instance();
    // Deletes the window when it exists.
    static void destroyInstance();
    // The window when it exists, without creating it.
    static QmlLoggerWindow* existingInstance() { return m_Instance; }

    bool alwaysShowOnStartup() const;
    void setAlwaysShowOnStartup(bool show);

signals:
    void alwaysShowOnStartupChanged(bool show);

private:
    QmlLoggerWindow();
    ~QmlLoggerWindow() override;

    static QmlLoggerWindow* m_Instance;
};

} // namespace QML
