#pragma once
// Asks before the team telephony window closes: its status updates stop until it is opened again.
// Yes stores whether to ask next time and emits accepted; No and the title bar leave everything
// as it was.

#include "Widgets/window.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPointer>

namespace Ui {
class ConfirmTeamTelephonyWindowClose;
}

namespace Dialogs {

class TeamTelephonyCloseDialog : public Widgets::Window
{
    Q_OBJECT
public:
    TeamTelephonyCloseDialog(
        Zelcor::Sessions::SessionManagerBase* sessionManager, bool alwaysOnTop, QWidget* parent = nullptr);
    ~TeamTelephonyCloseDialog() override;

signals:
    void accepted();

public slots:
    void dialogAccepted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateTexts();
    void fitToText();

    Ui::ConfirmTeamTelephonyWindowClose* m_Ui;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
};

} // namespace Dialogs
