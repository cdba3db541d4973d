/*
 * Flattens chat messages, info lines and file transfers into one list, with an optional history
 * row at the end. Reads go from data() through locate(), which turns a joined row into a source
 * and a row within it, and on to sourceData() or joinedData(). Changes travel the other way: a
 * source's about-to signal opens a begin call, its rows shifted by the sections ahead of it, and
 * the matching done signal closes it. Those shifts come from live row counts, so begin and end
 * must stay paired around the source's own change.
 */
#include "Models/Chat/message_model.h"

#include "Models/Chat/chat_info_model.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/setting/settings.h"

#include <QLocale>

namespace Models {
namespace Chat {

// The info model is created here as a child of this object, so it needs no null checks later.
// Whether there is a history row is decided once and stays fixed for the model's lifetime.
MessageModel::MessageModel(Zelcor::Models::ChatModel* chatModel, Zelcor::Models::FTModel* ftModel,
    Zelcor::Controllers::CommunicationSession* session,
    Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_ChatModel(chatModel)
    , m_ChatInfoMessageModel(new ChatInfoModel(session, contacts, this))
    , m_FtModel(ftModel)
    , m_Contacts(contacts)
    , m_MaxMessageLength(Zelcor::Setting::Settings::KChatMaxMessageLength)
    , m_HasHistorySelectionRow(!Zelcor::Setting::Settings::isLiveMeetingVariant())
    , m_OwnName(tr("Me"))
{
    if (m_Contacts) {
        // Contact 0 is the user's own entry. Without it, or without a contact list, the translated
        // "Me" stays.
        const Zelcor::Contacts::ContactPtr own = m_Contacts->getContact(0);
        if (own)
            m_OwnName = own->displayName();
    }
    // Without a chat model rowCount() reports 0 rows, so the sources are left unconnected too.
    if (m_ChatModel) {
        connectModels();
        m_ChatModel->setSmileysSize(QSize(15, 15));
    }
}

void MessageModel::connectModels()
{
    using Zelcor::Models::ChatModel;
    // The about-to and done signals become begin and end calls, so both halves have to be
    // connected. One without the other would leave an insertion open or close one that never
    // began.
    CHECKED_CONNECT(
        m_ChatModel, &ChatModel::rowsAboutToBeInserted, this, &MessageModel::onChatModelRowsAboutToBeInserted);
    CHECKED_CONNECT(m_ChatModel, &ChatModel::rowsInserted, this, &MessageModel::onChatModelRowsInserted);
    CHECKED_CONNECT(
        m_ChatModel, &ChatModel::rowsAboutToBeRemoved, this, &MessageModel::onChatModelRowsAboutToBeRemoved);
    CHECKED_CONNECT(m_ChatModel, &ChatModel::rowsRemoved, this, &MessageModel::onChatModelRowsRemoved);
    CHECKED_CONNECT(m_ChatModel, &ChatModel::modelAboutToBeReset, this, &MessageModel::onSourceModelAboutToBeReset);
    CHECKED_CONNECT(m_ChatModel, &ChatModel::modelReset, this, &MessageModel::onSourceModelReset);
    CHECKED_CONNECT(m_ChatModel, &ChatModel::messageAdded, this, &MessageModel::onChatMessageAdded);
    CHECKED_CONNECT(m_ChatModel, &ChatModel::dataChanged, this, &MessageModel::onChatModelDataChanged);
    // When destroyed() is emitted the QPointer already reads null, so sourceDestroyed() sees the
    // row count without the lost source.
    CHECKED_CONNECT(m_ChatModel, &QObject::destroyed, this, &MessageModel::sourceDestroyed);
    CHECKED_CONNECT(m_ChatInfoMessageModel, &ChatInfoModel::rowsAboutToBeInserted, this,
        &MessageModel::onInfoModelRowsAboutToBeInserted);
    CHECKED_CONNECT(m_ChatInfoMessageModel, &ChatInfoModel::rowsInserted, this, &MessageModel::onInfoModelRowsInserted);
    // Clearing the info lines changes this model's rows too.
    CHECKED_CONNECT(
        m_ChatInfoMessageModel, &ChatInfoModel::modelAboutToBeReset, this, &MessageModel::onSourceModelAboutToBeReset);
    CHECKED_CONNECT(m_ChatInfoMessageModel, &ChatInfoModel::modelReset, this, &MessageModel::onSourceModelReset);
    if (!Zelcor::Setting::Settings::isLiveMeetingVariant())
        CHECKED_CONNECT(
            m_ChatModel, &ChatModel::showAddUsersInfo, m_ChatInfoMessageModel, &ChatInfoModel::onShowAddUsersInfo);
    CHECKED_CONNECT(
        m_ChatModel, &ChatModel::lastMessageReceivedChanged, this, &MessageModel::lastMessageReceivedChanged);
    // unreadMessageCount() adds up chat and file transfers, so this signal and the one in
    // connectFTModel() lead to the same notification.
    CHECKED_CONNECT(m_ChatModel, &ChatModel::unreadMessageCountChanged, this, &MessageModel::unreadMessageCountChanged);
    connectFTModel();
}

void MessageModel::connectFTModel()
{
    // Having no file transfer model is a normal case: ftRows() then gives 0 and the other sections
    // work as usual.
    if (!m_FtModel)
        return;
    using Zelcor::Models::FTModel;
    CHECKED_CONNECT(m_FtModel, &FTModel::newFTAdded, this, &MessageModel::addFiletransfer);
    CHECKED_CONNECT(m_FtModel, &FTModel::rowsAboutToBeInserted, this, &MessageModel::onFtModelRowsAboutToBeInserted);
    CHECKED_CONNECT(m_FtModel, &FTModel::rowsInserted, this, &MessageModel::onFtModelRowsInserted);
    CHECKED_CONNECT(m_FtModel, &FTModel::rowsAboutToBeRemoved, this, &MessageModel::onFtModelRowsAboutToBeRemoved);
    CHECKED_CONNECT(m_FtModel, &FTModel::rowsRemoved, this, &MessageModel::onFtModelRowsRemoved);
    CHECKED_CONNECT(m_FtModel, &FTModel::modelAboutToBeReset, this, &MessageModel::onSourceModelAboutToBeReset);
    CHECKED_CONNECT(m_FtModel, &FTModel::modelReset, this, &MessageModel::onSourceModelReset);
    CHECKED_CONNECT(m_FtModel, &FTModel::unreadFTCountChanged, this, &MessageModel::unreadMessageCountChanged);
    CHECKED_CONNECT(m_FtModel, &QObject::destroyed, this, &MessageModel::sourceDestroyed);
}

// ---- rows

int MessageModel::chatRows() const
{
    return m_ChatModel ? m_ChatModel->rowCount() : 0;
}

int MessageModel::infoRows() const
{
    return m_ChatInfoMessageModel->rowCount();
}

int MessageModel::ftRows() const
{
    return m_FtModel ? m_FtModel->rowCount() : 0;
}

int MessageModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no child rows, hence 0 for a valid parent. A missing chat model also hides
    // the info, transfer and history rows, so the whole list empties with it.
    if (parent.isValid() || !m_ChatModel)
        return 0;
    return chatRows() + infoRows() + ftRows() + (m_HasHistorySelectionRow ? 1 : 0);
}

// Walks the sections in their fixed order, subtracting the size of each one passed. With 3 chat, 2
// info and 1 transfer row plus the history row there are 7 rows: row 4 becomes 4 - 3 = 1, so info
// row 1; row 5 becomes 5 - 3 - 2 = 0, so transfer row 0; row 6 leaves 1, which is not below 1, so
// it is the history row. This order must match the offsets in the forwarding slots.
MessageModel::Location MessageModel::locate(int row) const
{
    if (row < 0 || row >= rowCount())
        return { Source::None, -1 };
    if (row < chatRows())
        return { Source::Chat, row };
    row -= chatRows();
    if (row < infoRows())
        return { Source::Info, row };
    row -= infoRows();
    if (row < ftRows())
        return { Source::FileTransfer, row };
    // Reached only when the history row exists, because the range check above refuses rows that
    // rowCount() does not include.
    return { Source::HistorySelection, -1 };
}

// Passes the role number on unchanged, so the numbers in Roles have to agree with those of the
// sources. A null source, or a location without one, gives an invalid QVariant.
QVariant MessageModel::sourceData(const Location& location, int role) const
{
    const QAbstractItemModel* model = nullptr;
    switch (location.source) {
    case Source::Chat:
        model = m_ChatModel.data();
        break;
    case Source::Info:
        model = m_ChatInfoMessageModel;
        break;
    case Source::FileTransfer:
        model = m_FtModel.data();
        break;
    default:
        break;
    }
    return model ? model->index(location.row, 0).data(role) : QVariant();
}

QVariant MessageModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has column -1 and is refused here as well.
    if (index.parent().isValid() || index.column() != 0)
        return QVariant();
    const Location location = locate(index.row());
    switch (location.source) {
    case Source::None:
        return QVariant();
    case Source::HistorySelection:
        if (role == ItemTypeRole)
            return TypeHistorySelection;
        return role == DateStringRole ? QVariant(QString()) : QVariant();
    // Apart from type and date, info rows are answered by their source directly and so bypass the
    // sender and contact lookups in joinedData().
    case Source::Info:
        if (role == ItemTypeRole)
            return TypeInfoMessage;
        if (role == DateStringRole)
            return joinedData(location, role);
        return sourceData(location, role);
    default:
        return joinedData(location, role);
    }
}

// Roles the joined model computes for chat and file-transfer rows (and the date of info rows).
QVariant MessageModel::joinedData(const Location& location, int role) const
{
    const bool chat = location.source == Source::Chat;
    switch (role) {
    case Qt::DisplayRole:
        // Chat text is converted to a QString whatever type the source returns; a transfer's value
        // passes as it is.
        return chat ? QVariant(sourceData(location, role).toString()) : sourceData(location, role);
    case ItemTypeRole:
        if (chat)
            return TypeChatMessage;
        // A transfer without the attachment flag reads as false and becomes TypeFileTransfer.
        return sourceData(location, AttachmentRole).toBool() ? TypeAttachment : TypeFileTransfer;
    case DateStringRole:
        // The time of day is dropped before formatting, so rows of the same local day give the
        // same string.
        return QLocale().toString(sourceData(location, LocalTimeRole).toDate(), QLocale::ShortFormat);
    case SenderRole:
        // SenderRole changes meaning on the way: the source holds an address, the joined list
        // shows a name. Code in here that needs the address must read it through sourceData().
        return isOwnItem(location) ? m_OwnName : displayNameFor(sourceData(location, SenderRole).toString());
    case AvatarIdRole: {
        const Zelcor::Contacts::ContactPtr contact = contactFor(sourceData(location, SenderRole).toString());
        // Either the contact or its presence data may be missing; both cases give an empty id.
        const Zelcor::Presence::PresenceData* presence = contact ? contact->getPresenceData() : nullptr;
        return presence ? presence->getAvatarId() : QString();
    }
    case ContactRole:
        // The variant carries a bare pointer, null for an unknown address, and holding it does not
        // keep the contact alive.
        return QVariant::fromValue(contactFor(sourceData(location, SenderRole).toString()).data());
    default:
        return sourceData(location, role);
    }
}

QHash<int, QByteArray> MessageModel::roleNames() const
{
    QHash<int, QByteArray> names;
    // A role number two sources name differently keeps the first name.
    auto add = [&names](const QHash<int, QByteArray>& more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            if (!names.contains(it.key()))
                names.insert(it.key(), it.value());
    };
    if (m_ChatModel)
        add(m_ChatModel->roleNames());
    add(m_ChatInfoMessageModel->roleNames());
    if (m_FtModel)
        add(m_FtModel->roleNames());
    // insert() replaces an existing entry, so these four names win over whatever a source calls
    // the same numbers.
    names.insert(AvatarIdRole, "avatarId");
    names.insert(ItemTypeRole, "itemType");
    names.insert(DateStringRole, "dateString");
    names.insert(ContactRole, "contact");
    return names;
}

// ---- names

bool MessageModel::isOwnItem(const Location& location) const
{
    // Messages and transfers have separate direction enums, so the value must be compared with the
    // one of its own source.
    const int direction = sourceData(location, DirectionRole).toInt();
    if (location.source == Source::Chat)
        return direction == Zelcor::Data::Message::Outgoing;
    return direction == Zelcor::Data::FTAdapter::Outgoing;
}

Zelcor::Contacts::ContactPtr MessageModel::contactFor(const QString& address) const
{
    return m_Contacts ? m_Contacts->getContactByJid(address) : Zelcor::Contacts::ContactPtr();
}

QString MessageModel::displayNameFor(const QString& address) const
{
    const Zelcor::Contacts::ContactPtr contact = contactFor(address);
    if (!contact)
        return address;
    // A name recorded for the session participant wins over the contact's own. An empty name from
    // either falls back to the address.
    const QString name = m_ParticipantNames.value(contact->id(), contact->displayName());
    return name.isEmpty() ? address : name;
}

void MessageModel::typersChanged(const QStringList& typers)
{
    LOG_DEBUG << " Typers: " << typers.join(QStringLiteral(", "));
    QStringList names;
    // The address is lowered before the lookup, so a typer without a contact also shows in lower
    // case.
    for (const QString& typer : typers)
        names.append(displayNameFor(typer.toLower()));
    // An empty list means that nobody is typing any more; the signal below is sent in that case
    // too, so the view can drop the text.
    if (names.isEmpty())
        m_TypingNotification.clear();
    else if (names.size() == 1)
        m_TypingNotification = tr("%1 is typing...").arg(names.first());
    else
        m_TypingNotification = tr("%1 are typing...").arg(names.join(QStringLiteral(", ")));
    emit typingNotificationChanged();
}

void MessageModel::setParticipants(Zelcor::Models::CommsSessionParticipants* participants)
{
    m_Participants = participants;
    // Passing null forgets the participants object only; names gathered earlier stay in use.
    if (!participants)
        return;
    QStringList inChat;
    for (const Zelcor::Data::CommsSessionParticipant* participant : participants->getParticipants()) {
        ASSERT_CONTINUE(participant);
        const Zelcor::Contacts::IContact* contact = participant->getContact();
        if (!contact)
            continue;
        // The user's name is recorded too, but id 0 is left out of the announcement at the end.
        m_ParticipantNames.insert(contact->id(), contact->displayName());
        if (participant->inChat() && contact->id() != 0)
            inChat.append(contact->displayName());
    }
    using Zelcor::Models::CommsSessionParticipants;
    CHECKED_CONNECT(
        participants, &CommsSessionParticipants::participantNameChanged, this, &MessageModel::participantNameChanged);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::participantsJoinedChat, m_ChatInfoMessageModel,
        &ChatInfoModel::onChatParticipantsAdded);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::participantLeftChat, m_ChatInfoMessageModel,
        &ChatInfoModel::onChatParticipantRemoved);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::participantGuestPending, m_ChatInfoMessageModel,
        &ChatInfoModel::onGuestParticipantPending);
    CHECKED_CONNECT(participants, &CommsSessionParticipants::guestParticipantAccepted, m_ChatInfoMessageModel,
        &ChatInfoModel::onGuestParticipantAccepted);
    // People who were in the chat before the connections above existed are announced here in one
    // go; later arrivals come through participantsJoinedChat.
    if (!inChat.isEmpty())
        m_ChatInfoMessageModel->onChatParticipantsAdded(inChat, true);
}

void MessageModel::participantNameChanged(int contactId, const QString& newName)
{
    LOG_DEBUG << "Contact[" << contactId << "]==" << m_ParticipantNames.value(contactId) << " --> " << newName << ";";
    m_ParticipantNames.insert(contactId, newName);
    // With no chat rows the range would end at row -1, which is no valid index. Chat rows come
    // first, so the range needs no offset.
    if (chatRows() > 0)
        emit dataChanged(index(0), index(chatRows() - 1), { SenderRole });
}

// ---- forwarding the sources' changes

void MessageModel::onChatModelRowsAboutToBeInserted(const QModelIndex&, int start, int end)
{
    // Chat rows open the list, so source and joined row numbers are the same.
    beginInsertRows(QModelIndex(), start, end);
}

void MessageModel::onChatModelRowsInserted()
{
    endInsertRows();
}

void MessageModel::onChatModelRowsAboutToBeRemoved(const QModelIndex&, int start, int end)
{
    beginRemoveRows(QModelIndex(), start, end);
}

void MessageModel::onChatModelRowsRemoved()
{
    endRemoveRows();
}

void MessageModel::onSourceModelAboutToBeReset()
{
    // A reset can change a section's size and so shift the ones after it; the entire list is reset
    // instead of a range.
    beginResetModel();
}

void MessageModel::onSourceModelReset()
{
    endResetModel();
}

void MessageModel::onChatModelDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    emit dataChanged(index(topLeft.row()), index(bottomRight.row()), roles);
}

void MessageModel::onInfoModelRowsAboutToBeInserted(const QModelIndex&, int start, int end)
{
    // With 3 chat rows, info rows 0 to 1 are announced as rows 3 to 4.
    const int offset = chatRows();
    beginInsertRows(QModelIndex(), start + offset, end + offset);
}

void MessageModel::onInfoModelRowsInserted()
{
    endInsertRows();
}

void MessageModel::onFtModelRowsAboutToBeInserted(const QModelIndex&, int start, int end)
{
    // Transfers come after both other sections: with 3 chat and 2 info rows, transfer row 0 is
    // announced as row 5.
    const int offset = chatRows() + infoRows();
    beginInsertRows(QModelIndex(), start + offset, end + offset);
}

void MessageModel::onFtModelRowsInserted()
{
    endInsertRows();
}

void MessageModel::onFtModelRowsAboutToBeRemoved(const QModelIndex&, int start, int end)
{
    const int offset = chatRows() + infoRows();
    beginRemoveRows(QModelIndex(), start + offset, end + offset);
}

void MessageModel::onFtModelRowsRemoved()
{
    endRemoveRows();
}

void MessageModel::sourceDestroyed()
{
    // The source's rows are already out of rowCount() here, so no removal can be bracketed around
    // them. An empty reset makes the views read the list again.
    beginResetModel();
    endResetModel();
}

void MessageModel::onChatMessageAdded(const Zelcor::Data::Message::Data& msg)
{
    // A direction other than Incoming is reported as sent by the user.
    if (msg.getDirection() == Zelcor::Data::Message::Incoming)
        emit incomingMessage(msg.getText(), msg.getSender());
    else
        emit outgoingMessage(msg.getText());
}

} // namespace Chat
} // namespace Models
