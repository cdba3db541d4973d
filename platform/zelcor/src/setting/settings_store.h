#pragma once
// The files behind the settings groups, shared by every Settings accessor of the process.
// Each group's INI file is owner-only (0600). A file that is not a regular file or is larger than
// MaximumFileSize is refused before QSettings opens it: its group reads defaults and stores nothing.
// A damaged file is kept as "<file>.corrupt-<time>" and the values that could be read stay in use.

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace Zelcor {
namespace Setting {

class SettingsStore
{
public:
    // Settings files hold a few hundred short values; anything bigger is not ours.
    static constexpr qint64 MaximumFileSize = 1024 * 1024;

    static SettingsStore& instance();

    void setFolder(int group, const QString& folder);
    QString filePath(int group);

    QVariant value(int group, const QString& key, const QVariant& defaultValue, bool* found);
    bool setValue(int group, const QString& key, const QVariant& value);

private:
    SettingsStore() = default;
    QSettings* open(int group);
    QString filePathLocked(int group) const;
    static QString defaultFolder(int group);

    QMutex m_Mutex;
    QHash<int, QString> m_Folders;
    QHash<QString, std::shared_ptr<QSettings>> m_Files;
    QSet<const QSettings*> m_ReadOnly;
    QSet<QString> m_FailedFiles; // whose last write failed
};

} // namespace Setting
} // namespace Zelcor
