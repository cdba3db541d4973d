#pragma once
// Reading files that come from outside the program (data, state, scripts, credentials, settings,
// configuration): regular files only, up to a stated size, so a device, a pipe or a huge file
// never hangs start-up or fills memory; and keeping a damaged file aside instead of losing it.

#include <QByteArray>
#include <QString>

namespace Qor {
namespace Core {
namespace File {

// Reads the whole file into content. Refuses, with the reason in error, a path that is missing,
// not a regular file (directory, device, pipe, socket), larger than maxBytes or unreadable.
bool readOutsideFile(const QString& path, qint64 maxBytes, QByteArray* content, QString* error);

// Copies a damaged regular file to "<path>.corrupt-<yyyyMMdd-hhmmss>" (a counter is added when
// that name is taken); the copy is owner-only (0600). Returns the copy's path, or an empty string
// when no copy could be made (a missing path, or one that is not a regular file, is never copied).
QString keepCorruptCopy(const QString& path);
// Renames a damaged regular file to the name keepCorruptCopy would give its copy, owner-only: no
// byte is read or written, however large the file. Returns the new path, or an empty string when
// the file could not be renamed (or is missing, or is not a regular file).
QString moveCorruptAside(const QString& path);

} // namespace File
} // namespace Core
} // namespace Qor
