#pragma once
// Tells the user that the web-services password expires or has expired, and lets the user type
// the current and a new password, which the core client sends to the server.

#include "Widgets/popup_window.h"
#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/utils/credentials/user_credentials.h"

class QLineEdit;
class QWidget;

namespace Ui {
class passwordChange;
}

namespace Dialogs {

class PasswordChangeNotification : public PopupWindow
{
    Q_OBJECT
public:
    // 0 notice, 1 entry, 2 sending, 3 success, 4 server error, 5 network error.
    enum State { Notice = 0, Entry = 1, Sending = 2, Succeeded = 3, ServerError = 4, NetworkError = 5 };

    PasswordChangeNotification(const Zelcor::Utils::Credentials::UserCredentials& credentials, int credentialType,
        bool sessionOpen, bool stayOnTop, bool registerWindow);
    ~PasswordChangeNotification() override;

    // Sets the expiry message, enters the notice or entry state and shows, raises and activates.
    void showNotice();
    void showForEntry();
    int state() const { return m_State; }

signals:
    void saveCredentials(const Zelcor::Utils::Credentials::UserCredentials& credentials);
    void sendCredentials(const QString& oldp, const QString& newp);
    void pwdUpdateFailedOrCancelled(bool storeTimeStamp = false);
    void pwdUpdateSuccessful();
    void expiryNotifyCancelled();
    void openSettings(int page, int section, int item);

public slots:
    void passwordChangeResult(bool succeeded, const Zelcor::Qvi::QviErrorInfo& error);
    void pwdUpdateNetworkError();
    void okClicked();
    void onCancelled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void enterState(int state);
    void setMessage(const QString& text);
    void markField(QLineEdit* field, const QString& warning);
    void clearMarks();
    void showAndRaise();
    void prepareEntry();

    Zelcor::Utils::Credentials::UserCredentials m_Credentials;
    int m_CredentialType;
    bool m_SessionOpen;
    int m_State = Notice;
    bool m_Reported = false;
    QString m_CheckPasswordText;
    QString m_EmptyText;
    QWidget* m_Contents;
    Ui::passwordChange* m_Ui;
};

} // namespace Dialogs
