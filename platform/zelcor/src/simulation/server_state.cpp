// The server's state file: the per-account sections as the user changed them.

#include "zelcor/simulation/server.h"

#include "simulation/service_data_json.h"
#include "simulation/simulation_log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Zelcor {
namespace Simulation {

namespace {
const int StateVersion = 1;
}

// The first 16 characters of the fingerprint are part of the name, so data with other content gets
// a state file of its own and does not pick up changes made against different data. Without a data
// folder the path is empty, and neither loading nor saving does anything.
QString Server::stateFilePath() const
{
    if (m_DataFolder.isEmpty())
        return QString();
    return QDir(m_DataFolder)
        .filePath(QStringLiteral("simulated_service_state-%1.json").arg(m_Data.fingerprint.left(16)));
}

// Reads the saved sections over those of the data file, all or nothing: accounts gather in a
// separate map and reach m_Data only when the whole file was accepted.
void Server::loadState()
{
    const QString path = stateFilePath();
    if (path.isEmpty() || !QFile::exists(path))
        return;
    QFile file(path);
    QString error;
    QMap<QString, AccountData> loaded;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        file.close();
        const QJsonObject root = document.object();
        JsonReader reader;
        // The ids of the current directory, against which peers, members and other references in
        // the state are checked.
        QSet<QString> directoryIds;
        for (const DirectoryUser& user : qAsConst(m_Data.directory))
            directoryIds.insert(user.id);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            error = QStringLiteral("not a JSON object");
        } else if (root.value(QStringLiteral("version")).toInt() != StateVersion) {
            // A missing version reads as 0 and is refused here as well.
            error = QStringLiteral("version: expected %1").arg(StateVersion);
        } else {
            const QJsonObject accounts = reader.object(root, QStringLiteral("accounts"), QString(), true);
            for (auto it = accounts.begin(); it != accounts.end() && reader.ok(); ++it) {
                if (!m_Data.accountData.contains(it.key()))
                    continue; // an account the data no longer has
                AccountData data;
                ServiceDataJson::readAccountData(reader, it.value().toObject(),
                    JsonReader::join(QStringLiteral("accounts"), it.key()), directoryIds, &data);
                loaded.insert(it.key(), data);
            }
            // Empty when the reader found nothing wrong, which is what the check below goes by.
            error = reader.error();
        }
    }
    if (!error.isEmpty()) {
        // Keep the refused file beside, so nothing is lost when the next change writes a new one.
        const QString aside = path + QStringLiteral(".bad");
        // QFile::rename does not replace an existing file, so an earlier refused file has to go
        // first; the most recent one is kept.
        QFile::remove(aside);
        QFile::rename(path, aside);
        SIMULATION_LOG(Warning) << "Simulated service state \"" << path << "\" refused: " << error
                                                     << "; kept as \"" << aside << "\", starting from the data file";
        return;
    }
    // Replaces the sections of an account as a whole; accounts that the state file does not name
    // keep those of the data file.
    for (auto it = loaded.begin(); it != loaded.end(); ++it)
        m_Data.accountData.insert(it.key(), it.value());
}

// Writes the sections of every account, not just the changed one, since the file is replaced as a
// whole.
void Server::saveState()
{
    const QString path = stateFilePath();
    if (path.isEmpty())
        return;
    QJsonObject accounts;
    for (auto it = m_Data.accountData.cbegin(); it != m_Data.accountData.cend(); ++it)
        accounts.insert(it.key(), ServiceDataJson::writeAccountData(it.value()));
    QJsonObject root;
    root.insert(QStringLiteral("version"), StateVersion);
    root.insert(QStringLiteral("accounts"), accounts);

    QDir().mkpath(m_DataFolder);
    // QSaveFile writes beside the target and puts the new file in place on commit, so a failed
    // write leaves the previous state as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0
        || !file.commit()) {
        SIMULATION_LOG(Error)
            << "Simulated service state \"" << path << "\" not written: " << file.errorString();
    }
}

} // namespace Simulation
} // namespace Zelcor
