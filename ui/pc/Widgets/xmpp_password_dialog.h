#pragma once
// Asks for the password of a protected chat room after joining it failed. The password only
// travels in passwordEntered; it is never logged, kept or shown (the field echoes as a password).

#include "Widgets/popup_window.h"
#include "zelcor/controllers/chat_types.h"

namespace Ui {
class ChatroomPassword;
}

namespace Widgets {
namespace Conference {

class XmppPasswordDialog : public PopupWindow
{
    Q_OBJECT
public:
    XmppPasswordDialog(const QString& roomJid, Zelcor::Controllers::ChatError::ChatRoomJoinError error, bool stayOnTop);
    ~XmppPasswordDialog() override;

signals:
    void passwordEnterCanceled(const QString& roomJid);
    void passwordEntered(const QString& roomJid, const QString& password);

public slots:
    void okClicked();
    void cancelClicked();
    void passwordEdited(const QString& pw);

protected:
    void changeEvent(QEvent* event) override;
    // Closing by the window frame cancels, so the join attempt does not wait for ever.
    void closeEvent(QCloseEvent* event) override;

private:
    void retranslateError();

    Ui::ChatroomPassword* m_ui;
    QString m_RoomJid;
    Zelcor::Controllers::ChatError::ChatRoomJoinError m_Error;
    bool m_Answered = false;
};

} // namespace Conference
} // namespace Widgets
