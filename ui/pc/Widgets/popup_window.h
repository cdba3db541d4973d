#pragma once
// A widget window that frames one content widget, made from a generated form.

#include "Widgets/window.h"

#include "ui_popup_window.h"

class PopupWindow : public Widgets::Window, protected Ui::PopupWindow
{
    Q_OBJECT
public:
    PopupWindow(bool stayOnTop, bool registerWindow, QWidget* parent);
    ~PopupWindow() override;

    void setPopupTitle(const QString& title);
    // Replaces the content; a bottom spacing of at least 1 adds a fixed spacer that high below it.
    void setContent(QWidget* content, int bottomSpacing);

protected:
    void changeEvent(QEvent* event) override;
};
