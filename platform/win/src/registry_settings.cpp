/*
 * Serves registry-style keys from an INI file through the QSettings interface. The constructor
 * splits the key path and gives the hive its full spelling; each read or write then appends the
 * open groups, opens a Store of its own on fileName() and lets it find the stored spelling before
 * a value is touched. An object whose path has no known hive can still be called: reads give
 * defaults or empty lists, and writes return false. Groups are held in this object alone, so the
 * caller must pair beginGroup() with endGroup().
 */
#include "winapi/registry.h"

#include "registry_store.h"
#include "winapi_log.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace WinApi {

using Registry::Store;

QString RegistrySettings::storeFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable("KELO_REGISTRY_FILE");
    // A variable that is set but empty counts as unset, and the file in the user's configuration
    // folder is used.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("registry.ini"));
}

RegistrySettings::RegistrySettings(const QString& keyPath, QObject* parent)
    // The base never sees the store file: QSettings reads its file at once, unchecked, and a pipe
    // or a device there would hang it.
    : QSettings(QString(), QSettings::IniFormat, parent)
    , m_StoreFile(storeFilePath())
{
    QStringList path = Registry::splitKey(keyPath);
    const QString hive = path.isEmpty() ? QString() : Registry::canonicalHive(path.first());
    if (hive.isEmpty()) {
        WINAPI_LOG_WARNING << "Invalid registry path (no hive): " << keyPath;
        // m_Path stays empty, which is the one thing isValid() tests.
        return;
    }
    path.first() = hive;
    m_Path = path;
}

bool RegistrySettings::isValid() const
{
    return !m_Path.isEmpty();
}

// The path given to the constructor, without the open groups: "hkcu/Software" comes back as
// HKEY_CURRENT_USER\Software whatever group is open.
QString RegistrySettings::keyPath() const
{
    return m_Path.join(QLatin1Char('\\'));
}

QStringList RegistrySettings::currentPath() const
{
    return m_Path + m_Groups;
}

QVariant RegistrySettings::value(const QString& key, const QVariant& defaultValue) const
{
    const QStringList names = Registry::splitKey(key);
    if (!isValid() || names.isEmpty())
        return defaultValue;
    Store store(fileName());
    // All names but the last are sub-keys. With the path HKEY_CURRENT_USER\Software, the group
    // "App" and the key "Window/Width", the value Width is looked up in HKEY_CURRENT_USER,
    // Software, App, Window.
    return store.value(store.resolveValue(currentPath() + names.mid(0, names.size() - 1), names.last()), defaultValue);
}

bool RegistrySettings::contains(const QString& key) const
{
    const QStringList names = Registry::splitKey(key);
    if (!isValid() || names.isEmpty())
        return false;
    Store store(fileName());
    return store.contains(store.resolveValue(currentPath() + names.mid(0, names.size() - 1), names.last()));
}

QStringList RegistrySettings::allKeys() const
{
    if (!isValid())
        return {};
    Store store(fileName());
    return store.allKeys(store.resolveKey(currentPath()));
}

QStringList RegistrySettings::childKeys() const
{
    if (!isValid())
        return {};
    Store store(fileName());
    return store.childKeys(store.resolveKey(currentPath()));
}

QStringList RegistrySettings::childGroups() const
{
    if (!isValid())
        return {};
    Store store(fileName());
    return store.childGroups(store.resolveKey(currentPath()));
}

bool RegistrySettings::setValue(const QString& key, const QVariant& value)
{
    const QStringList names = Registry::splitKey(key);
    if (!isValid() || names.isEmpty()) {
        WINAPI_LOG_WARNING << "No registry value named '" << key << "' under " << keyPath();
        return false;
    }
    Store store(fileName());
    if (store.write(store.resolveValue(currentPath() + names.mid(0, names.size() - 1), names.last()), value))
        return true;
    WINAPI_LOG_WARNING << "Writing registry value '" << key << "' under " << keyPath() << " failed: store "
                       << fileName() << " not writable";
    return false;
}

// An empty key removes the current key itself with everything below it; a named one removes the
// value and the sub-key of that name. Removing what does not exist is no error as long as the
// store can be written.
bool RegistrySettings::remove(const QString& key)
{
    if (!isValid())
        return false;
    const QStringList names = Registry::splitKey(key);
    const QStringList path = currentPath() + names;
    // One name is the hive alone: an empty key on HKEY_CURRENT_USER gives size 1 and is refused,
    // while "App" on the same path gives 2 and passes.
    if (path.size() < 2) {
        WINAPI_LOG_WARNING << "A hive cannot be removed: " << keyPath();
        return false;
    }
    Store store(fileName());
    QStringList entries;
    if (names.isEmpty())
        entries << store.resolveKey(path);
    else
        entries = store.resolveEntries(currentPath() + names.mid(0, names.size() - 1), names.last());
    // The first failure ends the loop, so an entry removed before it stays removed.
    for (const QString& entry : qAsConst(entries)) {
        if (!store.removeTree(entry)) {
            WINAPI_LOG_WARNING << "Removing '" << key << "' under " << keyPath() << " failed: store " << fileName()
                               << " not writable";
            return false;
        }
    }
    return true;
}

void RegistrySettings::beginGroup(const QString& prefix)
{
    const QStringList names = Registry::splitKey(prefix);
    m_Groups += names;
    // One prefix can add several names, so their number is kept for endGroup(): "a/b" adds two and
    // records 2. An empty prefix records 0 and still needs its endGroup().
    m_GroupSizes << names.size();
}

void RegistrySettings::endGroup()
{
    if (m_GroupSizes.isEmpty()) {
        WINAPI_LOG_WARNING << "No matching beginGroup()";
        return;
    }
    const int size = m_GroupSizes.takeLast();
    m_Groups = m_Groups.mid(0, m_Groups.size() - size);
}

QString RegistrySettings::group() const
{
    return m_Groups.join(QLatin1Char('/'));
}

bool RegistrySettings::writeToBothViewsInLocalMachine(
    const QString& keyPath, const QString& name, const QVariant& value)
{
    const auto refuse = [&](const char* why) {
        WINAPI_LOG_WARNING << "Refusing to write '" << name << "' under HKEY_LOCAL_MACHINE key '" << keyPath
                           << "': " << why;
        return false;
    };
    const auto hasControlCharacter = [](const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return true;
        }
        return false;
    };
    if (hasControlCharacter(keyPath) || hasControlCharacter(name))
        return refuse("control character");
    if (name.isEmpty())
        return refuse("no value name");

    // Empty parts are kept here, unlike in splitKey(), so that a doubled, leading or trailing
    // separator is refused below and not silently dropped.
    QStringList names = keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    // The hive may be left out: "HKLM\Software\Vendor" and "Software\Vendor" both leave the names
    // Software and Vendor.
    if (!names.isEmpty() && !Registry::canonicalHive(names.first()).isEmpty()) {
        if (Registry::canonicalHive(names.first()) != QLatin1String("HKEY_LOCAL_MACHINE"))
            return refuse("another hive");
        names.removeFirst();
    }
    for (const QString& part : qAsConst(names)) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return refuse("empty or relative key name");
    }
    // SOFTWARE itself takes no values here; at least one key below it must be named.
    if (names.size() < 2 || names.first().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) != 0)
        return refuse("not a key below SOFTWARE");

    // The 32-bit and the 64-bit view are one store here: one write serves both.
    RegistrySettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\") + names.join(QLatin1Char('\\')));
    return key.setValue(name, value);
}

} // namespace WinApi
