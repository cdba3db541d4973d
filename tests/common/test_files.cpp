/*
 * Reads, writes and inspects whole files for tests, and makes the odd paths whose kinds
 * addOddFileRows() lists.
 */
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

namespace TestSupport {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as failure, and an empty permission set leaves the mode alone.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size()
        && (!permissions || file.setPermissions(permissions));
}

int fileMode(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // The mask drops the file type: st_mode 0100600, a regular file, gives 0600.
    return int(status.st_mode & 07777);
}

void addOddFileRows()
{
    for (const char* kind : { "pipe", "device", "folder", "oversized" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

bool makeOddFile(const QString& path, const QString& kind, qint64 limit)
{
    // mkfifo() and link() fail on an existing path, so a file left there goes first.
    QFile::remove(path);
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    // Whatever kind is left lands here: a limit of 1024 gives 1025 bytes.
    return writeFile(path, QByteArray(int(limit) + 1, '#'));
}

} // namespace TestSupport
