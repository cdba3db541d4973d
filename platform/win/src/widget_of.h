#pragma once
// The top-level widget whose native window is `window`, so that widget windows are changed
// through their widget and the widget's own state stays right.

class QWidget;
class QWindow;

namespace WinApi {

QWidget* widgetOf(QWindow* window);

} // namespace WinApi
