#pragma once
// The Windows registry through Qt's settings API: one INI store that keeps the Windows key paths
// ("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"), so values are real and inspectable.
//
// Like the registry, key and value names are found without regard to case (the first spelling
// written is kept), "\\" and "/" both separate keys, and a key's unnamed default value is
// addressed as "Default" or "." and listed as "." ("DefaultIcon/." is the default value of the
// sub-key DefaultIcon). Reads see the store as it is on disk now, other processes' writes
// included. Both registry views (32-bit and 64-bit) are this one store.
//
// Use the object through this class: the members below hide QSettings' own. The QSettings base
// holds nothing; every call opens the store file afresh and checks it first (see registry_store.h:
// owner-only, at most 1 MiB, a regular file, a damaged file kept aside before it is rewritten).

#include <QSettings>
#include <QStringList>

namespace WinApi {

class RegistrySettings : public QSettings
{
    Q_OBJECT
public:
    // keyPath is a full Windows key path beginning with the hive name: HKEY_CURRENT_USER,
    // HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT, HKEY_USERS, HKEY_CURRENT_CONFIG (or HKCU, HKLM,
    // HKCR, HKU, HKCC). Any other path gives an invalid object: reads are empty, writes fail.
    explicit RegistrySettings(const QString& keyPath, QObject* parent = nullptr);

    // The store's file: $KELO_REGISTRY_FILE when set, else "registry.ini" in the user's config folder.
    static QString storeFilePath();
    // The store's file this object uses (storeFilePath() when it was made).
    QString fileName() const { return m_StoreFile; }

    bool isValid() const;
    // The key path with the hive's full name and "\\" separators, as the store keeps it.
    QString keyPath() const;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    bool contains(const QString& key) const;
    // Values and sub-keys below the current group, "/"-separated.
    QStringList allKeys() const;
    QStringList childKeys() const;
    QStringList childGroups() const;

    // Each write reaches the store before it returns. False when the store cannot be written or
    // the key is empty; the store is then left as it was.
    bool setValue(const QString& key, const QVariant& value);
    // Removes the value and the sub-key of that name with everything below it; an empty key
    // removes the current key itself (never a hive).
    bool remove(const QString& key);

    void beginGroup(const QString& prefix);
    void endGroup();
    QString group() const;

    // Writes one value under HKEY_LOCAL_MACHINE\keyPath in both registry views. keyPath comes
    // from outside (the command line), so it must be a plain key below HKEY_LOCAL_MACHINE\SOFTWARE
    // (the hive may be named or left out): no other hive, no empty names, no control characters.
    static bool writeToBothViewsInLocalMachine(const QString& keyPath, const QString& name, const QVariant& value);

private:
    QStringList currentPath() const;

    QString m_StoreFile;
    QStringList m_Path; // hive first; empty when the key path is invalid
    QList<int> m_GroupSizes; // components added by each beginGroup
    QStringList m_Groups;
};

} // namespace WinApi
