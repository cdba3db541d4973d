#include "registry_store.h"

#include <QRegularExpression>

namespace WinApi {
namespace Registry {
namespace {

QString matchName(const QStringList& existing, const QString& name)
{
    if (existing.contains(name))
        return name;
    for (const QString& candidate : existing) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return name;
}

QString joined(const QString& storeKey, const QString& name)
{
    return storeKey.isEmpty() ? name : storeKey + QLatin1Char('/') + name;
}

} // namespace

QStringList splitKey(const QString& key)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return key.split(separators, Qt::SkipEmptyParts);
}

QString canonicalHive(const QString& name)
{
    static const QList<QPair<QString, QString>> hives = {
        { QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("HKCU") },
        { QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("HKLM") },
        { QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral("HKCR") },
        { QStringLiteral("HKEY_USERS"), QStringLiteral("HKU") },
        { QStringLiteral("HKEY_CURRENT_CONFIG"), QStringLiteral("HKCC") },
    };
    for (const auto& hive : hives) {
        if (name.compare(hive.first, Qt::CaseInsensitive) == 0 || name.compare(hive.second, Qt::CaseInsensitive) == 0)
            return hive.first;
    }
    return {};
}

QString storedValueName(const QString& name)
{
    return name == QLatin1String("Default") ? QStringLiteral(".") : name;
}

Store::Store(const QString& fileName)
    : m_Settings(fileName, QSettings::IniFormat)
{ }

QString Store::resolveKey(const QStringList& path)
{
    QString storeKey;
    for (const QString& name : path)
        storeKey = joined(storeKey, matchName(childGroups(storeKey), name));
    return storeKey;
}

QString Store::resolveValue(const QStringList& keyPath, const QString& valueName)
{
    const QString key = resolveKey(keyPath);
    return joined(key, matchName(childKeys(key), storedValueName(valueName)));
}

QStringList Store::resolveEntries(const QStringList& keyPath, const QString& name)
{
    const QString key = resolveKey(keyPath);
    QStringList entries;
    const QString stored = storedValueName(name);
    const QStringList existing = childKeys(key) + childGroups(key);
    for (const QString& candidate : existing) {
        if (candidate.compare(stored, Qt::CaseInsensitive) == 0 && !entries.contains(joined(key, candidate)))
            entries << joined(key, candidate);
    }
    return entries;
}

QStringList Store::childKeys(const QString& storeKey)
{
    m_Settings.beginGroup(storeKey);
    const QStringList keys = m_Settings.childKeys();
    m_Settings.endGroup();
    return keys;
}

QStringList Store::childGroups(const QString& storeKey)
{
    m_Settings.beginGroup(storeKey);
    const QStringList groups = m_Settings.childGroups();
    m_Settings.endGroup();
    return groups;
}

QStringList Store::allKeys(const QString& storeKey)
{
    m_Settings.beginGroup(storeKey);
    const QStringList keys = m_Settings.allKeys();
    m_Settings.endGroup();
    return keys;
}

bool Store::writable()
{
    // A store that could not be read whole is not rewritten: that would drop what it holds.
    return m_Settings.status() == QSettings::NoError && m_Settings.isWritable();
}

QMap<QString, QVariant> Store::subtree(const QString& storeKey)
{
    QMap<QString, QVariant> values;
    if (m_Settings.contains(storeKey))
        values.insert(storeKey, m_Settings.value(storeKey));
    for (const QString& key : allKeys(storeKey))
        values.insert(joined(storeKey, key), m_Settings.value(joined(storeKey, key)));
    return values;
}

bool Store::commit(const QString& storeKey, const QMap<QString, QVariant>& before)
{
    m_Settings.sync();
    if (m_Settings.status() == QSettings::NoError)
        return true;
    // Put the change back so that this process does not read what the file does not hold.
    m_Settings.remove(storeKey);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        m_Settings.setValue(it.key(), it.value());
    m_Settings.sync();
    return false;
}

bool Store::write(const QString& storeKey, const QVariant& value)
{
    if (storeKey.isEmpty() || !writable())
        return false;
    const QMap<QString, QVariant> before = subtree(storeKey);
    m_Settings.setValue(storeKey, value);
    return commit(storeKey, before);
}

bool Store::removeTree(const QString& storeKey)
{
    if (storeKey.isEmpty() || !writable())
        return false;
    const QMap<QString, QVariant> before = subtree(storeKey);
    m_Settings.remove(storeKey);
    return commit(storeKey, before);
}

} // namespace Registry
} // namespace WinApi
