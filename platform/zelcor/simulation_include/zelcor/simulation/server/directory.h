#pragma once
// The server's directory: its users, found by id or any address, searched by text, with the
// presence and busy-lamp state of each, and the one-shot search errors a test asks for.

#include "zelcor/simulation/server/first_position_index.h"
#include "zelcor/simulation/service_data.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QVector>

namespace Zelcor {
namespace Simulation {

class ServerStore;

class Directory : public QObject
{
    Q_OBJECT
public:
    explicit Directory(const ServerStore& store, QObject* parent = nullptr);

    // A reference, so that a loop over the users does not copy them all.
    const QList<DirectoryUser>& users() const;
    int size() const;
    bool contains(const QString& id) const { return m_Index.contains(id); }
    DirectoryUser user(const QString& id) const;
    // The user as the directory holds it, or null: for reading a few fields without a copy, before
    // the directory's data next changes.
    const DirectoryUser* held(const QString& id) const;
    // Where the user is in users(); -1 for an unknown id.
    int positionOf(const QString& id) const { return m_Index.value(id, -1); }
    // The user whose id, chat address, SIP address or a number is `address`; empty id when none.
    DirectoryUser find(const QString& address) const;
    // Users whose names, id, addresses or numbers contain `text` (case-insensitive), at most
    // `limit` of them (no limit when negative), in directory order.
    QList<DirectoryUser> search(const QString& text, int limit = -1) const;

    Presence presence(const QString& id) const;
    // False for an unknown user or a state out of 0 to 30.
    bool setPresence(const QString& id, int state, const QString& statusText);
    int busyLampState(const QString& id) const; // 1 offline, 2 available, 3 ringing, 5 in call
    // False for an unknown user or a state out of 1 to 5.
    bool setBusyLampState(const QString& id, int state);
    // Who calls the user's line while it rings; empty when nobody is known to.
    QString busyLampCaller(const QString& id) const { return m_BusyLampCallers.value(id); }
    void setBusyLampCaller(const QString& id, const QString& callerName);
    // The user whose line a pick-up of `address` (the pick-up code and the line's extension)
    // takes: the user must be ringing. Empty id when there is no such line.
    DirectoryUser ringingLineFor(const QString& address, const QString& pickupCode) const;

    // The next search of the directory of `type` (a search source type) is answered with this
    // error, once.
    void failNextSearch(int type, int code, const QString& text);
    // Takes the error armed for `type`; false when none is.
    bool takeSearchFailure(int type, int* code, QString* text);

signals:
    void presenceChanged(const QString& directoryId);
    void busyLampStateChanged(const QString& directoryId, int state);

private:
    const ServerStore& m_Store;
    QHash<QString, int> m_Index; // id -> position in the directory
    // Case-folded chat and SIP addresses, and numbers as written, -> the first position holding
    // them, so a lookup by address does not walk the directory.
    FirstPositionIndex m_ByAddress;
    FirstPositionIndex m_ByNumber;
    // Each user's searched fields, case-folded, as UTF-8 and joined by a separator no text holds,
    // so a search looks through one folded text; a field that another of them holds whole is left
    // out, as it cannot find anyone the other does not. The users' texts follow one another in
    // directory order in one block, each closed by the separator (a block per user would be an
    // allocation per user); m_SearchTextEnds holds where each one ends.
    QByteArray m_SearchText;
    QVector<int> m_SearchTextEnds;
    QVector<Presence> m_Presence;
    QVector<qint8> m_BusyLamps;
    QHash<QString, QString> m_BusyLampCallers;
    QHash<int, QPair<int, QString>> m_SearchFailures; // by search source type
};

} // namespace Simulation
} // namespace Zelcor
