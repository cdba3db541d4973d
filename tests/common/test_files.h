#pragma once
// Files for tests: whole files read and written, their modes, and the odd paths every reader of
// an outside file must refuse without hanging (a pipe nobody writes, a link to an endless device,
// a folder, a regular file one byte over the reader's limit).

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace TestSupport {

// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Writes the whole file (its folder made when missing) and, when given, sets its permissions.
bool writeFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions = {});
// The permission bits of a path as chmod takes them (0600, 0700, ...); -1 when it is missing.
int fileMode(const QString& path);

// Adds one row per odd kind ("pipe", "device", "folder", "oversized") to a data-driven test; the
// column is a QString named "kind".
void addOddFileRows();
// Makes a thing of that kind at `path`; `limit` is the reader's limit in bytes. False on failure.
bool makeOddFile(const QString& path, const QString& kind, qint64 limit);

} // namespace TestSupport
