/*
 * Shows a password-expiry notice and runs the password change as a small state machine. Buttons
 * and slots call enterState, which rebuilds the title, captions and visible parts for the new
 * state, while okClicked reads m_State to decide what OK means. Entry checks the fields locally,
 * moves to Sending and emits sendCredentials; the answer comes back through passwordChangeResult
 * or pwdUpdateNetworkError, which act only while the state is Sending. The button and title-bar
 * ways of closing meet in onCancelled, which reports the outcome once.
 */
#include "Dialogs/password_change_notification.h"

#include "Utils/app_logging.h"
#include "Utils/forgot_password_url.h"
#include "Utils/string_helper.h"
#include "ui_password_change_notification.h"
#include "zelcor/setting/settings.h"

#include <QCloseEvent>
#include <QPushButton>

namespace Dialogs {
namespace {

// A marker that is not displayed: setMessage replaces it with the expiry sentence, worked out from
// the credentials at that moment.
const QString markerText = QStringLiteral("TextBasedOnExpiryDays");
// The settings page, section and item of the password change: General, Login, UpdatePassword.
constexpr int generalPage = 0;
constexpr int loginSection = 1;
constexpr int updatePasswordItem = 4;

} // namespace

PasswordChangeNotification::PasswordChangeNotification(const Zelcor::Utils::Credentials::UserCredentials& credentials,
    int credentialType, bool sessionOpen, bool stayOnTop, bool registerWindow)
    : PopupWindow(stayOnTop, registerWindow, nullptr)
    , m_Credentials(credentials)
    , m_CredentialType(credentialType)
    , m_SessionOpen(sessionOpen)
    , m_CheckPasswordText(tr("Check Password"))
    , m_EmptyText(tr("Cannot be Empty"))
    , m_Contents(new QWidget(this))
    , m_Ui(new Ui::passwordChange)
{
    LOG_INFO << "session open: " << sessionOpen;
    setMinimumSize(350, 110);
    // The object is deleted once it closes, so whoever created it must not keep a plain pointer
    // past that point.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without an open session the prompt blocks the application's other windows and cannot be
    // minimised out of the way.
    if (!sessionOpen) {
        setWindowModality(Qt::ApplicationModal);
        setCanMinimize(false);
    }
    setCanMaximize(false);
    setResizable(false);

    m_Ui->setupUi(m_Contents);
    setContent(m_Contents, 0);
    QPushButton* ok = m_Ui->buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = m_Ui->buttons->button(QDialogButtonBox::Cancel);
    ok->setAutoDefault(true);
    cancel->setAutoDefault(true);

    CHECKED_CONNECT(ok, &QPushButton::clicked, this, &PasswordChangeNotification::okClicked);
    CHECKED_CONNECT(cancel, &QPushButton::clicked, this, &PasswordChangeNotification::onCancelled);
    // Return walks through the fields: old password to new, new to its repetition, and from there
    // it acts as OK.
    CHECKED_CONNECT(m_Ui->oldPassEdit, &QLineEdit::returnPressed, m_Ui->newPassEdit,
        [this]() { m_Ui->newPassEdit->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(m_Ui->newPassEdit, &QLineEdit::returnPressed, m_Ui->newPassEdit2,
        [this]() { m_Ui->newPassEdit2->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(m_Ui->newPassEdit2, &QLineEdit::returnPressed, this, &PasswordChangeNotification::okClicked);
    clearMarks();
    // Needs the form built by setupUi, because enterState works directly on its widgets.
    enterState(Notice);
}

PasswordChangeNotification::~PasswordChangeNotification()
{
    // Frees just the struct of widget pointers; the widgets belong to m_Contents, which is a child
    // of this window.
    delete m_Ui;
}

void PasswordChangeNotification::showNotice()
{
    setMessage(markerText);
    enterState(Notice);
    showAndRaise();
}

void PasswordChangeNotification::showForEntry()
{
    setMessage(markerText);
    enterState(Entry);
    showAndRaise();
}

void PasswordChangeNotification::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void PasswordChangeNotification::setMessage(const QString& text)
{
    const QString message = text == markerText
        ? Utils::StringHelper::passwordExpiryText(m_Credentials.getCredentials(m_CredentialType).getExpiryDaysLeft())
        : text;
    m_Ui->textLabel->setText(message);
    setAccessibleDescription(message);
    adjustSize();
}

void PasswordChangeNotification::enterState(int state)
{
    m_State = state;
    // The comparisons below rely on the numeric order of State: up to Sending (2) the change is
    // still open, from Succeeded (3) on there is a result. Inserting a value in the middle would
    // change captions, Cancel and focus.
    m_Ui->inputWidget->setVisible(state == Entry);
    //: ERROR
    setPopupTitle(state == ServerError || state == NetworkError ? tr("Password update failed") : tr("Update Password"));
    QPushButton* ok = m_Ui->buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = m_Ui->buttons->button(QDialogButtonBox::Cancel);
    // Notice (0) gives "Update Now", Entry (1) and Sending (2) give "Update", and the results 3 to
    // 5 give "OK".
    ok->setText(state == Notice ? tr("Update Now") : state <= Sending ? tr("Update") : tr("OK"));
    ok->setAccessibleName(ok->text());
    cancel->setText(tr("Cancel"));
    // Both buttons are disabled while a request is under way, so it cannot be sent twice by
    // clicking; the title bar still leads to closeEvent.
    ok->setEnabled(state != Sending);
    cancel->setEnabled(state != Sending);
    cancel->setVisible(state <= Sending);
    // Hidden for each state first; prepareEntry shows them again, so they appear in Entry alone.
    m_Ui->rememberPwdcheckBox->hide();
    m_Ui->forgotPwdLink->hide();
    clearMarks();
    switch (state) {
    case Entry:
        prepareEntry();
        break;
    case Sending:
        m_Ui->textLabel->setText(tr("Sending request, please wait..."));
        break;
    case NetworkError:
        //: ERROR
        m_Ui->textLabel->setText(tr("Password update failed. Please check your network connection."));
        break;
    default:
        break;
    }
    // The input fields are hidden in the result states, so the focus moves to the one button left.
    if (state >= Succeeded)
        ok->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

void PasswordChangeNotification::prepareEntry()
{
    m_Ui->oldPassEdit->setFocus(Qt::OtherFocusReason);
    m_Ui->rememberPwdcheckBox->setText(tr("Remember Password"));
    m_Ui->rememberPwdcheckBox->setCheckable(true);
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    m_Ui->rememberPwdcheckBox->setChecked(settings.value(Zelcor::Setting::Keys::RememberPassword, false).toBool());
    m_Ui->rememberPwdcheckBox->show();
    const QUrl forgotUrl = Utils::forgotPasswordUrl();
    if (!forgotUrl.isEmpty()) {
        m_Ui->forgotPwdLink->setTextFormat(Qt::RichText);
        // The two-argument arg() fills both places in one pass. An encoded address may contain
        // sequences such as %20, which a second chained arg() could take for a placeholder.
        m_Ui->forgotPwdLink->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(forgotUrl.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("Forgot Password?").toHtmlEscaped()));
        m_Ui->forgotPwdLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
        m_Ui->forgotPwdLink->setOpenExternalLinks(true);
        m_Ui->forgotPwdLink->show();
    }
    // On the way back from ServerError the label still holds the error text, so the expiry message
    // is put back.
    setMessage(markerText);
    m_Ui->oldPassEdit->clear();
    m_Ui->newPassEdit->clear();
    m_Ui->newPassEdit2->clear();
    clearMarks();
}

void PasswordChangeNotification::okClicked()
{
    LOG_INFO << "state: " << m_State;
    switch (m_State) {
    case Notice:
        // The close() that follows still passes through onCancelled in state Notice, so a cancel
        // signal goes out after openSettings.
        emit openSettings(generalPage, loginSection, updatePasswordItem);
        close();
        return;
    // A refusal by the server leads back to an empty form for another try, whereas after success
    // or a network error OK just closes.
    case ServerError:
        enterState(Entry);
        return;
    case Entry:
        break;
    default:
        onCancelled();
        return;
    }
    // The current password is compared with the stored one here, so a mistyped one is caught
    // without a request. The checks stop at the first failure, and a single field is marked.
    if (m_Ui->oldPassEdit->text() != m_Credentials.getCredentials(m_CredentialType).getPassword()) {
        markField(m_Ui->oldPassEdit, m_CheckPasswordText);
    } else if (m_Ui->newPassEdit->text().isEmpty()) {
        markField(m_Ui->newPassEdit, m_EmptyText);
    } else if (m_Ui->newPassEdit->text() != m_Ui->newPassEdit2->text()) {
        markField(m_Ui->newPassEdit2, m_CheckPasswordText);
    } else {
        clearMarks();
        const QString oldPassword = m_Ui->oldPassEdit->text();
        const QString newPassword = m_Ui->newPassEdit2->text();
        const bool remember = m_Ui->rememberPwdcheckBox->isChecked();
        // The state must be Sending before sendCredentials is emitted: a directly connected
        // receiver may answer during the emit, and passwordChangeResult drops answers in other
        // states.
        enterState(Sending);
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        // Stored before the server answers, so the choice is kept even if the change is refused.
        settings.setValue(Zelcor::Setting::Keys::RememberPassword, remember);
        emit sendCredentials(oldPassword, newPassword);
    }
}

void PasswordChangeNotification::markField(QLineEdit* field, const QString& warning)
{
    // Resets the accessible names to the label texts first; otherwise a second failed try would
    // append its warning to the previous one.
    clearMarks();
    m_Ui->warningLabel->setText(warning);
    m_Ui->warningLabel->show();
    field->setStyleSheet(QStringLiteral("QLineEdit {border: 2px solid red}"));
    field->setAccessibleName(field->accessibleName() + QStringLiteral(", ") + warning);
    field->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

void PasswordChangeNotification::clearMarks()
{
    const QList<QPair<QLineEdit*, QString>> fields = { { m_Ui->oldPassEdit, m_Ui->oldPassLabel->text() },
        { m_Ui->newPassEdit, m_Ui->newPassLabel3->text() }, { m_Ui->newPassEdit2, m_Ui->newPassLabel2->text() } };
    for (const auto& field : fields) {
        field.first->setStyleSheet(QString());
        field.first->setAccessibleName(field.second);
    }
    m_Ui->warningLabel->hide();
}

void PasswordChangeNotification::passwordChangeResult(bool succeeded, const Zelcor::Qvi::QviErrorInfo& error)
{
    LOG_INFO << "succeeded: " << succeeded;
    // An answer that arrives in another state is ignored, so it cannot overwrite the stored
    // password.
    if (m_State != Sending)
        return;
    if (succeeded) {
        Zelcor::Utils::Credentials::CredentialsData data = m_Credentials.getCredentials(m_CredentialType);
        // The field still holds the password that was sent, because Sending hides the inputs
        // without clearing them.
        data.setPassword(m_Ui->newPassEdit2->text());
        m_Credentials.setCredentials(m_CredentialType, data);
        emit saveCredentials(m_Credentials);
        enterState(Succeeded);
        m_Ui->textLabel->setText(tr("The password has been changed successfully."));
    } else {
        enterState(ServerError);
        //: ERROR
        m_Ui->textLabel->setText(error.text() + QLatin1Char('\n') + tr("Error Code:") + QString::number(error.code()));
    }
    // enterState fitted the window to the previous text; the result message was set after that, so
    // the size is worked out again.
    adjustSize();
}

void PasswordChangeNotification::pwdUpdateNetworkError()
{
    if (m_State == Sending)
        enterState(NetworkError);
}

void PasswordChangeNotification::onCancelled()
{
    LOG_INFO << "session open: " << m_SessionOpen << ", state: " << m_State;
    // close() comes back here through closeEvent. The flag is set before any signal is emitted, so
    // the outcome is reported a single time.
    if (!m_Reported) {
        m_Reported = true;
        if (m_SessionOpen) {
            // With a session open, success and a network error emit nothing here. Without one
            // there is always a report: pwdUpdateSuccessful after Succeeded,
            // pwdUpdateFailedOrCancelled for the other states, a network error included.
            if (m_State != Succeeded && m_State != NetworkError)
                emit expiryNotifyCancelled();
        } else if (m_State == Succeeded) {
            emit pwdUpdateSuccessful();
        } else {
            emit pwdUpdateFailedOrCancelled(false);
        }
    }
    // When the title bar started the close, this call is nested in closeEvent, and QWidget ignores
    // a close() while one is in progress.
    close();
}

void PasswordChangeNotification::closeEvent(QCloseEvent* event)
{
    onCancelled();
    PopupWindow::closeEvent(event);
}

void PasswordChangeNotification::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own captions back, so enterState has to follow to restore
        // those that depend on the state.
        m_Ui->retranslateUi(m_Contents);
        enterState(m_State);
    }
    PopupWindow::changeEvent(event);
}

} // namespace Dialogs
