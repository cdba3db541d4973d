/*
 * Maps registry paths to slash-separated QSettings keys and reads and writes them in one INI file.
 * The constructor has the file inspected first and creates m_Settings only if it was not refused,
 * so the public methods check that pointer before they use it. Callers resolve a path to its
 * stored spelling and pass the resulting store key to the reading and writing methods. A change
 * runs in a fixed order: readyToWrite(), a snapshot by subtree(), the change itself, then
 * commit(), which syncs the file or puts the snapshot back.
 */
#include "registry_store.h"

#include "winapi_log.h"

#include "qor/core/file/ini_file.h"
#include "qor/core/file/owner_only_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace WinApi {
namespace Registry {
namespace {

// An exact match wins over one in another letter case; a name that matches nothing is returned as
// given, which lets a new key be created with the caller's spelling.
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

// The store is opened for every call: a problem with its file is logged once per process.
void reportOnce(const QString& text)
{
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    // The whole text is the key, so another file name or another error is still logged.
    if (reported.contains(text))
        return;
    reported.insert(text);
    WINAPI_LOG_ERROR << text;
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
    : m_FileName(fileName)
{
    QString error;
    const Qor::Core::File::IniFileState state = Qor::Core::File::inspectIniFile(fileName, MaximumFileSize, &error);
    if (state == Qor::Core::File::IniFileState::Refused) {
        reportOnce(QStringLiteral("Registry store refused (%1); it reads as empty and takes no writes").arg(error));
        // m_Settings stays null, which makes reads return defaults or nothing and makes write()
        // and removeTree() return false.
        return;
    }
    m_Damaged = state == Qor::Core::File::IniFileState::Damaged;
    if (m_Damaged)
        reportOnce(QStringLiteral("Registry store %1 holds lines that cannot be read; they are kept in a copy "
                                  "before it is next written")
                       .arg(fileName));
    m_Settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

QVariant Store::value(const QString& storeKey, const QVariant& defaultValue)
{
    return m_Settings ? m_Settings->value(storeKey, defaultValue) : defaultValue;
}

bool Store::contains(const QString& storeKey)
{
    return m_Settings && m_Settings->contains(storeKey);
}

QString Store::resolveKey(const QStringList& path)
{
    QString storeKey;
    // Each step lists the groups below the part resolved so far, beginning with the hives at the
    // top. If the store holds HKEY_CURRENT_USER/Software/App, the path HKEY_CURRENT_USER,
    // SOFTWARE, app resolves to that spelling. From the first name that does not exist, the rest
    // is kept as given.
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
    // Here every spelling counts, not just the best match: a value "app" and a sub-key "App" give
    // two entries. A value and a sub-key spelled alike share one store key, which is listed once.
    const QStringList existing = childKeys(key) + childGroups(key);
    for (const QString& candidate : existing) {
        if (candidate.compare(stored, Qt::CaseInsensitive) == 0 && !entries.contains(joined(key, candidate)))
            entries << joined(key, candidate);
    }
    return entries;
}

QStringList Store::childKeys(const QString& storeKey)
{
    if (!m_Settings)
        return {};
    // The group must be closed again before returning: the other methods pass full store keys, and
    // QSettings would read those relative to a group left open.
    m_Settings->beginGroup(storeKey);
    const QStringList keys = m_Settings->childKeys();
    m_Settings->endGroup();
    return keys;
}

QStringList Store::childGroups(const QString& storeKey)
{
    if (!m_Settings)
        return {};
    m_Settings->beginGroup(storeKey);
    const QStringList groups = m_Settings->childGroups();
    m_Settings->endGroup();
    return groups;
}

QStringList Store::allKeys(const QString& storeKey)
{
    if (!m_Settings)
        return {};
    m_Settings->beginGroup(storeKey);
    // These names are relative to storeKey and may contain slashes for deeper keys; subtree()
    // joins them to it again.
    const QStringList keys = m_Settings->allKeys();
    m_Settings->endGroup();
    return keys;
}

bool Store::writable()
{
    // A store that could not be read whole is not rewritten: that would drop what it holds.
    return m_Settings && m_Settings->status() == QSettings::NoError && m_Settings->isWritable();
}

// The order matters: keepDamagedFile() may replace m_Settings, so writable() has to look at the
// new object, and the folder must exist before the file is prepared in it. The first step that
// fails skips the rest.
bool Store::readyToWrite()
{
    // The store holds paths of the user's programs and choices: owner-only from its first byte;
    // QSettings keeps that mode when it replaces the file.
    return keepDamagedFile() && writable() && QDir().mkpath(QFileInfo(m_FileName).absolutePath())
        && Qor::Core::File::prepareOwnerOnlyFile(m_FileName);
}

bool Store::keepDamagedFile()
{
    if (!m_Damaged)
        return true;
    // The old QSettings object is let go before the file is replaced, and a new one is opened
    // afterwards even on failure, so that reads go on working.
    m_Settings.reset();
    const QString copy = Qor::Core::File::replaceDamagedIniFile(m_FileName);
    m_Settings = std::make_unique<QSettings>(m_FileName, QSettings::IniFormat);
    if (copy.isEmpty()) {
        reportOnce(QStringLiteral("Registry store %1 cannot be copied aside; it is left untouched").arg(m_FileName));
        // m_Damaged stays true, so the next write tries the copy again before it may change
        // anything.
        return false;
    }
    m_Damaged = false;
    WINAPI_LOG_WARNING << "Registry store " << m_FileName << " was damaged; its content was kept in " << copy
                       << " and the readable values stay";
    return true;
}

// The value at storeKey, if there is one, and all values below it, under their full store keys. An
// empty map means that nothing is stored there. The caller must have checked that m_Settings is
// not null.
QMap<QString, QVariant> Store::subtree(const QString& storeKey)
{
    QMap<QString, QVariant> values;
    if (m_Settings->contains(storeKey))
        values.insert(storeKey, m_Settings->value(storeKey));
    for (const QString& key : allKeys(storeKey))
        values.insert(joined(storeKey, key), m_Settings->value(joined(storeKey, key)));
    return values;
}

// `before` must have been taken before the change, since it is all that the way back has to work
// from. The result is false after a failed sync even if the second sync succeeds.
bool Store::commit(const QString& storeKey, const QMap<QString, QVariant>& before)
{
    m_Settings->sync();
    if (m_Settings->status() == QSettings::NoError)
        return true;
    // Put the change back so that this process does not read what the file does not hold.
    m_Settings->remove(storeKey);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        m_Settings->setValue(it.key(), it.value());
    m_Settings->sync();
    return false;
}

bool Store::write(const QString& storeKey, const QVariant& value)
{
    if (storeKey.isEmpty() || !m_Settings)
        return false;
    // Nothing changes: the file stays as it is, whatever it holds.
    const QVariant current = m_Settings->value(storeKey);
    // The type has to match as well as the value, so a number does not count as unchanged when the
    // store gives back equal text.
    if (m_Settings->contains(storeKey) && current.userType() == value.userType() && current == value)
        return true;
    if (!readyToWrite())
        return false;
    // Taken after readyToWrite(), which may have reopened the store.
    const QMap<QString, QVariant> before = subtree(storeKey);
    m_Settings->setValue(storeKey, value);
    return commit(storeKey, before);
}

bool Store::removeTree(const QString& storeKey)
{
    if (storeKey.isEmpty() || !m_Settings)
        return false;
    // With nothing to remove the file is not touched; the answer is just whether it could be
    // written.
    if (subtree(storeKey).isEmpty())
        return m_Settings->isWritable();
    if (!readyToWrite())
        return false;
    const QMap<QString, QVariant> before = subtree(storeKey);
    m_Settings->remove(storeKey);
    return commit(storeKey, before);
}

} // namespace Registry
} // namespace WinApi
