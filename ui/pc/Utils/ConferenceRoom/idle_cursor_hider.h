#pragma once
// Hides the mouse cursor of the meeting-room screen after a stretch without input. Any input
// restarts the stretch; only mouse input shows the cursor again. While suspended (a dialog that
// needs the pointer is open) the cursor never hides.

#include <QObject>
#include <QTimer>

namespace Utils {

class IdleCursorHider : public QObject
{
    Q_OBJECT
public:
    static constexpr int IdleTimeoutMs = 3000;

    explicit IdleCursorHider(QObject* parent = nullptr);

    bool isCursorHidden() const { return m_Hidden; }
    bool isSuspended() const { return m_Suspended; }
    const QTimer& timer() const { return m_Timer; }

public slots:
    void keyPressed();
    void mouseInput();
    void hideCursor();
    void restoreCursor();
    void setSuspended(bool suspended);

private:
    QTimer m_Timer;
    bool m_Hidden = false;
    bool m_Suspended = false;
};

} // namespace Utils
