#pragma once
// Files and folders only their owner may use. What the program keeps (settings with the user name,
// log records, keys, the registry stand-in) is nobody else's business on a shared machine.

#include <QString>

namespace Qor {
namespace Core {
namespace File {

// Makes `path` an owner-only (0600) regular file before something writes it: a missing file is
// created empty with that mode, so it is never open to others even for a moment; an existing file
// that others may use is restricted. False, with the reason in error, when the path is not a
// regular file (a pipe would block its writer) or cannot be created or changed. Writers that
// replace the file through a temporary file (QSaveFile, QSettings) keep the mode of the file they
// replace, so the file stays owner-only after every rewrite.
bool prepareOwnerOnlyFile(const QString& path, QString* error = nullptr);

// Creates a folder with its parents; a folder this call creates gets mode 0700. An existing
// folder is left as it is. False when the folder cannot be made.
bool makeOwnerOnlyFolder(const QString& path);

} // namespace File
} // namespace Core
} // namespace Qor
