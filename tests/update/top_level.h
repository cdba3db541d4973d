#pragma once
// Finding the program's boxes and prompts among the top-level widgets, and acting on them from
// inside the nested event loop of a blocking box, so no test ever blocks.

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace Dialogs {
class MessageWindow;
}

namespace Fixture {

template <typename T> QList<T*> visibleTopLevels()
{
    QList<T*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<T*>(widget);
        if (window && window->isVisible())
            found.append(window);
    }
    return found;
}

template <typename T> T* visibleTopLevel()
{
    const QList<T*> found = visibleTopLevels<T>();
    return found.isEmpty() ? nullptr : found.first();
}

// The message text of a box.
QString messageText(Dialogs::MessageWindow* window);
// Clicks the box's standard button; false when it has no such button.
bool clickButton(Dialogs::MessageWindow* window, int standardButton);
// Runs `action` once `ready` returns a widget (polled every 10 ms on the event loop, so it also
// runs inside a nested loop); gives up after `timeoutMs`.
void whenReady(std::function<QWidget*()> ready, std::function<void(QWidget*)> action, int timeoutMs = 5000);
// Closes every message box left over and lets deferred deletions run.
void closeAllMessageWindows();

} // namespace Fixture
