#include "Dialogs/simple_credentials_dialog.h"

#include "Utils/app_logging.h"
#include "Utils/text_editing_adapter.h"
#include "ui_simple_credentials_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace Dialogs {

SimpleCredentialsDialog::SimpleCredentialsDialog(
    const QString& title, const QString& text, const QString& username, const QString& password, bool stayOnTop)
    : PopupWindow(stayOnTop, true, nullptr)
    , m_Contents(new QDialog(this))
    , m_Ui(new Ui::credentialsDialog)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setCanMinimize(false);
    setCanMaximize(false);
    setResizable(false);
    setPopupTitle(title);

    m_Ui->setupUi(m_Contents);
    m_Ui->titleLabel->setText(text);
    // Return is handled by the two fields alone: in the user name it only moves on, so no button
    // of the inner dialog may answer it as the default one.
    for (QPushButton* button : { m_Ui->okButton, m_Ui->cancelButton }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setContent(m_Contents, 0);
    Utils::TextEditingAdapter::adaptLineEdits(this);
    applyButtonTexts();

    CHECKED_CONNECT(m_Ui->okButton, &QPushButton::clicked, m_Contents, &QDialog::accept);
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, m_Contents, &QDialog::reject);
    CHECKED_CONNECT(m_Ui->okButton, &QPushButton::clicked, this, &SimpleCredentialsDialog::onClicked);
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, this, &SimpleCredentialsDialog::onClicked);
    CHECKED_CONNECT(m_Ui->usernameEdit, &QLineEdit::returnPressed, m_Ui->passwordEdit,
        [this]() { m_Ui->passwordEdit->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(
        m_Ui->passwordEdit, &QLineEdit::returnPressed, this, &SimpleCredentialsDialog::returnPressedOnPassword);
    // Escape rejects the inner dialog: that is a cancel of the whole prompt.
    CHECKED_CONNECT(m_Contents, &QDialog::rejected, this, [this]() {
        if (!m_Aborted)
            close();
    });

    m_Ui->usernameEdit->setText(username);
    m_Ui->passwordEdit->setText(password);
    adjustSize();
}

SimpleCredentialsDialog::~SimpleCredentialsDialog()
{
    delete m_Ui;
}

void SimpleCredentialsDialog::showAndWait()
{
    show();
    raise();
    activateWindow();
    // The prompt may be deleted while the wait runs (the helper or the window registry goes);
    // exec() returns then and nothing of the prompt is touched afterwards.
    QPointer<QDialog> contents = m_Contents;
    contents->exec();
}

void SimpleCredentialsDialog::onAbortExecution()
{
    m_Aborted = true;
    m_Contents->done(QDialog::Rejected);
}

void SimpleCredentialsDialog::onClicked()
{
    m_OkClicked = sender() == m_Ui->okButton;
    close();
}

void SimpleCredentialsDialog::returnPressedOnPassword()
{
    emit m_Ui->okButton->clicked();
}

bool SimpleCredentialsDialog::canClose()
{
    // Answers once: OK hands over what was typed; Cancel, the close button and an abandoned wait
    // hand over nothing, so a refusal never reaches the proxy as an empty user.
    if (!m_Answered && !m_Aborted && m_OkClicked) {
        m_Answered = true;
        emit credentialsProvided(m_Ui->usernameEdit->text(), m_Ui->passwordEdit->text());
    }
    m_Answered = true;
    // Closing by the title bar ends the wait as well.
    if (m_Contents->isVisible())
        m_Contents->done(QDialog::Rejected);
    return true;
}

void SimpleCredentialsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(m_Contents);
        applyButtonTexts();
    }
    PopupWindow::changeEvent(event);
}

void SimpleCredentialsDialog::applyButtonTexts()
{
    m_Ui->okButton->setText(tr("OK"));
    m_Ui->cancelButton->setText(tr("Cancel"));
}

} // namespace Dialogs
