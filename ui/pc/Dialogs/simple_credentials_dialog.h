#pragma once
// A small prompt for a user name and a password (the proxy's credentials). It waits in a nested
// event loop until the user answers or the wait is abandoned.

#include "Widgets/popup_window.h"

class QDialog;

namespace Ui {
class credentialsDialog;
}

namespace Dialogs {

class SimpleCredentialsDialog : public PopupWindow
{
    Q_OBJECT
public:
    SimpleCredentialsDialog(
        const QString& title, const QString& text, const QString& username, const QString& password, bool stayOnTop);
    ~SimpleCredentialsDialog() override;

    // Shows the prompt and returns when it is answered, closed or abandoned. The prompt may be
    // gone when this returns.
    void showAndWait();

signals:
    // Only OK (or Return in the password field) provides credentials; a cancelled or closed
    // prompt provides none.
    void credentialsProvided(const QString& username, const QString& password);

public slots:
    // Ends the wait without credentials; the prompt stays open but never answers any more.
    void onAbortExecution();
    void onClicked();
    void returnPressedOnPassword();

protected:
    bool canClose() override;
    void changeEvent(QEvent* event) override;

private:
    void applyButtonTexts();

    QDialog* m_Contents;
    Ui::credentialsDialog* m_Ui;
    bool m_OkClicked = false;
    bool m_Aborted = false;
    bool m_Answered = false;
};

} // namespace Dialogs
