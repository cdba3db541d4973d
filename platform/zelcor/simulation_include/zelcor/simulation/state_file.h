#pragma once
// The simulated server's state file: the sections of each account as the user changed them, kept
// in the data folder so a restart finds them. It is JSON:
//
//   { "version": 1, "accounts": { "<user name>": { <the account's sections, as the data file's
//     accountData holds them: groups, contacts, history, voicemail, rooms, callServices, ...> } } }
//
// It never holds a password. A state file that is not a regular file, is larger than MaxBytes
// or cannot be read whole (an account of the data file's that is no object, say) is refused with
// one log record: a regular file is first copied to "<path>.corrupt-<time>", so nothing is lost
// when the next change writes a new one.

#include "zelcor/simulation/service_data.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Zelcor {
namespace Simulation {
namespace StateFile {

const int Version = 1;
// It holds at most what the data file holds; the same room for large generated files.
const qint64 MaxBytes = 64 * 1024 * 1024;

// Reads state content against the data it belongs to: every account must be one of `data`'s
// and every directory id one of its directory. False with the first thing wrong in `error`;
// nothing is logged.
bool parse(const QByteArray& content, const ServiceData& data, QMap<QString, AccountData>* accounts, QString* error);
QByteArray write(const QMap<QString, AccountData>& accounts);

} // namespace StateFile
} // namespace Simulation
} // namespace Zelcor
