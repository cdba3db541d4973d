#pragma once
// A small dialog that asks for one line of text: a label, a field, OK and Cancel. It deletes
// itself when closed; OK and Return give the text trimmed, and only when something is left.

#include "Widgets/window.h"

namespace Ui {
class inputWidget;
}

namespace Widgets {

class InputWidget : public Window
{
    Q_OBJECT
public:
    InputWidget(const QString& text, bool alwaysOnTop, QWidget* parent);
    ~InputWidget() override;

    bool isAcceptEnabled() const { return m_AcceptEnabled; }
    void setAcceptEnabled(bool enabled);

signals:
    void accepted(const QString& text);

public slots:
    void textEdited(const QString& text);
    void onAccepted();

protected:
    Ui::inputWidget* m_Ui;

private:
    bool m_AcceptEnabled = true;
};

} // namespace Widgets
