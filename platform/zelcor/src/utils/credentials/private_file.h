#pragma once
// Files only their owner may read: written whole (atomically) with mode 0600, read only when they
// are regular files within a stated size, and kept aside when they are damaged.

#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace Utils {
namespace PrivateFile {

enum class ReadResult {
    Read,
    Missing,
    Refused, // not a regular file, larger than the limit, or unreadable; logged
};

// Writes `content` to `path` atomically; the file is owner-only from its first byte. Refused when
// something other than a regular file is at the path.
bool write(const QString& path, const QByteArray& content, QString* error);
// Reads a file of at most maxBytes. A file others may read or write is made owner-only again
// (with a log record) before it is read.
ReadResult read(const QString& path, qint64 maxBytes, QByteArray* content);
// Keeps a damaged file as "<path>.corrupt-<time>" (owner-only) and removes it, so that a fresh
// file can take its place; logged with `reason`. A path that is not a regular file holds nothing
// to keep and is left alone. False when a regular file could not be copied: it is then left as it
// is and must not be written over.
bool setAside(const QString& path, const char* reason);

} // namespace PrivateFile
} // namespace Utils
} // namespace Zelcor
