#pragma once
// The "Share" window: the user picks the display or application to share, sees its preview and
// starts sharing. Its opener deletes it once it emits accepted or cancelled.

#include "libqml/window/qml_window.h"

#include <QPointer>

namespace QML {

class OrskShareSelector : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session NOTIFY sessionDeleted)
public:
    // `session`: the communication session (may be null).
    OrskShareSelector(QObject* session, bool alwaysOnTop, QWindow* parent = nullptr);

    QObject* session() const { return m_Session.data(); }

    // Turns the desktop effects back on unless a share runs or starts.
    Q_INVOKABLE void reEnableAero();

signals:
    void sessionDeleted();
    void accepted();
    void cancelled();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    bool canClose() override;
    QSize minimumWindowSize() override;

private:
    QPointer<QObject> m_Session;
};

} // namespace QML
