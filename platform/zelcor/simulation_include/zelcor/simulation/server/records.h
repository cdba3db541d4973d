#pragma once
// Each account's records of past communication: the history of calls and chats, and voicemail.

#include "zelcor/simulation/server/record_list.h"

#include <QObject>

namespace Zelcor {
namespace Simulation {

class Records : public QObject
{
    Q_OBJECT
public:
    explicit Records(ServerStore& store, QObject* parent = nullptr);

    QList<HistoryEntry> history(const QString& account) const { return m_History.all(account); }
    int addHistoryEntry(const QString& account, const HistoryEntry& entry);
    bool setHistorySeen(const QString& account, int id, bool seen);
    bool removeHistoryEntry(const QString& account, int id);
    // A chat message that passed between the account and the directory user `peerId` now: the
    // peer's chat entry of today carries it as its last message, or a new entry does. A message
    // that came in stays unseen until the history is seen; one the user sent has been seen.
    // The entry's id, 0 for an unknown account or no peer.
    int noteChatMessage(const QString& account, const QString& peerId, Direction direction, const QString& text);

    QList<Voicemail> voicemails(const QString& account) const { return m_Voicemail.all(account); }
    int unreadVoicemailCount(const QString& account) const;
    int addVoicemail(const QString& account, const Voicemail& message);
    bool setVoicemailRead(const QString& account, int id, bool read);
    bool deleteVoicemail(const QString& account, int id);

signals:
    void historyEntryAdded(const QString& account, int id);
    void historyEntryChanged(const QString& account, int id);
    void historyEntryRemoved(const QString& account, int id);
    void voicemailAdded(const QString& account, int id);
    void voicemailChanged(const QString& account, int id);
    void voicemailRemoved(const QString& account, int id);

private:
    RecordList<HistoryEntry> m_History;
    RecordList<Voicemail> m_Voicemail;
};

} // namespace Simulation
} // namespace Zelcor
