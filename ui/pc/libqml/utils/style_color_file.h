#pragma once
// The colour file: UTF-8 text, one "key,value" entry a line. Keys are colour ids, and the key
// "defaultFontFamily" carries the font family. Lines that are not exactly two comma-separated
// fields are skipped; a later line with the same key replaces an earlier one.

#include <QMap>
#include <QString>

namespace QML {
namespace StyleColorFile {

// The entries of a file; false when it cannot be read.
bool read(const QString& fileName, QMap<QString, QString>* entries);
// Writes the entries in key order, each line ending in "\r\n", replacing the file's content;
// false when it cannot be written.
bool write(const QString& fileName, const QMap<QString, QString>& entries);

} // namespace StyleColorFile
} // namespace QML
