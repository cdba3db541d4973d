#include "zelcor/simulation/server/server_store.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/state_file.h"

#include "simulation/outside_input.h"
#include "simulation/simulation_log.h"

#include "qor/core/file/outside_file.h"
#include "qor/core/file/owner_only_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSaveFile>
#include <QThreadPool>

namespace Zelcor {
namespace Simulation {

namespace {

// Changes of one burst (a contact and its group, a few in a row) cost one write.
const int SaveDelayMs = 250;

// One thread for the state files of every store, so writes of one path never overtake each other
// and a store that starts can wait for all that still run.
QThreadPool& stateWriter()
{
    static QThreadPool* pool = [] {
        auto* writer = new QThreadPool;
        writer->setMaxThreadCount(1);
        return writer;
    }();
    return *pool;
}

} // namespace

ServerStore::ServerStore(const ServiceData& data, const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_Data(data)
    , m_DataFolder(dataFolder)
{
    load();
}

ServerStore::~ServerStore()
{
    stateWriter().waitForDone();
    if (m_SavePending && !filePath().isEmpty() && m_MayWrite)
        write(m_DataFolder, filePath(), m_Data.accountData);
}

AccountData* ServerStore::account(const QString& userName)
{
    const auto it = m_Data.accountData.find(userName);
    return it == m_Data.accountData.end() ? nullptr : &it.value();
}

const AccountData* ServerStore::account(const QString& userName) const
{
    const auto it = m_Data.accountData.constFind(userName);
    return it == m_Data.accountData.constEnd() ? nullptr : &it.value();
}

QString ServerStore::filePath() const
{
    if (m_DataFolder.isEmpty())
        return QString();
    return QDir(m_DataFolder)
        .filePath(QStringLiteral("simulated_service_state-%1.json").arg(m_Data.fingerprint.left(16)));
}

void ServerStore::changed()
{
    if (m_SavePending || m_DataFolder.isEmpty())
        return;
    m_SavePending = true;
    if (!m_Writing)
        Clock::later(this, Clock::scaled(SaveDelayMs), [this] { save(); });
}

void ServerStore::load()
{
    const QString path = filePath();
    if (path.isEmpty())
        return;
    stateWriter().waitForDone();
    if (!QFileInfo::exists(path))
        return;
    QByteArray content;
    QString error;
    QMap<QString, AccountData> loaded;
    if (!readSimulationFile(path, StateFile::MaxBytes, &content, &error)
        || !StateFile::parse(content, m_Data, &loaded, &error)) {
        refuse(path, error);
        return;
    }
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        m_Data.accountData.insert(it.key(), it.value());
}

// Nothing of a refused state file is lost: a regular file is set aside before a change can
// replace it; anything else (a folder, a device, a pipe) is left alone and no change is kept.
void ServerStore::refuse(const QString& path, const QString& reason)
{
    if (!QFileInfo(path).isFile()) {
        m_MayWrite = false;
        SIMULATION_LOG_WARNING << "Simulated service state \"" << path << "\" refused: " << reason
                               << "; starting from the data file, changes are not kept";
        return;
    }
    // Renamed, not copied: a huge file costs neither time nor disk, and the next start does not
    // refuse it again.
    const QString copy = Qor::Core::File::moveCorruptAside(path);
    if (copy.isEmpty()) {
        m_MayWrite = false;
        SIMULATION_LOG_ERROR << "Simulated service state \"" << path << "\" refused: " << reason
                             << "; it could not be set aside, so it stays and changes are not kept";
        return;
    }
    SIMULATION_LOG_WARNING << "Simulated service state \"" << path << "\" refused: " << reason << "; kept as \"" << copy
                           << "\", starting from the data file";
}

void ServerStore::save()
{
    if (!m_SavePending || m_Writing)
        return;
    m_SavePending = false;
    const QString path = filePath();
    if (path.isEmpty() || !m_MayWrite)
        return;
    m_Writing = true;
    const QString folder = m_DataFolder;
    const QMap<QString, AccountData> accounts = m_Data.accountData;
    // The destructor waits for the writer before `this` goes, so the answer always finds it.
    stateWriter().start(QRunnable::create([this, folder, path, accounts] {
        const bool ok = write(folder, path, accounts);
        QMetaObject::invokeMethod(
            this, [this, ok] { written(ok); }, Qt::QueuedConnection);
    }));
}

void ServerStore::written(bool ok)
{
    m_Writing = false;
    if (ok)
        emit saved();
    if (m_SavePending)
        Clock::later(this, Clock::scaled(SaveDelayMs), [this] { save(); });
}

bool ServerStore::write(const QString& folder, const QString& path, const QMap<QString, AccountData>& accounts)
{
    // The state names the account's contacts, history and rooms: nobody else's business.
    QString error;
    if (!Qor::Core::File::makeOwnerOnlyFolder(folder) || !Qor::Core::File::prepareOwnerOnlyFile(path, &error)) {
        SIMULATION_LOG_ERROR << "Simulated service state \"" << path << "\" not written: " << error;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(StateFile::write(accounts)) < 0 || !file.commit()) {
        SIMULATION_LOG_ERROR << "Simulated service state \"" << path << "\" not written: " << file.errorString();
        return false;
    }
    return true;
}

} // namespace Simulation
} // namespace Zelcor
