#pragma once
// Moves an older data folder to where the core library now keeps its data.

#include <QString>

namespace Utils {

class DataFolderMigration
{
public:
    // When newFolder does not exist but oldFolder does, moves oldFolder to newFolder (by rename,
    // else by copy and removal of the old tree). A failure leaves the old folder where it was.
    // True when something was moved.
    static bool migrate(const QString& newFolder, const QString& oldFolder);
    // Copies the tree below from into to (created when missing); false at the first failure.
    static bool copyFolderRecursively(const QString& from, const QString& to);
};

} // namespace Utils
