#pragma once
// The server's directory: its users, found by id or any address, searched by text, with the
// presence and busy-lamp state of each.

#include "zelcor/simulation/service_data.h"

#include <QHash>
#include <QObject>

namespace Zelcor {
namespace Simulation {

class ServerStore;

class Directory : public QObject
{
    Q_OBJECT
public:
    explicit Directory(const ServerStore& store, QObject* parent = nullptr);

    QList<DirectoryUser> users() const;
    int size() const;
    bool contains(const QString& id) const { return m_Index.contains(id); }
    DirectoryUser user(const QString& id) const;
    // The user whose id, chat address, SIP address or a number is `address`; empty id when none.
    DirectoryUser find(const QString& address) const;
    QList<DirectoryUser> search(const QString& text, int limit) const;

    Presence presence(const QString& id) const;
    bool setPresence(const QString& id, int state, const QString& statusText);
    int busyLampState(const QString& id) const;
    bool setBusyLampState(const QString& id, int state);

signals:
    void presenceChanged(const QString& directoryId);
    void busyLampStateChanged(const QString& directoryId, int state);

private:
    const ServerStore& m_Store;
    QHash<QString, int> m_Index; // id -> position in the directory
    QHash<QString, Presence> m_Presence;
    QHash<QString, int> m_BusyLamps;
};

} // namespace Simulation
} // namespace Zelcor
