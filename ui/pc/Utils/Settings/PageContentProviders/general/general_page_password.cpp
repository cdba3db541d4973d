// The password change of the General page's Login section: the current password unlocks the new
// one step by step, the server makes the change, and the password it accepted is the one kept.

#include "Dialogs/message_window.h"
#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/browser_page.h"
#include "Utils/forgot_password_url.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"

namespace Utils {
namespace Settings {

namespace {

// The server configuration lets the user change the password from the client.
const int PasswordChangeId = 469;

} // namespace

// Builds the switch and, below it, the current password, an optional help link, the new password
// and its repetition, in that order. Without a session or the server's permission nothing is
// created and the item pointers are left alone, which is why the other methods test them before
// use.
void GeneralPageHandler::populateUpdatePasswordSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    if (!config.session() || !config.configurationFlag(PasswordChangeId))
        return;
    m_UpdatePasswordItem
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::UpdatePassword, itemParent);
    CHECKED_CONNECT(
        m_UpdatePasswordItem, &SettingsItem::onChanged, this, &GeneralPageHandler::passwordUpdateSwitchChanged);
    // The switch takes over the watcher's present state before it is hooked up to it, so it
    // doesn't start out usable while the watcher says otherwise.
    if (m_NetworkEnabler) {
        m_UpdatePasswordItem->setEnabled(m_NetworkEnabler->isEnabled());
        m_NetworkEnabler->connect(m_UpdatePasswordItem.data());
    }
    section->addItem(m_UpdatePasswordItem);

    // The helper parents each field to m_UpdatePasswordItem, so that item has to exist before this
    // call.
    m_CurrentPasswordItem = addUpdatePasswordInputField(SettingsItemTextId::CurrentPassword);
    // A URL made up of blanks counts as none, and the link is then left out.
    if (!Zelcor::Setting::Settings::KForgotPasswordUrl.trimmed().isEmpty()) {
        auto* forgotPassword
            = new SettingsItem(SettingsItemType::Link, this, SettingsItemTextId::ForgotPassword, m_UpdatePasswordItem);
        CHECKED_CONNECT(forgotPassword, &SettingsItem::clicked, this, &GeneralPageHandler::forgotPasswordClicked);
        m_UpdatePasswordItem->addChildItem(forgotPassword);
    }
    m_NewPasswordItem = addUpdatePasswordInputField(SettingsItemTextId::NewPassword);
    // Both new-password fields start locked; checkPassword opens them as the user types.
    m_NewPasswordItem->setEnabled(false);
    m_VerifyNewPasswordItem = addUpdatePasswordInputField(SettingsItemTextId::VerifyNewPassword);
    m_VerifyNewPasswordItem->setEnabled(false);
}

// Creates one password field under the switch. Edits in progress go to checkPassword, which only
// locks and unlocks fields, while a changed value goes to checkAndUpdatePassword, which can send
// the request.
SettingsItem* GeneralPageHandler::addUpdatePasswordInputField(SettingsItemTextId::Value textId)
{
    auto* passwordItem = new SettingsItem(SettingsItemType::PasswordInputField, this, textId, m_UpdatePasswordItem);
    CHECKED_CONNECT(passwordItem, &SettingsItem::editedTextChanged, this, &GeneralPageHandler::checkPassword);
    CHECKED_CONNECT(passwordItem, &SettingsItem::valueChanged, this, &GeneralPageHandler::checkAndUpdatePassword);
    m_UpdatePasswordItem->addChildItem(passwordItem);
    return passwordItem;
}

// Returns false and leaves the argument untouched when there is no credentials manager or it has
// no entry for the service; both callers then stop without changing any field.
bool GeneralPageHandler::readStoredPassword(QString& password) const
{
    // The signed-in account's password as the session holds it in memory.
    Zelcor::Utils::Credentials::CredentialsData data;
    if (!m_CredentialsManager
        || !m_CredentialsManager->getCurrentCredentials(Zelcor::Utils::Credentials::ServiceId, data))
        return false;
    password = data.getPassword();
    return true;
}

// Works on the text being edited, not on the stored members. With "abc" as the stored password,
// "ab" keeps the new password locked and "abc" opens it; the first character typed there opens the
// repetition. Changing the current password again locks both.
void GeneralPageHandler::checkPassword()
{
    QString stored;
    if (!m_CurrentPasswordItem || !m_NewPasswordItem || !m_VerifyNewPasswordItem || !readStoredPassword(stored))
        return;
    // Without the test for an empty stored password, an empty field would match it and unlock the
    // new password.
    const bool match = !stored.isEmpty() && m_CurrentPasswordItem->getEditedText() == stored;
    m_NewPasswordItem->setEnabled(match);
    m_VerifyNewPasswordItem->setEnabled(match && !m_NewPasswordItem->getEditedText().isEmpty());
}

// Runs when any of the three values changes, and sends the request once all of them fit. It goes
// through every field even after a mismatch, so that outdated errors are cleared along the way.
void GeneralPageHandler::checkAndUpdatePassword()
{
    // The switch test stops the clearing of the fields in passwordUpdateSwitchChanged from being
    // taken as input; the waiting test allows one request at a time.
    if (!m_UpdatePasswordItem || !m_UpdatePasswordItem->isOn() || m_UpdatePasswordItem->isWaiting())
        return;
    if (!m_CurrentPasswordItem || !m_NewPasswordItem || !m_VerifyNewPasswordItem)
        return;
    QString stored;
    if (!readStoredPassword(stored))
        return;
    // An empty current password is never a valid change, though it shows no error.
    bool valid = !m_CurrentPassword.isEmpty();
    if (!m_CurrentPassword.isEmpty() && m_CurrentPassword != stored) {
        valid = false;
        m_CurrentPasswordItem->setErrorTextId(SettingsItemTextId::CurrentPasswordWrong);
    } else {
        m_CurrentPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
    }

    if (!m_NewPassword.isEmpty()) {
        m_NewPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
    } else {
        valid = false;
        // The error appears only if this field itself was just changed. A user who has so far
        // filled in only the current password isn't told off for the empty one that follows.
        if (sender() == m_NewPasswordItem && m_NewPasswordItem->isEnabled())
            m_NewPasswordItem->setErrorTextId(SettingsItemTextId::NewPasswordEmpty);
    }

    // Two empty passwords are equal as well and get here; valid is false by then, so the
    // repetition's error is cleared and nothing is sent.
    if (m_NewPassword == m_VerifyNewPassword) {
        m_VerifyNewPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
        if (!valid)
            return;
        m_UpdatePasswordItem->setErrorTextId(SettingsItemTextId::NoError);
        m_PasswordErrorCode = 0;
        m_PasswordErrorText.clear();
        // The fields stay as sent until the server answers.
        m_SentPassword = m_NewPassword;
        // Waiting is set before the signal goes out, so an answer that arrives during the emit can
        // still end it.
        setPasswordFieldsWaiting(true);
        emit updatePassword(m_CurrentPassword, m_NewPassword);
    } else if (sender() == m_VerifyNewPasswordItem && m_VerifyNewPasswordItem->isEnabled()) {
        m_VerifyNewPasswordItem->setErrorTextId(SettingsItemTextId::VerifyPasswordDifferentFromNewPassword);
    }
}

// Locks or releases the whole form around a request. The switch item must exist, which both
// callers check; the fields may be gone and are skipped one by one.
void GeneralPageHandler::setPasswordFieldsWaiting(bool waiting)
{
    m_UpdatePasswordItem->setWaiting(waiting);
    for (SettingsItem* field :
        { m_CurrentPasswordItem.data(), m_NewPasswordItem.data(), m_VerifyNewPasswordItem.data() }) {
        if (field)
            field->setReadOnly(waiting);
    }
}

void GeneralPageHandler::passwordUpdateSwitchChanged(bool on)
{
    ASSERT_RETURN(m_UpdatePasswordItem && m_CurrentPasswordItem && m_NewPasswordItem && m_VerifyNewPasswordItem);
    if (on)
        return;
    // Switching off empties the form, so no typed password or old error shows when it is opened
    // again.
    for (SettingsItem* field :
        { m_CurrentPasswordItem.data(), m_NewPasswordItem.data(), m_VerifyNewPasswordItem.data() }) {
        field->setValue(QString());
        field->setErrorTextId(SettingsItemTextId::NoError);
    }
    m_UpdatePasswordItem->setErrorTextId(SettingsItemTextId::NoError);
}

void GeneralPageHandler::passwordChangeResult(bool success, const Zelcor::Qvi::QviErrorInfo& errorInfo)
{
    // The sent password is copied and cleared first, so it doesn't linger in the member whether
    // the server accepted or refused.
    const QString accepted = m_SentPassword;
    m_SentPassword.clear();
    if (m_UpdatePasswordItem)
        setPasswordFieldsWaiting(false);
    if (success) {
        // Storing doesn't depend on the form: the new password is kept even if the page's items
        // are gone when the answer comes.
        storeChangedPassword(accepted);
        // The change is done: the form closes with the typed passwords in it, and the user hears
        // of the success rather than guessing it from the end of the waiting.
        if (m_UpdatePasswordItem)
            m_UpdatePasswordItem->setOn(false);
        Dialogs::MessageWindow::showMessage(
            tr("Password Changed"), tr("Your password has been changed."), false, QDialogButtonBox::Ok);
        return;
    }
    if (!m_UpdatePasswordItem)
        return;
    // Code and text are set before the error id, so whatever reacts to the id finds the details of
    // this answer. The switch stays on and the fields keep their contents for another try.
    m_PasswordErrorCode = errorInfo.code();
    m_PasswordErrorText = errorInfo.text();
    m_UpdatePasswordItem->setErrorTextId(SettingsItemTextId::PasswordUpdateFailed);
}

// Replaces only the password of the service's entry; the user name is carried over. Later checks
// compare with what the manager holds, so without this step they would still expect the old
// password.
void GeneralPageHandler::storeChangedPassword(const QString& password)
{
    if (!m_CredentialsManager)
        return;
    Zelcor::Utils::Credentials::UserCredentials credentials = m_CredentialsManager->getUserCredentials();
    // With no entry for the service there is no user name to keep, and nothing is added.
    if (!credentials.hasCredentials(Zelcor::Utils::Credentials::ServiceId))
        return;
    const QString userName = credentials.getCredentials(Zelcor::Utils::Credentials::ServiceId).getUsername();
    credentials.setCredentials(
        Zelcor::Utils::Credentials::ServiceId, Zelcor::Utils::Credentials::CredentialsData(userName, password));
    m_CredentialsManager->addCredentials(credentials);
}

void GeneralPageHandler::forgotPasswordClicked()
{
    const QUrl link = Utils::forgotPasswordUrl();
    LOG_INFO << "Opening pw help link: " << link.toString();
    Utils::BrowserPage::open(link, tr("Forgot password?"));
}

} // namespace Settings
} // namespace Utils
