#pragma once
// A save writes a temporary file beside the file it replaces ("<file>.XXXXXX") and renames it over
// the file when it is whole; a process killed meanwhile leaves the temporary file behind. The
// instance that holds the data folder removes such leftovers at its start: the saved file itself
// is untouched.

#include <QString>
#include <QStringList>

namespace Utils {

class SaveLeftovers
{
public:
    // Removes the leftovers of the program's stores (settings, credentials, state and key files) in
    // `folder` and its "keys" folder; the names removed.
    static QStringList clean(const QString& folder);
};

} // namespace Utils
