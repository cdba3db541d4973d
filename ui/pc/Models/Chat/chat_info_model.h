#pragma once
// The info lines of one conversation that the program writes itself: who is in the chat, who
// joined or left, guests asking in, who shares a screen, hints and file-transfer problems. Lines
// are rich text built only from escaped parts; they are appended or all removed at once.

#include "zelcor/contacts/contacts.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/utils/const_shared_pointer.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
} // namespace Zelcor

namespace Models {
namespace Chat {

// The text HTML-escaped and set in bold.
QString toBoldHtml(const QString& text);

struct InfoMessage
{
    QString text; // rich text
    QDateTime localTime;
    QDateTime utcTime;
    bool showReadMoreLink = false;
};

class ChatInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { LocalTimeRole = 289, UtcTimeRole = 290, ShowReadMoreLinkRole = 299, TextRole = 312 };

    // session may be null: sharer addresses are then looked up as bare addresses.
    ChatInfoModel(Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addInfoMessage(
        const QString& text, const QDateTime& localTime, const QDateTime& utcTime, bool showReadMoreLink);
    void clear();
    // The name shown for a sharer's address: the contact's name, else the address as given.
    QString getDesktopShareDisplayName(const QString& jid) const;

public slots:
    void onChatParticipantsAdded(const QStringList& names, bool initialList);
    void onChatParticipantRemoved(const QString& name,
        Zelcor::Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Zelcor::Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    void onGuestParticipantPending(const QString& name);
    void onGuestParticipantAccepted(const QString& name);
    void onRoomClosed();
    void onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid);
    void onExternalShareStarted(const QString& inviter, const QString& joinUrl);
    void onShowAddUsersInfo();

private:
    // "<name> <what>. <time>" for a line about one person, with the name in bold.
    void addPersonLine(const QString& format, const QString& name);
    void addLineNow(const QString& text);

    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QList<InfoMessage> m_Messages;
};

} // namespace Chat
} // namespace Models
