#pragma once
// Files only their owner may read: written whole (atomically) with mode 0600.

#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace Utils {
namespace PrivateFile {

// Writes `content` to `path` atomically; the file is owner-only from its first byte.
bool write(const QString& path, const QByteArray& content, QString* error);
// Reads a file; false when it is missing or unreadable. A file others may read or write is made
// owner-only again (with a log record) before it is read.
bool read(const QString& path, QByteArray* content);
// Makes a folder (and its parents) and sets the last one to mode 0700.
// write() leaves the modes of existing and parent folders alone.
bool makeFolder(const QString& path);

} // namespace PrivateFile
} // namespace Utils
} // namespace Zelcor
