#pragma once
// The program's message box: a title, a word-wrapped text and a row of standard buttons. Shown
// without waiting (answers arrive by signals) or run to completion by the blocking functions.

#include <QDialog>
#include <QDialogButtonBox>

class QLabel;

namespace Dialogs {

class MessageWindow : public QDialog
{
    Q_OBJECT
public:
    MessageWindow(QWidget* parent, const QString& title, const QString& text, QDialogButtonBox::StandardButtons buttons,
        bool stayOnTop, bool modal);

    // Non-blocking; the window deletes itself when closed.
    static MessageWindow* showMessage(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, QWidget* parent = nullptr);
    // Blocking; returns QDialog::Accepted or QDialog::Rejected and, when asked, the button pressed.
    static int execMessage(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked = nullptr,
        QWidget* parent = nullptr);

    QString messageText() const;
    QDialogButtonBox::StandardButton clickedButton() const { return m_Clicked; }

signals:
    void messageRejected(bool dontAskAgain);
    void messageAccepted(bool dontAskAgain);
    void accepted(bool accepted, bool dontAskAgain);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onClicked(QAbstractButton* button);

    QLabel* m_Text;
    QDialogButtonBox* m_Buttons;
    QDialogButtonBox::StandardButton m_Clicked = QDialogButtonBox::NoButton;
    bool m_Answered = false;
};

} // namespace Dialogs
