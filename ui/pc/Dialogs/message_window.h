#pragma once
// The program's message box: a title, a word-wrapped plain-text message, an optional "Never ask
// again" check box and a centred row of standard buttons. Shown without waiting (the answer
// arrives by signals) or run to completion by the blocking functions.

#include "Widgets/popup_window.h"

#include <QDialogButtonBox>
#include <QVariant>

class QAbstractButton;
class QDialog;
class QLabel;
class QPushButton;

namespace Ui {
class messageWindowDialog;
}

namespace Dialogs {

class MessageWindow : public PopupWindow
{
    Q_OBJECT
public:
    // connectClicked: record the pressed button for the blocking functions.
    MessageWindow(QWidget* parent, const QString& title, const QString& text, bool connectClicked,
        QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool showNeverAskAgain, bool modal,
        bool registerWindow);
    ~MessageWindow() override;

    // Non-blocking: the window is returned at once and deletes itself when closed.
    // Non-modal, without the check box, shown and activated on the next turn.
    static MessageWindow* showMessage(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, QWidget* parent = nullptr);
    static MessageWindow* showMessage(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain, bool modal, QWidget* parent = nullptr);
    // Non-modal, shown after delayMs.
    static MessageWindow* showMessageDelayed(const QString& title, const QString& text, bool stayOnTop, int delayMs,
        QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain, bool registerWindow,
        QWidget* parent = nullptr);
    // Blocking: QDialog::Accepted or QDialog::Rejected and, when asked, the button that answered.
    static int execMessage(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked = nullptr,
        QWidget* parent = nullptr);
    static int execMessage(const QString& title, const QString& text, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked, bool showNeverAskAgain,
        bool modal, QWidget* parent = nullptr);
    // Shown, raised and activated, with the focus on the given button.
    static int execMessageFocused(const QString& title, const QString& text, bool modal, bool stayOnTop,
        QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked,
        QDialogButtonBox::StandardButton focus, QWidget* parent = nullptr);

    QPushButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role, bool isDefault);
    QPushButton* defaultButton() const;
    QLabel* messageLabel() const;
    void setMessageText(const QString& text);
    void setData(const QVariant& data) { m_Data = data; }
    QVariant data() const { return m_Data; }
    bool focusButton(QDialogButtonBox::StandardButton button);
    void setModal(bool modal, Qt::WindowModality modality);
    void setVisible(bool visible) override;

signals:
    void messageRejected(bool dontAskAgain);
    void messageAccepted(bool dontAskAgain);
    void accepted(bool accepted, bool dontAskAgain);
    void closed();

public slots:
    // Accepts without a button: emits messageAccepted(false) and closes.
    void emitMessageAccepted();
    void clicked(QAbstractButton* button);
    void closeMessage();
    void newerAskAgainStateChanged(int state);
    void dialogRejected();
    void dialogAccepted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyButtonTexts();
    void recordEscapeButton();
    static int runBlocking(MessageWindow* window, QDialogButtonBox::StandardButton* clicked);

    Ui::messageWindowDialog* ui_message_window_dialog;
    QVariant m_Data;
    QDialog* m_Dialog = nullptr;
    bool m_NeverAskAgain = false;
    bool m_Answered = false;
    bool m_Modal;
};

} // namespace Dialogs
