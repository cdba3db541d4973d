#pragma once
// The open communication sessions by whom they are with, so a chat, call or share that arrives
// finds its session without asking every session: by chat address and remote address (without
// regard to case) and by the directory user the remote address names. Among several sessions
// with the same party the earliest opened is found, as a walk through them in order would.

#include <QHash>
#include <QString>

#include <functional>

namespace Zelcor {
namespace Controllers {

class CommunicationSession;

class SessionIndex
{
public:
    // `directoryIdOf`: the directory user an address names, empty for none.
    explicit SessionIndex(std::function<QString(const QString&)> directoryIdOf);

    // Indexes a session, or indexes it again after its addresses changed. `order` ranks it among
    // the others (the later opened, the higher).
    void put(CommunicationSession* session, int order);
    void remove(CommunicationSession* session);
    bool contains(CommunicationSession* session) const { return m_Entries.contains(session); }
    // The earliest session with `address` or with the directory user `directoryId` (when given).
    CommunicationSession* find(const QString& address, const QString& directoryId) const;

private:
    struct Entry
    {
        QString jid;
        QString uri;
        QString directoryId;
        int order = 0;
    };
    using Bucket = QHash<CommunicationSession*, int>;

    static void addTo(QHash<QString, Bucket>& index, const QString& key, CommunicationSession* session, int order);
    static void removeFrom(QHash<QString, Bucket>& index, const QString& key, CommunicationSession* session);
    static void takeEarliest(
        const QHash<QString, Bucket>& index, const QString& key, CommunicationSession** best, int* bestOrder);

    std::function<QString(const QString&)> m_DirectoryIdOf;
    QHash<CommunicationSession*, Entry> m_Entries;
    QHash<QString, Bucket> m_ByAddress; // case-folded chat and remote addresses
    QHash<QString, Bucket> m_ByParty; // directory ids
};

} // namespace Controllers
} // namespace Zelcor
