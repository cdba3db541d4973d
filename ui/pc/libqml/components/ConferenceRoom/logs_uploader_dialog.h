#pragma once
// The conference-room dialog that uploads the logs.

#include "libqml/window/qml_window.h"

namespace QML {

class LogsUploaderDialog : public QML::Window
{
    Q_OBJECT
public:
    explicit LogsUploaderDialog(QWindow* parent = nullptr)
        : QML::Window(false, true, parent)
    { }
};

} // namespace QML
