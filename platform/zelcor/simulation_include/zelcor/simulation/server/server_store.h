#pragma once
// What the simulated server holds, shared by its domains, and the state file that keeps each
// account's sections across restarts (see state_file.h). The file of 100,000 contacts is tens of
// megabytes, so it is written on a worker thread from a copy of the sections (the containers are
// shared, so the copy costs nothing until the next change). Changes are gathered for a short while
// (no wait in tests) and written once; changes made while a write runs are written once after it.
// A change still waiting when the store goes is written then, after the write that runs, so quitting
// loses nothing; a store that starts waits for writes still running, so it reads the latest state.

#include "zelcor/simulation/service_data.h"

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Simulation {

class ServerStore : public QObject
{
    Q_OBJECT
public:
    // Reads the state file of `dataFolder`, if any; with an empty folder nothing is kept.
    ServerStore(const ServiceData& data, const QString& dataFolder, QObject* parent = nullptr);
    ~ServerStore() override;

    ServiceData& data() { return m_Data; }
    const ServiceData& data() const { return m_Data; }
    // The sections of one account; null for an unknown account.
    AccountData* account(const QString& userName);
    const AccountData* account(const QString& userName) const;

    // "<data folder>/simulated_service_state-<digest of the data>.json"; empty without a folder.
    QString filePath() const;
    // A kept section changed.
    void changed();

signals:
    void saved();

private:
    void load();
    void refuse(const QString& path, const QString& reason);
    void save();
    // Serialises and writes `accounts` atomically (a temporary file renamed over the old one); true
    // when written. Runs on the writer thread or, when the store goes, on the store's own.
    static bool write(const QString& folder, const QString& path, const QMap<QString, AccountData>& accounts);
    void written(bool ok);

    ServiceData m_Data;
    QString m_DataFolder;
    bool m_SavePending = false;
    // A write of this store runs on the writer thread; the next waits for it.
    bool m_Writing = false;
    // False when a refused state file is no regular file or could not be copied aside: it is then
    // never replaced.
    bool m_MayWrite = true;
};

} // namespace Simulation
} // namespace Zelcor
