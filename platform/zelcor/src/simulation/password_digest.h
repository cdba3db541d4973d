#pragma once
// Salted PBKDF2 digests, so a room password is kept and stored only as a digest.

#include <QString>

namespace Zelcor {
namespace Simulation {
namespace PasswordDigest {

QString newSalt();
QString digest(const QString& password, const QString& salt);
bool matches(const QString& password, const QString& salt, const QString& digest);

} // namespace PasswordDigest
} // namespace Simulation
} // namespace Zelcor
