/*
 * Converts the per-account sections to and from a compact JSON document with two root keys,
 * `version` and `accounts`. Reading goes through stages, each of which can stop it with a message
 * in `error`: JSON syntax, version, the section reader, then a check that no stored account is
 * blank. Writing hands the sections to ServiceDataJson and patches its result so that the
 * blank-account check will accept it. The two directions therefore depend on each other: a change
 * to what counts as a section must suit both.
 */
#include "zelcor/simulation/state_file.h"

#include "simulation/data/record_tables.h"
#include "simulation/data/service_data_json.h"
#include "utils/json_parse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace Zelcor {
namespace Simulation {
namespace StateFile {

bool parse(const QByteArray& content, const ServiceData& data, QMap<QString, AccountData>* accounts, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = Utils::parseJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    // toInt() yields 0 for a missing or non-numeric version, so such a file is compared as version
    // 0.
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
    // An account with none of its sections would replace what the user has with nothing.
    QSet<QString> sectionNames;
    // The names come from the field table, so a section added there counts here without a change
    // to this loop.
    for (const auto& field : FieldTable::accountDataTable().fields)
        sectionNames.insert(QLatin1String(field.key));
    const QJsonObject stored = root.value(QStringLiteral("accounts")).toObject();
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        const QStringList sections = it.value().toObject().keys();
        // Only the presence of a key counts, not its content. With {"ann":{}} the key list is
        // empty, any_of gives false and the error is "accounts.ann: no sections";
        // {"ann":{"contacts":[]}} passes.
        const bool any = std::any_of(sections.cbegin(), sections.cend(),
            [&sectionNames](const QString& name) { return sectionNames.contains(name); });
        if (!any) {
            *error = QStringLiteral("accounts.%1: no sections").arg(it.key());
            return false;
        }
    }
    *accounts = read;
    // The caller's map is assigned only after every check, so a failed parse leaves it as it was.
    return true;
}

QByteArray write(const QMap<QString, AccountData>& accounts)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), Version);
    // Empty sections are left out; the contacts always stand, so no account is written without
    // a section (which reading refuses).
    QJsonObject written = ServiceDataJson::writeAccountSections(accounts);
    for (auto it = written.begin(); it != written.end(); ++it) {
        // toObject() returns a copy, so the changed account has to be stored back through the
        // iterator.
        QJsonObject account = it.value().toObject();
        if (!account.contains(QStringLiteral("contacts"))) {
            account.insert(QStringLiteral("contacts"), QJsonArray());
            it.value() = account;
        }
    }
    root.insert(QStringLiteral("accounts"), written);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace StateFile
} // namespace Simulation
} // namespace Zelcor
