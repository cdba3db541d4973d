#include "Dialogs/password_change_notification.h"

#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/setting/settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialogs {
namespace {

const Zelcor::Setting::SettingKey rememberPasswordKey(Zelcor::Setting::SettingKey::ApplicationKey(25));
const QString markerText = QStringLiteral("TextBasedOnExpiryDays");
// The settings page, section and item of the password change: General, Login, UpdatePassword.
constexpr int generalPage = 0;
constexpr int loginSection = 1;
constexpr int updatePasswordItem = 4;

QLineEdit* passwordEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    edit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    edit->setMinimumHeight(20);
    return edit;
}

} // namespace

PasswordChangeNotification::PasswordChangeNotification(const Zelcor::Utils::Credentials::UserCredentials& credentials,
    int credentialType, bool sessionOpen, bool stayOnTop, bool registerWindow)
    : PopupWindow(stayOnTop, registerWindow, nullptr)
    , m_Credentials(credentials)
    , m_CredentialType(credentialType)
    , m_SessionOpen(sessionOpen)
    , m_Contents(new QWidget(this))
{
    LOG_INFO << "session open: " << sessionOpen;
    setMinimumSize(350, 110);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!sessionOpen) {
        setWindowModality(Qt::ApplicationModal);
        setCanMinimize(false);
    }
    setCanMaximize(false);
    setResizable(false);

    m_Contents->setObjectName(QStringLiteral("passwordChange"));
    auto* layout = new QVBoxLayout(m_Contents);
    m_TextLabel = new QLabel(m_Contents);
    m_TextLabel->setObjectName(QStringLiteral("textLabel"));
    m_TextLabel->setWordWrap(true);
    m_TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_TextLabel);

    m_InputWidget = new QWidget(m_Contents);
    m_InputWidget->setObjectName(QStringLiteral("inputWidget"));
    auto* inputLayout = new QVBoxLayout(m_InputWidget);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    m_OldPassEdit = passwordEdit(m_InputWidget, QStringLiteral("oldPassEdit"));
    m_NewPassEdit = passwordEdit(m_InputWidget, QStringLiteral("newPassEdit"));
    m_NewPassEdit2 = passwordEdit(m_InputWidget, QStringLiteral("newPassEdit2"));
    const QList<QPair<QString, QLineEdit*>> rows = { { tr("Current Password"), m_OldPassEdit },
        { tr("New Password"), m_NewPassEdit }, { tr("Verify New Password"), m_NewPassEdit2 } };
    for (const auto& row : rows) {
        auto* rowLayout = new QHBoxLayout;
        rowLayout->addWidget(new QLabel(row.first, m_InputWidget));
        rowLayout->addWidget(row.second);
        row.second->setAccessibleName(row.first);
        inputLayout->addLayout(rowLayout);
    }
    m_WarningLabel = new QLabel(m_InputWidget);
    m_WarningLabel->setObjectName(QStringLiteral("warningLabel"));
    m_WarningLabel->setWordWrap(true);
    m_WarningLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    inputLayout->addWidget(m_WarningLabel);
    auto* remember = new QCheckBox(tr("Remember Password"), m_InputWidget);
    remember->setObjectName(QStringLiteral("rememberPwdcheckBox"));
    inputLayout->addWidget(remember);
    layout->addWidget(m_InputWidget);

    m_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_Contents);
    m_Buttons->setObjectName(QStringLiteral("buttons"));
    m_Buttons->button(QDialogButtonBox::Ok)->setAutoDefault(true);
    m_Buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(true);
    layout->addWidget(m_Buttons);
    setContent(m_Contents, 0);

    CHECKED_CONNECT(
        m_Buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &PasswordChangeNotification::okClicked);
    CHECKED_CONNECT(m_Buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
        &PasswordChangeNotification::onCancelled);
    CHECKED_CONNECT(m_OldPassEdit, &QLineEdit::returnPressed, m_NewPassEdit,
        [this]() { m_NewPassEdit->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(m_NewPassEdit, &QLineEdit::returnPressed, m_NewPassEdit2,
        [this]() { m_NewPassEdit2->setFocus(Qt::OtherFocusReason); });
    CHECKED_CONNECT(m_NewPassEdit2, &QLineEdit::returnPressed, this, &PasswordChangeNotification::okClicked);
    enterState(Notice);
}

PasswordChangeNotification::~PasswordChangeNotification() = default;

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
    m_TextLabel->setText(message);
    setAccessibleDescription(message);
    adjustSize();
}

void PasswordChangeNotification::enterState(int state)
{
    m_State = state;
    m_InputWidget->setVisible(state == Entry);
    //: ERROR
    setPopupTitle(state == ServerError || state == NetworkError ? tr("Password update failed") : tr("Update Password"));
    QPushButton* ok = m_Buttons->button(QDialogButtonBox::Ok);
    QPushButton* cancel = m_Buttons->button(QDialogButtonBox::Cancel);
    ok->setText(state == Notice ? tr("Update Now") : state <= Sending ? tr("Update") : tr("OK"));
    ok->setAccessibleName(ok->text());
    cancel->setText(tr("Cancel"));
    ok->setEnabled(state != Sending);
    cancel->setEnabled(state != Sending);
    cancel->setVisible(state <= Sending);
    clearMarks();
    switch (state) {
    case Entry: {
        auto* remember = m_InputWidget->findChild<QCheckBox*>(QStringLiteral("rememberPwdcheckBox"));
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        remember->setChecked(settings.value(rememberPasswordKey, false).toBool());
        m_OldPassEdit->clear();
        m_NewPassEdit->clear();
        m_NewPassEdit2->clear();
        m_OldPassEdit->setFocus(Qt::OtherFocusReason);
        break;
    }
    case Sending:
        m_TextLabel->setText(tr("Sending request, please wait..."));
        break;
    case NetworkError:
        //: ERROR
        m_TextLabel->setText(tr("Password update failed. Please check your network connection."));
        break;
    default:
        break;
    }
    if (state >= Succeeded)
        ok->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

void PasswordChangeNotification::okClicked()
{
    LOG_INFO << "state: " << m_State;
    switch (m_State) {
    case Notice:
        emit openSettings(generalPage, loginSection, updatePasswordItem);
        close();
        return;
    case ServerError:
        enterState(Entry);
        return;
    case Entry:
        break;
    default:
        onCancelled();
        return;
    }
    if (m_OldPassEdit->text() != m_Credentials.getCredentials(m_CredentialType).getPassword()) {
        markField(m_OldPassEdit, tr("Check Password"));
    } else if (m_NewPassEdit->text().isEmpty()) {
        markField(m_NewPassEdit, tr("Cannot be Empty"));
    } else if (m_NewPassEdit->text() != m_NewPassEdit2->text()) {
        markField(m_NewPassEdit2, tr("Check Password"));
    } else {
        clearMarks();
        const QString oldPassword = m_OldPassEdit->text();
        const QString newPassword = m_NewPassEdit2->text();
        auto* remember = m_InputWidget->findChild<QCheckBox*>(QStringLiteral("rememberPwdcheckBox"));
        enterState(Sending);
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        settings.setValue(rememberPasswordKey, remember->isChecked());
        emit sendCredentials(oldPassword, newPassword);
    }
}

void PasswordChangeNotification::markField(QLineEdit* field, const QString& warning)
{
    clearMarks();
    m_WarningLabel->setText(warning);
    m_WarningLabel->show();
    field->setStyleSheet(QStringLiteral("QLineEdit {border: 2px solid red}"));
    field->setAccessibleName(field->accessibleName() + QStringLiteral(", ") + warning);
    field->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

void PasswordChangeNotification::clearMarks()
{
    const QList<QPair<QLineEdit*, QString>> fields = { { m_OldPassEdit, tr("Current Password") },
        { m_NewPassEdit, tr("New Password") }, { m_NewPassEdit2, tr("Verify New Password") } };
    for (const auto& field : fields) {
        field.first->setStyleSheet(QString());
        field.first->setAccessibleName(field.second);
    }
    m_WarningLabel->hide();
}

void PasswordChangeNotification::passwordChangeResult(bool succeeded, const Zelcor::Qvi::QviErrorInfo& error)
{
    LOG_INFO << "succeeded: " << succeeded;
    if (m_State != Sending)
        return;
    if (succeeded) {
        Zelcor::Utils::Credentials::CredentialsData data = m_Credentials.getCredentials(m_CredentialType);
        data.setPassword(m_NewPassEdit2->text());
        m_Credentials.setCredentials(m_CredentialType, data);
        emit saveCredentials(m_Credentials);
        enterState(Succeeded);
        m_TextLabel->setText(tr("The password has been changed successfully."));
    } else {
        enterState(ServerError);
        //: ERROR
        m_TextLabel->setText(error.text() + QLatin1Char('\n') + tr("Error Code:") + QString::number(error.code()));
    }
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
    if (!m_Reported) {
        m_Reported = true;
        if (m_SessionOpen) {
            if (m_State != Succeeded && m_State != NetworkError)
                emit expiryNotifyCancelled();
        } else if (m_State == Succeeded) {
            emit pwdUpdateSuccessful();
        } else {
            emit pwdUpdateFailedOrCancelled(false);
        }
    }
    close();
}

void PasswordChangeNotification::closeEvent(QCloseEvent* event)
{
    onCancelled();
    PopupWindow::closeEvent(event);
}

void PasswordChangeNotification::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        enterState(m_State);
    PopupWindow::changeEvent(event);
}

} // namespace Dialogs
