#pragma once
// Whether the system knows a program for a link protocol (such as "mailto") whose executable can
// actually be found. Only reads the registry, the desktop's link associations and the file system.

#include <QStandardPaths>
#include <QString>

namespace Utils {

class DefaultApps
{
public:
    static bool isDefaultAppSetForProtocol(const QString& protocol);
};

// Reduces a registry text that may end in "," and an icon index to a file name and looks it up.
bool lookupExecutableFromCmd(const QString& text, QString& foundPath);
// Whether an executable of that name can be found on the machine.
bool lookupExecutable(const QString& name, QString& foundPath);
bool lookupFileOrFolderFromSystem(const QString& name, QStandardPaths::StandardLocation location,
    QStandardPaths::LocateOptions options, QString& foundPath);

} // namespace Utils
