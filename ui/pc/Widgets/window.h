#pragma once
// Base of the widget dialogs: deletes itself when closed, may refuse a close, stays on top when
// asked or configured, answers the Quit, Sign out, Help and close-window shortcuts, may join the
// window registry, and opens centred on the main window's screen.

#include "libqml/window/widget_help_interface.h"

namespace Widgets {

class Window : public Utils::WidgetHelpInterface
{
    Q_OBJECT
public:
    // registerWindow: hidden and deleted with the others when the session closes.
    Window(QWidget* parent, bool stayOnTop, bool registerWindow);
    ~Window() override;

    // Whether a close request is accepted.
    virtual bool canClose();
    // Title and icon text of the window.
    virtual void setTitle(const QString& title);

    void setStaysOnTop(bool onTop);

public slots:
    // Shows, restores, raises and activates on the next pass of the event loop.
    void showAndActivate();
    void setCanMinimize(bool canMinimize);
    void setCanMaximize(bool canMaximize);
    void setResizable(bool resizable);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace Widgets
