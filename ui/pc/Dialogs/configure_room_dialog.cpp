/*
 * Lets the user set up a new chat room or change an existing one by filling in the room's data
 * form. In edit mode readConfiguration() copies the form into the widgets; on acceptance
 * fillConfiguration() writes the widgets back into the same form, and roomConfigAccepted carries
 * it out. Closing the window without accepting emits roomConfigCanceled instead, and m_Accepted
 * tells the two apart. The create button depends on both a valid name and the session state, the
 * edit button on the name alone.
 */
#include "Dialogs/configure_room_dialog.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/room_members_model.h"
#include "Utils/app_logging.h"
#include "Utils/text_editing_adapter.h"
#include "ui_configure_room_dialog.h"

#include <QCloseEvent>
#include <QRegExpValidator>

namespace Dialogs {

namespace {
// Compared exactly with the keys of the form. A field that the form does not contain is neither
// read nor added.
const QString MembersOnlyKey = QStringLiteral("muc#roomconfig_membersonly");
const QString MaxHistoryKey = QStringLiteral("muc#maxhistoryfetch");
const QString RoomNameKey = QStringLiteral("muc#roomconfig_roomname");
const QString PublicRoomKey = QStringLiteral("muc#roomconfig_publicroom");
const QString PersistentRoomKey = QStringLiteral("muc#roomconfig_persistentroom");
const QString PasswordProtectedKey = QStringLiteral("muc#roomconfig_passwordprotectedroom");
} // namespace

ConfigureRoom::ConfigureRoom(const QString& roomJid, const QXmppDataForm& configuration, bool createMode,
    int maxHistory, Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, QWidget* parent)
    : Widgets::Window(parent, false, true)
    , m_Ui(new Ui::ConfigureRoomDialog)
    , m_RoomJid(roomJid)
    , m_Configuration(configuration)
    , m_CreateMode(createMode)
    , m_MaxHistory(maxHistory)
    , m_InvalidChars(QStringLiteral("[\\f|\\n|\\r|\\t|\\v]"), Qt::CaseSensitive, QRegExp::RegExp)
    , m_NameValidator(new QRegExpValidator(
          QRegExp(QStringLiteral("^[^\\f|\\n|\\r|\\t|\\v]+$"), Qt::CaseSensitive, QRegExp::RegExp), this))
    , m_MembersModel(nullptr)
{
    // Lets the form travel as a signal argument through queued connections too.
    qRegisterMetaType<QXmppDataForm>();
    m_Ui->setupUi(this);
    Utils::TextEditingAdapter::adaptLineEdits(this);
    setCanMaximize(false);
    setResizable(false);
    retranslateDynamicTexts();

    // Has to exist before readConfiguration() runs: checking a radio button there can call
    // privateStatusChanged(), which uses the model.
    m_MembersModel = new Models::Chat::RoomMembersModel(contacts, this);
    m_Ui->membersList->setModel(m_MembersModel);
    m_Ui->membersWidget->setContentsMargins(0, 0, 0, 0);

    CHECKED_CONNECT(m_Ui->createButton, &QPushButton::clicked, this, &ConfigureRoom::accepted);
    CHECKED_CONNECT(m_Ui->editButton, &QPushButton::clicked, this, &ConfigureRoom::accepted);
    CHECKED_CONNECT(m_Ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);
    CHECKED_CONNECT(m_Ui->removeButton, &QPushButton::clicked, this, &ConfigureRoom::removeClicked);
    CHECKED_CONNECT(m_Ui->privateRoomButton, &QRadioButton::toggled, this, &ConfigureRoom::privateStatusChanged);

    // A new room starts with history enabled and has no members to show, and the form is not read
    // into the widgets.
    if (m_CreateMode) {
        m_Ui->editButton->hide();
        m_Ui->enableHistory->setChecked(true);
        m_Ui->membersWidget->hide();
        resize(m_Ui->mainLayout->sizeHint());
    } else {
        m_Ui->createButton->hide();
        readConfiguration();
    }

    // Called once by hand, because filling in the name from code does not emit textEdited. For the
    // same reason the setText() inside the function does not call it again.
    enableCreateIfValidName();
    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::textEdited, this, &ConfigureRoom::enableCreateIfValidName);
}

ConfigureRoom::~ConfigureRoom()
{
    // Frees only the struct of widget pointers; the widgets, the model and the validator are
    // children of this window and go with it.
    delete m_Ui;
}

QString ConfigureRoom::getHelpContext()
{
    return m_CreateMode ? QStringLiteral("createRoom") : QStringLiteral("editRoom");
}

void ConfigureRoom::setMembers(const QStringList& memberJids)
{
    m_MembersModel->addMembers(memberJids);
}

// Called by the constructor and again after a language change, for the texts that depend on the
// mode or on a number.
void ConfigureRoom::retranslateDynamicTexts()
{
    if (m_MaxHistory > 0)
        m_Ui->enableHistory->setToolTip(
            tr("If you enable the history anyone joining this room will see the last %1 messages sent")
                .arg(m_MaxHistory));
    setTitle(m_CreateMode ? tr("Create Room") : tr("Edit Room"));
}

void ConfigureRoom::readConfiguration()
{
    for (const QXmppDataForm::Field& field : m_Configuration.fields()) {
        if (field.key() == MembersOnlyKey) {
            if (field.value().toBool())
                m_Ui->privateRoomButton->setChecked(true);
            else
                m_Ui->publicRoomButton->setChecked(true);
        } else if (field.key() == MaxHistoryKey) {
            // Only "more than zero" is kept, not the number. With 20 in the form and m_MaxHistory
            // at 50 the box is checked, and saving writes 50.
            m_Ui->enableHistory->setChecked(field.value().toInt() > 0);
        } else if (field.key() == RoomNameKey) {
            m_Ui->nameEdit->setText(field.value().toString());
        }
    }
}

// Cleans the name while the user types and then updates both buttons. A pasted tab becomes a
// blank: "a", tab, "b" turns into "a b".
void ConfigureRoom::enableCreateIfValidName()
{
    QString name = m_Ui->nameEdit->text();
    const QString original = name;
    name.replace(m_InvalidChars, QStringLiteral(" "));
    if (name != original) {
        // setText() moves the cursor to the end. Each character was replaced by exactly one other,
        // so the old position still fits.
        const int cursor = m_Ui->nameEdit->cursorPosition();
        m_Ui->nameEdit->setText(name);
        m_Ui->nameEdit->setCursorPosition(cursor);
    }
    // Only the check uses the trimmed name; the field keeps its outer blanks, so typing "My room"
    // is not disturbed after "My ". A name of blanks alone trims to nothing and is refused.
    QString trimmed = name.trimmed();
    int position = 0;
    const bool acceptable = m_NameValidator->validate(trimmed, position) == QValidator::Acceptable;
    m_Ui->createButton->setEnabled(acceptable && m_CreateAllowed);
    m_Ui->editButton->setEnabled(acceptable);
}

void ConfigureRoom::onXmppSessionStateChanged(
    const Zelcor::Sessions::SubSession* /*session*/, Zelcor::Sessions::SubSession::State state)
{
    if (state == Zelcor::Sessions::SubSession::Connected)
        enableCreate();
    else
        disableCreate();
}

void ConfigureRoom::enableCreate()
{
    // Remembered in a flag, so that typing a valid name while disconnected does not enable the
    // button again.
    m_CreateAllowed = true;
    enableCreateIfValidName();
}

void ConfigureRoom::disableCreate()
{
    m_CreateAllowed = false;
    m_Ui->createButton->setEnabled(false);
}

void ConfigureRoom::privateStatusChanged(bool isPrivate)
{
    if (m_CreateMode)
        return;
    m_Ui->membersWidget->setEnabled(isPrivate);
    // For a public room the list is only detached from the model. The model keeps its members, and
    // they reappear when the room is set to private again.
    m_Ui->membersList->setModel(isPrivate ? m_MembersModel : nullptr);
}

void ConfigureRoom::removeClicked()
{
    // Emitted before the removal, since afterwards the model no longer has the checked members to
    // report.
    emit removeParticipants(m_RoomJid, m_MembersModel->checkedMembers());
    m_MembersModel->removeCheckedMembers();
}

// Changes a copy of the fields and then stores it back in the form. Returns whether the room was
// members-only before, which accepted() needs for its notice.
bool ConfigureRoom::fillConfiguration()
{
    bool wasMembersOnly = false;
    QList<QXmppDataForm::Field> fields = m_Configuration.fields();
    for (QXmppDataForm::Field& field : fields) {
        const QString key = field.key();
        if (key == PublicRoomKey || key == PersistentRoomKey) {
            // Rooms stay listed so that their members find them in the rooms list.
            field.setValue(true);
        } else if (key == MembersOnlyKey) {
            // Read before the next line overwrites it; later the old state would be lost.
            wasMembersOnly = field.value().toBool();
            field.setValue(m_Ui->privateRoomButton->isChecked());
        } else if (key == MaxHistoryKey) {
            field.setValue(m_Ui->enableHistory->isChecked() ? m_MaxHistory : 0);
        } else if (key == RoomNameKey) {
            field.setValue(m_Ui->nameEdit->text().trimmed());
        } else if (key == PasswordProtectedKey) {
            // The form has no password field: a room's protection stays as the server has it,
            // so saving never drops a password that was set elsewhere.
            field.setValue(field.value().toBool());
        }
    }
    m_Configuration.setFields(fields);
    // Marks the form as a filled-in answer, not a form that is still to be completed.
    m_Configuration.setType(QXmppDataForm::Submit);
    return wasMembersOnly;
}

void ConfigureRoom::accepted()
{
    // Set before close(), because closeEvent() would otherwise report a cancellation as well.
    m_Accepted = true;
    const bool wasMembersOnly = fillConfiguration();
    emit roomConfigAccepted(m_RoomJid, m_Configuration, m_CreateMode);
    // Shown only when an existing room goes from open to members-only, not for new rooms or for
    // rooms that were already private.
    if (!m_CreateMode && !wasMembersOnly && m_Ui->privateRoomButton->isChecked())
        MessageWindow::showMessage(tr("Room Changed to Private Room"),
            tr("Chat room changed to private room, re-invite members to chat room."), false, QDialogButtonBox::Ok);
    close();
}

void ConfigureRoom::closeEvent(QCloseEvent* event)
{
    // Reached by the cancel button and by the window's own close control alike, so both report the
    // cancellation.
    if (!m_Accepted)
        emit roomConfigCanceled(m_RoomJid);
    Widgets::Window::closeEvent(event);
}

void ConfigureRoom::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts come first, so that they cannot overwrite the title and tool tip
        // set by the next call.
        m_Ui->retranslateUi(this);
        retranslateDynamicTexts();
    }
    QWidget::changeEvent(event);
}

} // namespace Dialogs
