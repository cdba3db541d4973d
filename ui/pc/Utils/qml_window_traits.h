#pragma once
// What Utils asks of a window of the program's QML window base (QML::Window) without including
// it: the base sits above Utils. The answers go through its meta-object and its published
// property, so they hold for every window class built on it.

class QObject;

namespace Utils {

// True when the object is a window of the QML window base.
bool isQmlWindow(const QObject* object);

// True when the object is a window of the QML window base that keeps itself on top; false for
// any other object and for none.
bool isQmlWindowAlwaysOnTop(const QObject* object);

} // namespace Utils
