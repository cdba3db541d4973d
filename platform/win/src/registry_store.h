#pragma once
// The INI file behind the registry: key names resolved without regard to case, and writes that
// either reach the file or leave it as it was. The file is owner-only (0600) and written only when
// a value changes. A file that is not a regular file or is larger than MaximumFileSize is refused
// before QSettings opens it: reads find nothing, writes fail. A damaged file is read for what it
// holds and kept as "<file>.corrupt-<time>" before the first write that would drop its bad lines.

#include <QSettings>
#include <QStringList>

#include <memory>

namespace WinApi {
namespace Registry {

// "a\\b/c" -> a, b, c (empty names dropped, as Qt's settings do).
QStringList splitKey(const QString& key);
// The hive's full name for a full or short spelling in any case; empty when it is no hive.
QString canonicalHive(const QString& name);
// "Default" and "." both name a key's unnamed default value, kept as ".".
QString storedValueName(const QString& name);

// A short-lived view of the store file; opening it reads what other processes wrote.
class Store
{
public:
    // The registry of a client holds a few hundred short values.
    static constexpr qint64 MaximumFileSize = 1024 * 1024;

    explicit Store(const QString& fileName);

    QVariant value(const QString& storeKey, const QVariant& defaultValue);
    bool contains(const QString& storeKey);

    // The store key of a key path (hive first), using the spelling already in the store for
    // every name that exists in another letter case.
    QString resolveKey(const QStringList& path);
    // The store key of a value below a key path.
    QString resolveValue(const QStringList& keyPath, const QString& valueName);
    // The store keys of the value and the sub-key named `name` below a key path (one or both).
    QStringList resolveEntries(const QStringList& keyPath, const QString& name);

    QStringList childKeys(const QString& storeKey);
    QStringList childGroups(const QString& storeKey);
    QStringList allKeys(const QString& storeKey);

    // Sets one store key, or removes it with everything below it, and writes the file. On failure
    // the key and everything below it are put back as they were and false is returned.
    bool write(const QString& storeKey, const QVariant& value);
    bool removeTree(const QString& storeKey);

private:
    bool writable();
    bool readyToWrite();
    bool keepDamagedFile();
    bool commit(const QString& storeKey, const QMap<QString, QVariant>& before);
    QMap<QString, QVariant> subtree(const QString& storeKey);

    QString m_FileName;
    std::unique_ptr<QSettings> m_Settings; // null when the file was refused
    bool m_Damaged = false;
};

} // namespace Registry
} // namespace WinApi
