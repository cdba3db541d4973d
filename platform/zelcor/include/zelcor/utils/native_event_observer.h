#pragma once
// Native window events the core client observes for the program.

#include <QObject>
#include <QWindow>

namespace Zelcor {
namespace Utils {

class NativeEventObserver : public QObject
{
    Q_OBJECT
public:
    explicit NativeEventObserver(QObject* parent = nullptr);

    // Whether the desktop is shown (false while the workstation is locked).
    bool isDesktopVisible() const { return m_DesktopVisible; }
    void setDesktopVisible(bool visible);
    // Whether the computer is going to sleep or asleep (the simulation sets it).
    bool isSleeping() const { return m_Sleeping; }
    void setSleeping(bool sleeping) { m_Sleeping = sleeping; }

signals:
    void windowNCAreaClicked(WId window);
    void desktopVisibleChanged(bool visible);

private:
    bool m_DesktopVisible = true;
    bool m_Sleeping = false;
};

} // namespace Utils
} // namespace Zelcor
