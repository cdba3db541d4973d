#pragma once
// A named child of a widget window; the test stops at once when the form has no such widget.

#include <QLatin1String>
#include <QWidget>
#include <QtGlobal>

namespace TestSupport {

template <typename T> T* widgetPart(QWidget* window, const char* objectName)
{
    T* widget = window->findChild<T*>(QLatin1String(objectName));
    if (!widget)
        qFatal("%s has no %s", qPrintable(window->objectName()), objectName);
    return widget;
}

} // namespace TestSupport
