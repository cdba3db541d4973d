#include "qor/core/file/ini_file.h"

#include "qor/core/file/outside_file.h"
#include "qor/core/file/owner_only_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Qor {
namespace Core {
namespace File {

namespace {

// Every line is blank, a comment, "[section]", "key=value" or the continuation of a value.
// QSettings skips other lines without a word.
bool hasOnlyIniLines(const QByteArray& content)
{
    bool continuation = false;
    for (const QByteArray& raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        const bool continued = continuation;
        continuation = line.endsWith('\\');
        if (continued || line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}

} // namespace

IniFileState inspectIniFile(const QString& path, qint64 maxBytes, QString* error)
{
    if (!QFileInfo::exists(path))
        return IniFileState::Missing;
    QByteArray content;
    if (!readOutsideFile(path, maxBytes, &content, error))
        return IniFileState::Refused;
    if (!hasOnlyIniLines(content))
        return IniFileState::Damaged;
    // Lines of the right shape can still be unreadable to QSettings (a key with a bad escape).
    const QSettings settings(path, QSettings::IniFormat);
    return settings.status() == QSettings::FormatError ? IniFileState::Damaged : IniFileState::WellFormed;
}

QString replaceDamagedIniFile(const QString& path)
{
    const QString copy = keepCorruptCopy(path);
    if (copy.isEmpty())
        return copy;
    QVariantMap readable;
    {
        const QSettings damaged(path, QSettings::IniFormat);
        for (const QString& key : damaged.allKeys())
            readable.insert(key, damaged.value(key));
    }
    QFile::remove(path);
    prepareOwnerOnlyFile(path);
    QSettings clean(path, QSettings::IniFormat);
    for (auto it = readable.constBegin(); it != readable.constEnd(); ++it)
        clean.setValue(it.key(), it.value());
    clean.sync();
    return copy;
}

} // namespace File
} // namespace Core
} // namespace Qor
