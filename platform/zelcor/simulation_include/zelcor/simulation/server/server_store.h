#pragma once
// What the simulated server holds, shared by its domains, and the state file that keeps each
// account's sections across restarts (see state_file.h). A change is written at the next turn of
// the event loop, once for all the changes made until then; a change still waiting when the store
// goes is written then.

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

    ServiceData m_Data;
    QString m_DataFolder;
    bool m_SavePending = false;
    // False when a refused state file is no regular file or could not be copied aside: it is then
    // never replaced.
    bool m_MayWrite = true;
};

} // namespace Simulation
} // namespace Zelcor
