/*
 * Names the room in a yes/no question, saves the check box on either button and emits the room's
 * jid on yes. Qt runs a button's slots in the order they were connected, so the setting is stored
 * first, then the window is asked to close, and for yes the signal goes out last. Closing the
 * window without either button runs none of these slots.
 */
#include "Dialogs/delete_room_dialog.h"

#include "Utils/app_logging.h"
#include "ui_delete_room_dialog.h"
#include "zelcor/setting/settings.h"

#include <QEvent>

namespace Dialogs {

DeleteRoomDialog::DeleteRoomDialog(const QString& roomJid, const QString& roomName, QWidget* parent)
    : Widgets::Window(parent, false, true)
    , m_Ui(new Ui::ConfirmRoomDeletion)
    , m_RoomJid(roomJid)
    , m_RoomName(roomName)
{
    m_Ui->setupUi(this);
    setCanMaximize(false);
    setResizable(false);
    retranslateQuestion();

    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &DeleteRoomDialog::checkAlwaysAskStatus);
    CHECKED_CONNECT(m_Ui->noButton, &QPushButton::clicked, this, &DeleteRoomDialog::checkAlwaysAskStatus);
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_Ui->noButton, &QPushButton::clicked, this, &QWidget::close);
    // After the close request: the dialog is deleted later, so it still exists here.
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &DeleteRoomDialog::cbAccepted);
}

DeleteRoomDialog::~DeleteRoomDialog()
{
    delete m_Ui;
}

// The room name is known only at run time, so the form's own translation cannot supply this text.
// It is set once after setupUi and again after each retranslateUi.
void DeleteRoomDialog::retranslateQuestion()
{
    m_Ui->label->setText(tr("Are you sure you want to delete %1?").arg(m_RoomName));
}

void DeleteRoomDialog::checkAlwaysAskStatus()
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::User);
    settings.setValue(Zelcor::Setting::Keys::AskBeforeDeletingRoom, m_Ui->alwaysAskCheckBox->isChecked());
}

void DeleteRoomDialog::cbAccepted(bool /*dummy*/)
{
    emit accepted(m_RoomJid);
}

void DeleteRoomDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_Ui->retranslateUi(this);
        retranslateQuestion();
    }
    QWidget::changeEvent(event);
}

} // namespace Dialogs
