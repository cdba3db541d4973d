#pragma once
// Reading and writing service data as JSON: the whole data file, and the per-account sections
// the state file keeps.

#include "simulation/json_reader.h"
#include "zelcor/simulation/service_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace Zelcor {
namespace Simulation {
namespace ServiceDataJson {

// Validates and reads a whole data file. False with the first thing wrong in `error`.
bool read(const QJsonDocument& document, ServiceData* data, QString* error);
// The data-file form of `data`, passwords included (a data file carries the accounts' credentials).
QJsonObject write(const ServiceData& data);

// One account's sections. Directory ids they name must be in `directoryIds`.
void readAccountData(JsonReader& reader, const QJsonObject& object, const QString& path,
    const QSet<QString>& directoryIds, AccountData* data);
QJsonObject writeAccountData(const AccountData& data);

// Names used in files for sign-in errors and sub-sessions.
bool signInErrorOf(const QString& name, SignInError* error);
bool subSessionOf(const QString& name, SubSessionKind* kind);

// A digest of the file's content with every password left out.
QString fingerprint(const QJsonObject& root);

} // namespace ServiceDataJson
} // namespace Simulation
} // namespace Zelcor
