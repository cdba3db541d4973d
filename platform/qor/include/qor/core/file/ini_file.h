#pragma once
// INI files read through QSettings are checked before QSettings opens them: QSettings reads
// whatever the path holds (a pipe would hang it, a huge file fill memory) and silently drops the
// lines it cannot parse, which its next write then loses for good.

#include <QString>

namespace Qor {
namespace Core {
namespace File {

enum class IniFileState {
    Missing, // nothing at the path
    WellFormed,
    Damaged, // holds lines QSettings cannot read and would drop on its next write
    Refused, // not a regular file, larger than the limit, or unreadable (reason in error)
};

IniFileState inspectIniFile(const QString& path, qint64 maxBytes, QString* error);

// Keeps a damaged INI file as a ".corrupt-<time>" copy, then writes the file again (owner-only)
// holding just what QSettings could read of it. Returns the copy's path; empty, with the file
// untouched, when no copy could be made.
QString replaceDamagedIniFile(const QString& path);

} // namespace File
} // namespace Core
} // namespace Qor
