#pragma once
// Registry of the widget windows: one emission hides, closes or deletes all of them when the
// user signs out or the session closes.

#include <QObject>

class QWidget;

namespace Utils {

class WindowManager : public QObject
{
    Q_OBJECT
public:
    WindowManager() = default;

    // Ties a top-level widget to the three signals; other widgets are ignored.
    void registerWindow(QWidget* window);

signals:
    void hideWindows();
    void closeWindows();
    void deleteWindows();

public slots:
    void cbSessionClosed();
    void cbSigningOut();
};

} // namespace Utils
