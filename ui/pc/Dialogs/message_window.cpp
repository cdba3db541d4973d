/*
 * Shows a message with standard buttons, either returning at once and answering through signals,
 * or blocking until the user has answered. The buttons sit in an inner QDialog: a click makes it
 * accept or reject, which first runs the slot that reports the answer and then closes the window.
 * The blocking functions also need to know which button it was, and that goes through a map keyed
 * by the window's address, because the window may be gone by then. m_Answered ties the paths
 * together: a close that finds it unset has to supply an answer itself.
 */
#include "Dialogs/message_window.h"

#include "Utils/app_logging.h"
#include "application.h"
#include "ui_message_window.h"

#include <QCloseEvent>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace Dialogs {
namespace {

// The button that answered each message window, read and cleared by the blocking functions.
QHash<const MessageWindow*, QDialogButtonBox::StandardButton>& answers()
{
    // Created on first use and shared by all message windows. It has no lock, so it relies on
    // widgets being used on the GUI thread only.
    static QHash<const MessageWindow*, QDialogButtonBox::StandardButton> map;
    return map;
}

} // namespace

// connectClicked is set by the blocking functions, which read the clicked button from the map.
// Other callers pass false, so their clicks leave no entries there.
MessageWindow::MessageWindow(QWidget* parent, const QString& title, const QString& text, bool connectClicked,
    QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool showNeverAskAgain, bool modal, bool registerWindow)
    : PopupWindow(stayOnTop, registerWindow, parent)
    , ui_message_window_dialog(new Ui::messageWindowDialog)
    , m_Modal(modal)
{
    // A window that once stood at this address may have left an answer nobody read.
    answers().remove(this);
    setCanMinimize(false);
    setCanMaximize(false);
    if (modal)
        setWindowModality(Qt::ApplicationModal);

    m_Dialog = new QDialog;
    ui_message_window_dialog->setupUi(m_Dialog);
    ui_message_window_dialog->messageText->setText(text);
    m_Dialog->setMinimumSize(350, 0);
    ui_message_window_dialog->buttonBox->setStandardButtons(buttons);
    ui_message_window_dialog->newerAskAgain->setVisible(showNeverAskAgain);
    ui_message_window_dialog->newerAskAgain->setChecked(false);
    ui_message_window_dialog->newerAskAgain->setText(tr("Never ask again"));

    // The window destroys itself on close, so a caller that keeps the returned pointer must guard
    // it, for example with QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // button() returns null for a standard button that was not requested, hence the checks here
    // and below.
    if (QPushButton* noButton = ui_message_window_dialog->buttonBox->button(QDialogButtonBox::No))
        noButton->setObjectName(QStringLiteral("noButton"));
    if (QPushButton* cancelButton = ui_message_window_dialog->buttonBox->button(QDialogButtonBox::Cancel))
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Puts the message into the button's accessible name, so a screen reader that lands on OK
    // reads the text too.
    if (QPushButton* okButton = ui_message_window_dialog->buttonBox->button(QDialogButtonBox::Ok))
        okButton->setAccessibleName(text + QLatin1Char(' ') + okButton->text());

    setPopupTitle(title);
    setContent(m_Dialog, 0);
    setResizable(false);

    CHECKED_CONNECT(ui_message_window_dialog->buttonBox, &QDialogButtonBox::accepted, m_Dialog, &QDialog::accept);
    CHECKED_CONNECT(ui_message_window_dialog->buttonBox, &QDialogButtonBox::rejected, m_Dialog, &QDialog::reject);
    // These two must be connected before the close() connections below. Slots run in connection
    // order, and closeEvent() would report a rejection if m_Answered were not set yet.
    CHECKED_CONNECT(m_Dialog, &QDialog::accepted, this, &MessageWindow::dialogAccepted);
    CHECKED_CONNECT(m_Dialog, &QDialog::rejected, this, &MessageWindow::dialogRejected);
    CHECKED_CONNECT(m_Dialog, &QDialog::accepted, this, &MessageWindow::close);
    CHECKED_CONNECT(m_Dialog, &QDialog::rejected, this, &MessageWindow::close);
    if (auto* app = Application::current())
        CHECKED_CONNECT(app, &Application::raiseDialogs, this, &QWidget::raise);
    // The button box emits clicked before accepted or rejected, so the answer is in the map before
    // the inner dialog finishes.
    if (connectClicked)
        CHECKED_CONNECT(ui_message_window_dialog->buttonBox, &QDialogButtonBox::clicked, this, &MessageWindow::clicked);
    CHECKED_CONNECT(ui_message_window_dialog->newerAskAgain, &QCheckBox::stateChanged, this,
        &MessageWindow::newerAskAgainStateChanged);

    adjustSize();
    applyButtonTexts();
}

MessageWindow::~MessageWindow()
{
    delete ui_message_window_dialog;
}

MessageWindow* MessageWindow::showMessage(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QWidget* parent)
{
    return showMessage(title, text, stayOnTop, buttons, false, false, parent);
}

MessageWindow* MessageWindow::showMessage(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain, bool modal, QWidget* parent)
{
    // Returns without waiting; the caller learns the answer from the window's signals.
    auto* window = new MessageWindow(parent, title, text, false, buttons, stayOnTop, showNeverAskAgain, modal, true);
    window->showAndActivate();
    return window;
}

MessageWindow* MessageWindow::showMessageDelayed(const QString& title, const QString& text, bool stayOnTop, int delayMs,
    QDialogButtonBox::StandardButtons buttons, bool showNeverAskAgain, bool registerWindow, QWidget* parent)
{
    auto* window
        = new MessageWindow(parent, title, text, false, buttons, stayOnTop, showNeverAskAgain, false, registerWindow);
    // The window is the timer's context object, so nothing is called if it is destroyed before the
    // delay has passed.
    QTimer::singleShot(delayMs, window, &MessageWindow::showAndActivate);
    return window;
}

int MessageWindow::execMessage(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked, QWidget* parent)
{
    return execMessage(title, text, stayOnTop, buttons, clicked, false, false, parent);
}

int MessageWindow::execMessage(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked, bool showNeverAskAgain,
    bool modal, QWidget* parent)
{
    auto* window = new MessageWindow(parent, title, text, true, buttons, stayOnTop, showNeverAskAgain, modal, true);
    window->show();
    return runBlocking(window, clicked);
}

int MessageWindow::execMessageFocused(const QString& title, const QString& text, bool modal, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked,
    QDialogButtonBox::StandardButton focus, QWidget* parent)
{
    auto* window = new MessageWindow(parent, title, text, true, buttons, stayOnTop, false, modal, true);
    window->show();
    window->raise();
    window->activateWindow();
    // Has no effect if the requested button is not among those shown.
    window->focusButton(focus);
    return runBlocking(window, clicked);
}

int MessageWindow::runBlocking(MessageWindow* window, QDialogButtonBox::StandardButton* clicked)
{
    // The window deletes itself when closed, and a closing session may delete it while exec()
    // runs: only the guarded pointer is used afterwards, and the answer is looked up by address.
    const MessageWindow* address = window;
    QPointer<QDialog> dialog = window->m_Dialog;
    const int result = dialog->exec();
    // take() also removes the entry, so the map does not grow. If no button was recorded, for
    // example because the window was deleted while waiting, it yields NoButton.
    const QDialogButtonBox::StandardButton answer = answers().take(address);
    if (clicked)
        *clicked = answer;
    return result;
}

// An added button has no standard value: a blocking caller gets NoButton for it, and
// applyButtonTexts() leaves its text alone, so the caller must translate it.
QPushButton* MessageWindow::addButton(const QString& text, QDialogButtonBox::ButtonRole role, bool isDefault)
{
    QPushButton* button = ui_message_window_dialog->buttonBox->addButton(text, role);
    if (isDefault) {
        button->setDefault(true);
        button->setFocus(Qt::OtherFocusReason);
    }
    return button;
}

// Returns null when no button is marked as default.
QPushButton* MessageWindow::defaultButton() const
{
    const QList<QAbstractButton*> buttons = ui_message_window_dialog->buttonBox->buttons();
    for (QAbstractButton* button : buttons) {
        auto* pushButton = qobject_cast<QPushButton*>(button);
        if (pushButton && pushButton->isDefault())
            return pushButton;
    }
    return nullptr;
}

QLabel* MessageWindow::messageLabel() const
{
    return ui_message_window_dialog->messageText;
}

void MessageWindow::setMessageText(const QString& text)
{
    ui_message_window_dialog->messageText->setText(text);
}

bool MessageWindow::focusButton(QDialogButtonBox::StandardButton button)
{
    QPushButton* pushButton = ui_message_window_dialog->buttonBox->button(button);
    if (!pushButton)
        return false;
    pushButton->setFocus(Qt::OtherFocusReason);
    return true;
}

// Qt applies a changed modality only when the window is next shown. m_Modal keeps the
// constructor's value, so this does not change how closeEvent() treats an unanswered window.
void MessageWindow::setModal(bool modal, Qt::WindowModality modality)
{
    setWindowModality(modal ? modality : Qt::NonModal);
}

void MessageWindow::setVisible(bool visible)
{
    PopupWindow::setVisible(visible);
    if (visible)
        move(pos());
}

// Accepts from code, without a click. Only messageAccepted goes out, always with false for "never
// ask again"; the combined accepted signal is not emitted.
void MessageWindow::emitMessageAccepted()
{
    // This is the window's answer: the close that follows must not report a rejection as well.
    m_Answered = true;
    emit messageAccepted(false);
    close();
}

void MessageWindow::clicked(QAbstractButton* button)
{
    m_Answered = true;
    answers().insert(this, ui_message_window_dialog->buttonBox->standardButton(button));
}

void MessageWindow::closeMessage()
{
    close();
}

void MessageWindow::newerAskAgainStateChanged(int state)
{
    // Only remembered here; it is reported together with the answer.
    m_NeverAskAgain = state == Qt::Checked;
}

// Reports a rejection twice, through its own signal and through the combined one with false, so a
// listener should connect to just one of them. Also called from closeEvent() for an unanswered
// non-modal window.
void MessageWindow::dialogRejected()
{
    m_Answered = true;
    emit messageRejected(m_NeverAskAgain);
    emit accepted(false, m_NeverAskAgain);
}

void MessageWindow::dialogAccepted()
{
    m_Answered = true;
    emit messageAccepted(m_NeverAskAgain);
    emit accepted(true, m_NeverAskAgain);
}

void MessageWindow::closeEvent(QCloseEvent* event)
{
    // Reached when the window is closed without a button. A modal window records a substitute
    // button for the blocking caller and emits no rejection; a non-modal one emits the rejection
    // signals but records no button.
    if (!m_Answered) {
        if (m_Modal)
            recordEscapeButton();
        else
            dialogRejected();
    }
    // Sent on every close, after any answer signals.
    emit closed();
    PopupWindow::closeEvent(event);
}

// Only the texts set by this class are renewed. The message came from the caller already
// translated and stays as it is until setMessageText() is called.
void MessageWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui_message_window_dialog->newerAskAgain->setText(tr("Never ask again"));
        applyButtonTexts();
        // The button box retranslates its standard buttons to Qt's own texts when the event
        // reaches it after us; the program's texts are set again once it has.
        QMetaObject::invokeMethod(this, &MessageWindow::applyButtonTexts, Qt::QueuedConnection);
    }
    PopupWindow::changeEvent(event);
}

// Picks the button that closing the window stands for: the first of the list that is shown. Yes
// and No give No; Yes, No and Cancel give Cancel. With Yes alone nothing matches, no entry is made
// and the blocking caller gets NoButton.
void MessageWindow::recordEscapeButton()
{
    static const QDialogButtonBox::StandardButton escapeOrder[]
        = { QDialogButtonBox::Cancel, QDialogButtonBox::Ignore, QDialogButtonBox::No, QDialogButtonBox::Ok,
              QDialogButtonBox::Close, QDialogButtonBox::Abort, QDialogButtonBox::NoToAll, QDialogButtonBox::Discard };
    m_Answered = true;
    for (QDialogButtonBox::StandardButton button : escapeOrder) {
        if (ui_message_window_dialog->buttonBox->button(button)) {
            answers().insert(this, button);
            return;
        }
    }
}

void MessageWindow::applyButtonTexts()
{
    // Built anew on each call so that tr() uses the current language; a static list would keep the
    // first one.
    const QList<QPair<QDialogButtonBox::StandardButton, QString>> texts = {
        { QDialogButtonBox::Ok, tr("OK") },
        { QDialogButtonBox::Open, tr("Open") },
        { QDialogButtonBox::Save, tr("Save") },
        { QDialogButtonBox::Cancel, tr("Cancel") },
        { QDialogButtonBox::Close, tr("Close") },
        { QDialogButtonBox::Discard, tr("Discard") },
        { QDialogButtonBox::Apply, tr("Apply") },
        { QDialogButtonBox::Reset, tr("Reset") },
        { QDialogButtonBox::RestoreDefaults, tr("Restore Defaults") },
        { QDialogButtonBox::Help, tr("Help") },
        { QDialogButtonBox::SaveAll, tr("Save All") },
        { QDialogButtonBox::Yes, tr("Yes") },
        { QDialogButtonBox::YesToAll, tr("Yes to All") },
        { QDialogButtonBox::No, tr("No") },
        { QDialogButtonBox::NoToAll, tr("No to All") },
        { QDialogButtonBox::Abort, tr("Abort") },
        { QDialogButtonBox::Retry, tr("Retry") },
        { QDialogButtonBox::Ignore, tr("Ignore") },
    };
    for (const auto& text : texts) {
        if (QPushButton* button = ui_message_window_dialog->buttonBox->button(text.first))
            button->setText(text.second);
    }
}

} // namespace Dialogs
