/*
 * Answers questions about a process by reading its files below /proc afresh on each call. A file
 * that cannot be read comes back empty, and from that the functions derive their answer for a
 * process that is gone: -1, an empty string or an empty list. Descendants are found by asking
 * every process for its parent, and the memory total is summed over them.
 */
#include "process_tree.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace TestSupport {

namespace {

QByteArray readProcFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The parent of a process from /proc/<pid>/stat; the command name in parentheses may hold blanks.
qint64 parentOf(qint64 pid)
{
    const QByteArray stat = readProcFile(pid, "stat");
    // The last parenthesis counts, as the name may hold some itself: "12 (a) b) S 7 ..." leaves "S
    // 7 ..." after the skipped blank, with the state in field 0 and the parent, 7, in field 1.
    const int end = stat.lastIndexOf(')');
    if (end < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : -1;
}

} // namespace

QList<qint64> descendantProcesses(qint64 pid)
{
    QHash<qint64, QList<qint64>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const qint64 candidate = entry.toLongLong(&number);
        // Entries such as "self" are no numbers and are passed over. A process that ended
        // meanwhile is filed under parent -1, where no search from a real pid finds it.
        if (number)
            children[parentOf(candidate)].append(candidate);
    }
    QList<qint64> found;
    QList<qint64> waiting { pid };
    // Goes level by level: with 11 and 12 below 10, and 13 below 11, the result is 11, 12, 13,
    // without 10 itself.
    while (!waiting.isEmpty()) {
        for (qint64 child : children.value(waiting.takeFirst())) {
            found.append(child);
            waiting.append(child);
        }
    }
    return found;
}

QString processCommandLine(qint64 pid)
{
    QByteArray line = readProcFile(pid, "cmdline");
    // The arguments are each ended by a null byte; the last one becomes a trailing blank, which
    // trimmed() removes.
    line.replace('\0', ' ');
    return QString::fromLocal8Bit(line.trimmed());
}

QStringList mappedFiles(qint64 pid)
{
    QSet<QString> files;
    for (const QByteArray& line : readProcFile(pid, "maps").split('\n')) {
        // Anonymous mappings and entries such as [heap] have no slash and drop out; a library
        // mapped in several pieces goes into the set once.
        const int slash = line.indexOf('/');
        if (slash >= 0)
            files.insert(QString::fromLocal8Bit(line.mid(slash)));
    }
    QStringList sorted = files.values();
    sorted.sort();
    return sorted;
}

qint64 residentKb(qint64 pid)
{
    for (const QByteArray& line : readProcFile(pid, "status").split('\n')) {
        // "VmRSS:  5120 kB" gives 5120. A process without this line, such as a kernel thread, ends
        // in -1 as well.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 residentKbWithDescendants(qint64 pid)
{
    qint64 total = residentKb(pid);
    if (total < 0)
        return -1;
    // A child that ended since the listing reports -1 and is counted as 0, so it does not lower
    // the sum.
    for (qint64 child : descendantProcesses(pid))
        total += std::max<qint64>(0, residentKb(child));
    return total;
}

} // namespace TestSupport
