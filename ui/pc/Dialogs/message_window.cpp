#include "Dialogs/message_window.h"

#include "Utils/app_logging.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace Dialogs {

MessageWindow::MessageWindow(QWidget* parent, const QString& title, const QString& text,
    QDialogButtonBox::StandardButtons buttons, bool stayOnTop, bool modal)
    : QDialog(parent)
    , m_Text(new QLabel(text, this))
    , m_Buttons(new QDialogButtonBox(buttons, this))
{
    setObjectName(QStringLiteral("messageWindowDialog"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    setModal(modal);
    setMinimumWidth(350);
    m_Text->setObjectName(QStringLiteral("messageText"));
    m_Text->setTextFormat(Qt::PlainText);
    m_Text->setWordWrap(true);
    m_Buttons->setObjectName(QStringLiteral("buttonBox"));
    m_Buttons->setCenterButtons(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(m_Text, 1);
    layout->addWidget(m_Buttons);
    CHECKED_CONNECT(m_Buttons, &QDialogButtonBox::clicked, this, &MessageWindow::onClicked);
    CHECKED_CONNECT(m_Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    CHECKED_CONNECT(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    CHECKED_CONNECT(this, &QDialog::accepted, this, [this]() {
        m_Answered = true;
        emit messageAccepted(false);
        emit accepted(true, false);
    });
    CHECKED_CONNECT(this, &QDialog::rejected, this, [this]() {
        m_Answered = true;
        emit messageRejected(false);
        emit accepted(false, false);
    });
}

MessageWindow* MessageWindow::showMessage(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QWidget* parent)
{
    auto* window = new MessageWindow(parent, title, text, buttons, stayOnTop, false);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

int MessageWindow::execMessage(const QString& title, const QString& text, bool stayOnTop,
    QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton* clicked, QWidget* parent)
{
    QPointer<MessageWindow> window = new MessageWindow(parent, title, text, buttons, stayOnTop, true);
    const int result = window->exec();
    // The window may have been deleted while its loop ran.
    if (clicked)
        *clicked = window ? window->clickedButton() : QDialogButtonBox::NoButton;
    delete window.data();
    return result;
}

QString MessageWindow::messageText() const
{
    return m_Text->text();
}

void MessageWindow::onClicked(QAbstractButton* button)
{
    m_Clicked = m_Buttons->standardButton(button);
}

void MessageWindow::closeEvent(QCloseEvent* event)
{
    if (!m_Answered) {
        m_Answered = true;
        emit messageRejected(false);
        emit accepted(false, false);
    }
    emit closed();
    QDialog::closeEvent(event);
}

} // namespace Dialogs
