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

signals:
    void windowNCAreaClicked(WId window);
    void desktopVisibleChanged(bool visible);
};

} // namespace Utils
} // namespace Zelcor
