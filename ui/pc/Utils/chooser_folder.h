#pragma once
// Where a file chooser opens: the folder the user last chose a file of that kind from, else the
// user's own folder for that kind (documents, pictures, music), else the home folder; never the
// program's own data folder (settings, credentials, keys and logs), nor a folder below it.

#include <QString>
#include <QUrl>

namespace Utils {

class ChooserFolder
{
public:
    // What the user picks; each kind remembers its own last folder.
    enum Kind { FilesToSend, Pictures, Sounds, KindCount };

    // The folder to open for this user, as a local-file URL.
    static QUrl startFolder(Kind kind);
    // The folder a file of `kind` was last chosen from; a folder that is not local is ignored.
    static void setLastUsed(Kind kind, const QUrl& folder);

    // The choice itself: the first existing folder of lastUsed, preferred and home that is
    // neither the data folder nor below it; home when none qualifies.
    static QString choose(
        const QString& lastUsed, const QString& preferred, const QString& home, const QString& dataFolder);

private:
    static QString s_LastUsed[KindCount];
};

} // namespace Utils
