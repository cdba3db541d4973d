#pragma once
// The history timeline of a session: the server's calls, chats and voicemail as one list, newest
// first. It asks the server at construction and then follows the server's pushes row by row. Its
// counts of new calls, chats and voicemail follow the rows; clearing them, marking voicemail read
// and deleting voicemail are requests to the server, answered later.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {
class Server;
struct HistoryEntry;
struct Voicemail;
} // namespace Simulation
namespace Models {

class TimelineEntry;
class TimelineEntryVoiceMail;

class Timeline : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int newChatsCount READ newChatsCount NOTIFY newChatsCountChanged)
    Q_PROPERTY(int newCallsCount READ newCallsCount NOTIFY newCallsCountChanged)
    Q_PROPERTY(int unreadVoiceMailsCount READ unreadVoiceMailsCount NOTIFY newVoiceMailsCountChanged)
public:
    // The display role is the other party's name.
    enum Role {
        EntryRole = 343, // the TimelineEntry (QObject*)
        ItemTypeRole = 316, // 4: every row is a history entry the list may select
        IdRole = Qt::UserRole + 500,
        TypeRole,
        SubTypeRole,
        TimeRole,
        AddressRole,
        DirectionRole, // 0 outgoing, 1 incoming
        MissedRole,
        HasNewCommsRole,
        DurationRole, // seconds
        TextRole
    };
    // The visual-voicemail kind: none (voicemail is not listed), basic or full.
    enum VisualVoiceMailType { NoVisualVoiceMail = 0, BasicVisualVoiceMail = 1, FullVisualVoiceMail = 2 };

    // Chats are listed when `chatEnabled`; voicemail unless `vvmType` is 0.
    Timeline(Sessions::SessionManagerBase* session, const Utils::SharedPointer<Contacts::Contacts>& contacts,
        int vvmType, bool chatEnabled, QObject* parent = nullptr);
    ~Timeline() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    TimelineEntry* entryAt(int row) const { return m_Entries.value(row); }
    TimelineEntry* entry(const QString& id) const;
    int visualVoiceMailType() const { return m_VvmType; }

    int newChatsCount() const { return m_NewChats; }
    int newCallsCount() const { return m_NewCalls; }
    int unreadVoiceMailsCount() const { return m_UnreadVoiceMails; }
    QDateTime lastCallLogsVisitedTime() const { return m_LastCallLogsVisited; }
    bool isMediaMuted() const { return m_MediaMuted; }
    int mediaVolume() const { return m_MediaVolume; }

public slots:
    // Asks the server for its call logs again; the rows follow its answer.
    void fetchCallLogs();
    void setLastCallLogsVisitedTime(const QDateTime& time = QDateTime::currentDateTime());
    void clearMissedCalls();
    void clearMissedChatItems();
    void clearUnreadVoiceMails();
    void clearMissedCallsAndVoiceMails();
    void clearMissedHistory();
    // `id` is a voicemail entry's id; voicemailDeleteFailed follows when the server refuses.
    void deleteVoiceMail(const QString& id);
    void pauseMedia();
    void mediaMuteChanged(bool muted);
    void mediaVolumeChanged(int volume);

signals:
    void newChatsCountChanged();
    void newCallsCountChanged();
    void newVoiceMailsCountChanged();
    void voicemailDeleteFailed();
    void voicemailSetReadStatusFailed();

private:
    enum class Source { History, Voicemail };

    void synchronise();
    void updateHistoryEntry(const QString& account, int id);
    void updateVoicemail(const QString& account, int id);
    // Makes or refreshes the row of a record the server holds.
    void apply(const Simulation::HistoryEntry& held);
    void apply(const Simulation::Voicemail& held);
    void removeEntry(const QString& id);
    void place(TimelineEntry* entry);
    // Takes in an entry new to the timeline: indexed, parented and connected, not yet a row.
    void adopt(TimelineEntry* entry);
    int insertRow(const TimelineEntry* entry) const;
    void connectVoicemail(TimelineEntryVoiceMail* entry, int serverId);
    void setVoicemailsRead(const QList<int>& ids, bool read);
    void setHistorySeen(int type);
    void setHistorySeen(int type, const QList<int>& serverIds);
    void updateCounts();
    TimelineEntryVoiceMail* playingEntry() const;

    QPointer<Sessions::SessionManagerBase> m_Session;
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    int m_VvmType;
    bool m_ChatEnabled;
    QList<TimelineEntry*> m_Entries; // newest first; owned
    QHash<QString, TimelineEntry*> m_ById; // the same entries by id
    bool m_Synchronising = false; // counts are told once after a whole pass
    // While the first pass fills an empty timeline, its entries gather here unsorted and become
    // rows in one insertion: an insertion per entry would have the views follow each one.
    QList<TimelineEntry*> m_Arriving;
    bool m_Filling = false;
    int m_NewChats = 0;
    int m_NewCalls = 0;
    int m_UnreadVoiceMails = 0;
    QDateTime m_LastCallLogsVisited;
    bool m_MediaMuted = false;
    int m_MediaVolume = 100;
};

} // namespace Models
} // namespace Zelcor
