#pragma once
// A widget editor (QLineEdit or QTextEdit) as a text field of the Edit menu: while the editor has
// the focus it is the current context of a window's TextFieldActionsHandler, which then cuts,
// copies, pastes and selects all through it. The editor stays current while its window is only
// inactive (the user is in the menu of another window) and is dropped when another field takes
// the focus or the editor goes. A password field never hands its text on: nothing to copy or cut.

#include <QObject>
#include <QPointer>

class QLineEdit;
class QTextEdit;
class QWidget;

namespace Utils {

class TextFieldActionsHandler;

class TextEditingAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText READ selectedText)
    Q_PROPERTY(bool readOnly READ isReadOnly)
    Q_PROPERTY(bool canPaste READ canPaste)
public:
    // The adapter is a child of the editor and goes with it.
    TextEditingAdapter(QLineEdit* editor, TextFieldActionsHandler* handler);
    TextEditingAdapter(QTextEdit* editor, TextFieldActionsHandler* handler);

    // Adapts every line edit of the dialog to the handler of the program window that has the focus
    // (the window the dialog was opened from), else to the main window's; nothing without either.
    static void adaptLineEdits(QWidget* dialog);
    static TextFieldActionsHandler* handlerOfFocusWindow();

    QString selectedText() const;
    bool isReadOnly() const;
    bool canPaste() const;

    Q_INVOKABLE void copy();
    Q_INVOKABLE void cut();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void selectAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* editor);
    void onSelectionChanged();

    QPointer<QLineEdit> m_LineEdit;
    QPointer<QTextEdit> m_TextEdit;
    QPointer<TextFieldActionsHandler> m_Handler;
};

} // namespace Utils
