/*
 * Declares a read-only list model that keeps no rows of its own and works out each answer from its
 * sources when asked. Views call rowCount() and data(), which go through the private locate() and
 * sourceData() helpers. The public slots bring in the sources' row changes and the events that
 * turn into info lines. The chat model has to be there for the list to show anything, while the
 * other outside objects are optional.
 */
#pragma once
// The list the chat view of one conversation shows: the core library's chat messages, the
// program's info lines and the core library's file transfers, joined in that order, with the
// row of history links last. SortedMessageModel orders them by time for display.

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/history_link_items.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/data/message.h"
#include "zelcor/utils/const_shared_pointer.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Models {
class ChatModel;
class CommsSessionParticipants;
class FTModel;
} // namespace Models
} // namespace Zelcor

namespace Models {
namespace Chat {

class ChatInfoModel;

class MessageModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString typingNotification READ typingNotification NOTIFY typingNotificationChanged)
    Q_PROPERTY(QDateTime lastMessageReceived READ lastMessageReceived NOTIFY lastMessageReceivedChanged)
    Q_PROPERTY(int unreadMessageCount READ unreadMessageCount NOTIFY unreadMessageCountChanged)
    Q_PROPERTY(int maxMessageLength READ maxMessageLength CONSTANT)
    Q_PROPERTY(int currentHistoryAge READ currentHistoryAge WRITE setCurrentHistoryAge NOTIFY currentHistoryAgeChanged)
public:
    // Answered for ItemTypeRole, so that a view can pick how to draw a row. Both transfer types
    // come from the same source and differ only by AttachmentRole.
    enum ItemType {
        TypeChatMessage = 0,
        TypeInfoMessage = 1,
        TypeFileTransfer = 2,
        TypeAttachment = 3,
        TypeHistorySelection = 4
    };
    Q_ENUM(ItemType)

    enum Roles {
        // Roles that are not computed here go to the sources under the same number, so changing
        // one of those alone would make the lookup miss. The numbers lie above Qt::UserRole, which
        // is 256, and so stay clear of Qt's own roles.
        AvatarIdRole = 260,
        SenderRole = 288,
        LocalTimeRole = 289,
        SortTimeRole = 290,
        DateStringRole = 292,
        DirectionRole = 293,
        TextRole = 312,
        ItemTypeRole = 316,
        ContactRole = 325,
        AttachmentRole = 337
    };

    // ftModel and session may be null; the session only serves the info lines.
    MessageModel(Zelcor::Models::ChatModel* chatModel, Zelcor::Models::FTModel* ftModel,
        Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The returned model stays owned by this one and must not be deleted or used after it.
    ChatInfoModel* infoModel() const { return m_ChatInfoMessageModel; }
    QString typingNotification() const { return m_TypingNotification; }
    QDateTime lastMessageReceived() const;
    int unreadMessageCount() const;
    int maxMessageLength() const { return m_MaxMessageLength; }
    int currentHistoryAge() const { return m_CurrentHistoryAge; }
    // Asks both sources to load history for the new age; setting the current value again does
    // nothing.
    void setCurrentHistoryAge(int age);

    void setParticipants(Zelcor::Models::CommsSessionParticipants* participants);
    // Takes a plain QObject and casts it; null or an object of another type is ignored.
    void connectWebcollabSignals(QObject* webcollab, bool roomClosedOnly);
    void connectExternalWebcollabSignal(QObject* externalShare);
    void disconnectWebcollabSignals(QObject* webcollab);
    // Final for this model: it empties the transfer model and then lets go of it, and nothing here
    // attaches another.
    void disconnectFTModel();
    // The newest entry is an incoming file offer waiting for the user's answer.
    bool isLastEntryFileTransfer() const;

    // The time limits only which chat messages are marked read; transfers are marked read as a
    // whole.
    Q_INVOKABLE void lastVisibleDateChanged(const QDateTime& localLastVisibleTime);
    Q_INVOKABLE bool isFileSizeTooLarge(qlonglong size, bool outgoing) const;

signals:
    void incomingMessage(const QString& message, const QString& sender);
    // Sent from addFiletransfer() for incoming transfers only, whereas incomingMessage follows the
    // chat model's messageAdded.
    void incomingFTMessage(const QString& sender, const QString& fileName, qlonglong fileSize);
    void outgoingMessage(const QString& message);
    void typingNotificationChanged();
    void lastMessageReceivedChanged();
    void unreadMessageCountChanged();
    // Sent after both sources have been asked to load.
    void currentHistoryAgeChanged(int age);

public slots:
    void deleteHistory();
    void typersChanged(const QStringList& typers);
    void onFtRejectedByExtension();
    void onNoResourcesSupportingFileTransferFound();

    void onChatModelRowsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void onChatModelRowsInserted();
    void onChatModelRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void onChatModelRowsRemoved();
    void onSourceModelAboutToBeReset();
    void onSourceModelReset();
    void onChatMessageAdded(const Zelcor::Data::Message::Data& msg);
    void onChatModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

    void onFtModelRowsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void onFtModelRowsInserted();
    void onFtModelRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void onFtModelRowsRemoved();
    void onInfoModelRowsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void onInfoModelRowsInserted();
    void onVideoCallDowngraded();

    // Called for a new transfer through newFTAdded; null is ignored.
    void addFiletransfer(Zelcor::Data::FTAdapter* ft);
    void openFileClicked(const QVariant& id);
    void showFileInFolderClicked(const QVariant& id);
    void onFileTransferRejected(Zelcor::Data::FTAdapter::RejectReason reason);
    void onFileTransferPartial(Zelcor::Data::FTAdapter::PartialReason reason);
    void participantNameChanged(int contactId, const QString& newName);

private:
    // HistorySelection is a real row with no source model behind it; None marks a row outside the
    // list.
    enum class Source { Chat, Info, FileTransfer, HistorySelection, None };
    struct Location
    {
        Source source;
        // Row within the source's own numbering, not in the joined list; -1 for HistorySelection
        // and None.
        int row;
    };

    void connectModels();
    void connectFTModel();
    // Follows only transfers that are still under way when they are added.
    void connectFt(Zelcor::Data::FTAdapter* ft);
    int chatRows() const;
    int infoRows() const;
    int ftRows() const;
    Location locate(int row) const;
    QVariant sourceData(const Location& location, int role) const;
    QVariant joinedData(const Location& location, int role) const;
    // The user's own items show m_OwnName; others the contact's (or participant's) name.
    bool isOwnItem(const Location& location) const;
    Zelcor::Contacts::ContactPtr contactFor(const QString& address) const;
    QString displayNameFor(const QString& address) const;
    void addInfoLineNow(const QString& text, bool showReadMoreLink = false);
    // A gone source leaves rows the views still hold: they start over.
    void sourceDestroyed();

    // Not owned and may be destroyed first, in which case the pointer reads null; code that uses
    // it has to check.
    QPointer<Zelcor::Models::ChatModel> m_ChatModel;
    // A child of this model, created in the constructor, so a plain pointer is enough.
    ChatInfoModel* m_ChatInfoMessageModel;
    QPointer<Zelcor::Models::FTModel> m_FtModel;
    Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Models::CommsSessionParticipants> m_Participants;
    // Keyed by contact id; an entry here takes precedence over the contact's display name.
    QHash<int, QString> m_ParticipantNames;
    int m_MaxMessageLength;
    bool m_HasHistorySelectionRow;
    // Starts at -1 so that a first age of 0 counts as a change and loads history.
    int m_CurrentHistoryAge = -1;
    QString m_OwnName;
    QString m_TypingNotification;
};

} // namespace Chat
} // namespace Models
