#pragma once
// Base of the call debug windows: the title and the one operation that loads and shows them.

#include "libqml/window/qml_window.h"

namespace QML {

class CallDebugWindowBase : public Window
{
    Q_OBJECT
public:
    explicit CallDebugWindowBase(QWindow* parent = nullptr);

    // Loads the document and shows the window; false, the window hidden, when it cannot load.
    virtual bool loadAndShow() = 0;
};

} // namespace QML
