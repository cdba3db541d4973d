#pragma once
// Base of the widget dialogs: deletes itself when closed, may refuse a close, stays on top when
// asked or configured, answers the Quit, Sign out, Help and close-window shortcuts, may join the
// window registry, and opens centred on the main window's screen. Shown, it stands in front of the
// window it belongs to (the one given, its parent's, the one the user works in, else the main
// window), centred on it, a step aside from another dialog already standing there.

#include "libqml/window/widget_help_interface.h"

#include <QPointer>

class QWindow;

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
    // The window this one belongs to; null: the one the user works in when it shows.
    void setOwnerWindow(QWindow* owner);
    // The window it stands in front of while shown; null when it has none.
    QWindow* ownerWindow() const;
    void setVisible(bool visible) override;

public slots:
    // Shows, restores, raises and activates on the next pass of the event loop.
    void showAndActivate();
    void setCanMinimize(bool canMinimize);
    void setCanMaximize(bool canMaximize);
    void setResizable(bool resizable);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWindow* chooseOwner() const;
    void placeInFrontOfOwner();

    QPointer<QWindow> m_Owner;
    QPointer<QWindow> m_ShownOwner;
};

} // namespace Widgets
