#pragma once
// The INI file behind the registry: key names resolved without regard to case, and writes that
// either reach the file or leave it as it was.

#include <QSettings>
#include <QStringList>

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
    explicit Store(const QString& fileName);

    QSettings& settings() { return m_Settings; }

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
    bool commit(const QString& storeKey, const QMap<QString, QVariant>& before);
    QMap<QString, QVariant> subtree(const QString& storeKey);

    QSettings m_Settings;
};

} // namespace Registry
} // namespace WinApi
