/*
 * Collects a room password and reports the outcome through one of two signals. The content is
 * built in a widget of its own and handed to the popup frame. OK, Cancel and a close by the frame
 * all pass through closeEvent, where m_Answered tells whether an outcome has already been sent.
 * The slots therefore set that flag before they emit and close.
 */
#include "Widgets/xmpp_password_dialog.h"

#include "Utils/app_logging.h"
#include "Utils/text_editing_adapter.h"
#include "ui_xmpp_password_dialog.h"
#include "zelcor/services/xmpp/xmpp_jid_validator.h"

#include <QCloseEvent>

namespace Widgets {
namespace Conference {

XmppPasswordDialog::XmppPasswordDialog(
    const QString& roomJid, Zelcor::Controllers::ChatError::ChatRoomJoinError error, bool stayOnTop)
    : PopupWindow(stayOnTop, true, nullptr)
    , m_ui(new Ui::ChatroomPassword)
    , m_RoomJid(roomJid)
    , m_Error(error)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidget(this);
    m_ui->setupUi(content);
    retranslateError();
    // Off until the user types; from then on passwordEdited() switches it with the text.
    m_ui->okButton->setEnabled(false);
    m_ui->passwordEdit->setFocus(Qt::OtherFocusReason);

    CHECKED_CONNECT(m_ui->okButton, &QPushButton::clicked, this, &XmppPasswordDialog::okClicked);
    CHECKED_CONNECT(m_ui->cancelButton, &QPushButton::clicked, this, &XmppPasswordDialog::cancelClicked);
    CHECKED_CONNECT(m_ui->passwordEdit, &QLineEdit::textEdited, this, &XmppPasswordDialog::passwordEdited);
    CHECKED_CONNECT(m_ui->passwordEdit, &QLineEdit::returnPressed, this, &XmppPasswordDialog::okClicked);

    using Zelcor::Services::Xmpp::XmppJidValidator;
    setTitle(XmppJidValidator::getRoomType(roomJid) == XmppJidValidator::GroupChat ? tr("Group Chat") : roomJid);
    setContent(content, 0);
    Utils::TextEditingAdapter::adaptLineEdits(this);
    setMinimumWidth(250);
    // Comes after setContent(), because the fitting size depends on the content being in the
    // layout.
    adjustSize();
}

XmppPasswordDialog::~XmppPasswordDialog()
{
    delete m_ui;
}

void XmppPasswordDialog::retranslateError()
{
    using namespace Zelcor::Controllers::ChatError;
    QString text;
    // Any other error leaves the text empty, which clears the label.
    if (m_Error == PasswordRequired)
        text = tr("A password is required to enter this room", "ERROR");
    else if (m_Error == WrongPassword)
        text = tr("Incorrect password", "ERROR");
    m_ui->errorLabel->setText(text);
}

void XmppPasswordDialog::passwordEdited(const QString& pw)
{
    m_ui->okButton->setEnabled(!pw.isEmpty());
}

void XmppPasswordDialog::okClicked()
{
    const QString password = m_ui->passwordEdit->text();
    // Return calls this slot even while the button is disabled, so an empty password is stopped
    // here. The text is not trimmed: a password made of spaces is passed on as typed.
    if (password.isEmpty())
        return;
    // Set before close(), whose closeEvent would otherwise report a cancel after the password.
    m_Answered = true;
    emit passwordEntered(m_RoomJid, password);
    close();
}

void XmppPasswordDialog::cancelClicked()
{
    m_Answered = true;
    emit passwordEnterCanceled(m_RoomJid);
    close();
}

void XmppPasswordDialog::closeEvent(QCloseEvent* event)
{
    if (!m_Answered) {
        // Set before the signal, so that a second close event does not report the cancel again.
        m_Answered = true;
        emit passwordEnterCanceled(m_RoomJid);
    }
    PopupWindow::closeEvent(event);
}

void XmppPasswordDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateError();
}

} // namespace Conference
} // namespace Widgets
