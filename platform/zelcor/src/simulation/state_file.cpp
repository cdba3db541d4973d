#include "zelcor/simulation/state_file.h"

#include "simulation/data/service_data_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace Zelcor {
namespace Simulation {
namespace StateFile {

bool parse(const QByteArray& content, const ServiceData& data, QMap<QString, AccountData>* accounts, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("version")).toInt() != Version) {
        *error = QStringLiteral("version: expected %1").arg(Version);
        return false;
    }
    QSet<QString> userNames;
    for (const Account& account : data.accounts)
        userNames.insert(account.userName);
    QSet<QString> directoryIds;
    for (const DirectoryUser& user : data.directory)
        directoryIds.insert(user.id);
    JsonReader reader;
    const QMap<QString, AccountData> read
        = ServiceDataJson::readAccountSections(reader, reader.object(root, QStringLiteral("accounts"), QString(), true),
            QStringLiteral("accounts"), userNames, directoryIds);
    if (!reader.ok()) {
        *error = reader.error();
        return false;
    }
    *accounts = read;
    return true;
}

QByteArray write(const QMap<QString, AccountData>& accounts)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), Version);
    root.insert(QStringLiteral("accounts"), ServiceDataJson::writeAccountSections(accounts));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace StateFile
} // namespace Simulation
} // namespace Zelcor
