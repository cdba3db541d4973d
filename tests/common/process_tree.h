#pragma once
// What /proc tells of a running process: its descendants, the files it maps, its resident memory.

#include <QList>
#include <QStringList>

namespace TestSupport {

// Every process below `pid` (children, their children, ...).
QList<qint64> descendantProcesses(qint64 pid);
// The command line of a process, its arguments joined by blanks; empty once it is gone.
QString processCommandLine(qint64 pid);
// The paths of the files a process maps, each once.
QStringList mappedFiles(qint64 pid);
// Resident memory (VmRSS) in KiB; -1 when the process is gone.
qint64 residentKb(qint64 pid);
// The resident memory of a process and all its descendants, in KiB; -1 when it is gone.
qint64 residentKbWithDescendants(qint64 pid);

} // namespace TestSupport
