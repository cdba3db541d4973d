#pragma once
// The one window that shows tooltips of QML items.

#include "libqml/window/qml_window.h"

namespace QML {

class ToolTipView : public Window
{
    Q_OBJECT
public:
    // The view, created on the first call.
    static ToolTipView* instance();
    // Deletes the view when it exists.
    static void deleteInstance();

private:
    ToolTipView();
    ~ToolTipView() override;

    static ToolTipView* m_Instance;
};

} // namespace QML
