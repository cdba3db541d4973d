#pragma once
// A widget window that frames one content widget, made from a generated form.

#include "Widgets/window.h"

class QVBoxLayout;

namespace Ui {
class PopupWindow;
}

class PopupWindow : public Widgets::Window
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

private:
    Ui::PopupWindow* m_Form;
};
