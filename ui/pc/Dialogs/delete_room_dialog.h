#pragma once
// Asks before a chat room is deleted and remembers whether to ask the next time (user setting
// "always ask before deleting a room"). Delete emits accepted; the chat helper has the room
// destroyed.

#include "Widgets/window.h"

namespace Ui {
class ConfirmRoomDeletion;
}

namespace Dialogs {

class DeleteRoomDialog : public Widgets::Window
{
    Q_OBJECT
public:
    DeleteRoomDialog(const QString& roomJid, const QString& roomName, QWidget* parent = nullptr);
    ~DeleteRoomDialog() override;

signals:
    void accepted(const QString& roomJid);

public slots:
    // Stores the check box; both buttons do before the dialog closes.
    void checkAlwaysAskStatus();
    void cbAccepted(bool dummy);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateQuestion();

    Ui::ConfirmRoomDeletion* m_Ui;
    QString m_RoomJid;
    QString m_RoomName;
};

} // namespace Dialogs
