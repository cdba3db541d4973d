#include "simulation/server/server_store.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/state_file.h"

#include "simulation/simulation_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Zelcor {
namespace Simulation {

ServerStore::ServerStore(const ServiceData& data, const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_Data(data)
    , m_DataFolder(dataFolder)
{
    load();
}

ServerStore::~ServerStore()
{
    if (m_SavePending)
        save();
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
    Clock::later(this, 0, [this] { save(); });
}

void ServerStore::load()
{
    const QString path = filePath();
    if (path.isEmpty() || !QFile::exists(path))
        return;
    QFile file(path);
    QString error;
    QMap<QString, AccountData> loaded;
    if (!file.open(QIODevice::ReadOnly))
        error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
    else
        StateFile::parse(file.readAll(), m_Data, &loaded, &error);
    if (!error.isEmpty()) {
        // Kept beside, so nothing is lost when the next change writes a new one.
        const QString aside = path + QStringLiteral(".bad");
        QFile::remove(aside);
        QFile::rename(path, aside);
        SIMULATION_LOG(Warning) << "Simulated service state \"" << path << "\" refused: " << error << "; kept as \""
                                << aside << "\", starting from the data file";
        return;
    }
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        m_Data.accountData.insert(it.key(), it.value());
}

void ServerStore::save()
{
    m_SavePending = false;
    const QString path = filePath();
    if (path.isEmpty())
        return;
    QDir().mkpath(m_DataFolder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(StateFile::write(m_Data.accountData)) < 0 || !file.commit()) {
        SIMULATION_LOG(Error) << "Simulated service state \"" << path << "\" not written: " << file.errorString();
        return;
    }
    emit saved();
}

} // namespace Simulation
} // namespace Zelcor
