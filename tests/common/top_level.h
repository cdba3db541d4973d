#pragma once
// Finding the program's top-level windows by their class (widgets and QML windows alike), and
// acting on one from inside the nested event loop of a blocking box, so no test ever blocks.

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <type_traits>

namespace TestSupport {

// Every top-level window of that class, shown or not, oldest first.
template <typename T> QList<T*> topLevels()
{
    QList<T*> found;
    if constexpr (std::is_base_of<QWidget, T>::value) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<T*>(widget))
                found.append(window);
        }
    } else {
        for (QWindow* top : QGuiApplication::topLevelWindows()) {
            if (auto* window = qobject_cast<T*>(top))
                found.append(window);
        }
    }
    return found;
}

template <typename T> QList<T*> visibleTopLevels()
{
    QList<T*> found;
    for (T* window : topLevels<T>()) {
        if (window->isVisible())
            found.append(window);
    }
    return found;
}

template <typename T> T* visibleTopLevel()
{
    const QList<T*> found = visibleTopLevels<T>();
    return found.isEmpty() ? nullptr : found.first();
}

// Runs `action` once `ready` returns a widget (polled every 10 ms on the event loop, so it also
// runs inside a nested loop); gives up after `timeoutMs`.
void whenReady(std::function<QWidget*()> ready, std::function<void(QWidget*)> action, int timeoutMs = 5000);

} // namespace TestSupport
