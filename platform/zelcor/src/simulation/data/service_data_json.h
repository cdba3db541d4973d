#pragma once
// Reading and writing service data as JSON: the whole data file, and the per-account sections
// the state file keeps. Each record type's fields are in one table (record_tables.h).

#include "simulation/data/json_reader.h"
#include "zelcor/simulation/service_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

namespace Zelcor {
namespace Simulation {
namespace ServiceDataJson {

// Validates and reads a whole data file. False with the first thing wrong in `error`.
bool read(const QJsonDocument& document, ServiceData* data, QString* error);
// The data-file form of `data`, passwords included (a data file carries the accounts' credentials).
QJsonObject write(const ServiceData& data);

// The sections of each account by user name: the data file's "accountData", the state file's
// "accounts". Each name must be one of `userNames` and each section an object; the directory ids
// they name must be in `directoryIds`.
QMap<QString, AccountData> readAccountSections(JsonReader& reader, const QJsonObject& object, const QString& path,
    const QSet<QString>& userNames, const QSet<QString>& directoryIds);
QJsonObject writeAccountSections(const QMap<QString, AccountData>& sections);

// Names used in files for sign-in errors and sub-sessions.
bool signInErrorOf(const QString& name, SignInError* error);
bool subSessionOf(const QString& name, SubSessionKind* kind);
// A service whose next change can be refused: a call-service type number 1 to 12, or the text
// "callCentre" or "voicemailSettings". False for anything else.
bool refusableServiceOf(const QJsonValue& value, QString* service);
// What refusableServiceOf() accepts, for a message.
QString refusableServices();

// A digest of the file's content with every password left out.
QString fingerprint(const QJsonObject& root);

} // namespace ServiceDataJson
} // namespace Simulation
} // namespace Zelcor
