#include "qor/core/file/outside_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Qor {
namespace Core {
namespace File {

bool readOutsideFile(const QString& path, qint64 maxBytes, QByteArray* content, QString* error)
{
    auto refuse = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refuse(QStringLiteral("%1 does not exist").arg(path));
    // Checked before opening: opening a pipe for reading would wait for a writer.
    if (!info.isFile())
        return refuse(QStringLiteral("%1 is not a regular file").arg(path));
    if (info.size() > maxBytes)
        return refuse(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    // Read one byte past the limit: some files report a size of 0 and still have content.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return refuse(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    if (file.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    if (content)
        *content = bytes;
    return true;
}

namespace {

// Places a damaged regular file at "<path>.corrupt-<yyyyMMdd-hhmmss>" (a counter added when that
// name is taken) by `place` (a copy or a rename); the result is owner-only.
QString setAside(const QString& path, bool (*place)(const QString&, const QString&))
{
    // Copying a pipe or a device would wait or run forever; only a file holds something to keep.
    if (!QFileInfo(path).isFile())
        return QString();
    const QString base
        = path + QStringLiteral(".corrupt-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = base;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (!place(path, aside))
        return QString();
    // The damaged file may hold what its owner keeps from others, whatever mode it had.
    QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return aside;
}

} // namespace

QString keepCorruptCopy(const QString& path)
{
    return setAside(path, &QFile::copy);
}

QString moveCorruptAside(const QString& path)
{
    return setAside(path, &QFile::rename);
}

} // namespace File
} // namespace Core
} // namespace Qor
