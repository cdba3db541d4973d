#pragma once
// Creates or edits a chat room over the room's configuration form: its name, private (members
// only) or public, history on or off, and, for an existing private room, removing members. It
// only collects the answers; the chat helper sends the filled form to the server.

#include "Widgets/window.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/xmpp_chat_controller.h" // the form's meta-type
#include "zelcor/sessions/sub_session.h"
#include "zelcor/utils/shared_pointer.h"

#include <QRegExp>

class QRegExpValidator;

namespace Ui {
class ConfigureRoomDialog;
}
namespace Models {
namespace Chat {
class RoomMembersModel;
}
} // namespace Models

namespace Dialogs {

class ConfigureRoom : public Widgets::Window
{
    Q_OBJECT
public:
    ConfigureRoom(const QString& roomJid, const QXmppDataForm& configuration, bool createMode, int maxHistory,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, QWidget* parent = nullptr);
    ~ConfigureRoom() override;

    QString getHelpContext() override;
    void setMembers(const QStringList& memberJids);

signals:
    void roomConfigAccepted(const QString& jid, const QXmppDataForm& configuration, bool createMode);
    void roomConfigCanceled(const QString& jid);
    void removeParticipants(const QString& roomJid, const QStringList& jids);

public slots:
    void onXmppSessionStateChanged(
        const Zelcor::Sessions::SubSession* session, Zelcor::Sessions::SubSession::State state);
    void accepted();
    void enableCreateIfValidName();
    void removeClicked();
    void privateStatusChanged(bool isPrivate);
    void enableCreate();
    void disableCreate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateDynamicTexts();
    void readConfiguration();
    // Fills the form with the user's answers; returns whether the room was members-only before.
    bool fillConfiguration();

    Ui::ConfigureRoomDialog* m_Ui;
    QString m_RoomJid;
    QXmppDataForm m_Configuration;
    bool m_CreateMode;
    bool m_CreateAllowed = true;
    bool m_Accepted = false;
    int m_MaxHistory;
    // Control characters and the vertical bar have no place in a room name.
    QRegExp m_InvalidChars;
    QRegExpValidator* m_NameValidator;
    Models::Chat::RoomMembersModel* m_MembersModel;
};

} // namespace Dialogs
