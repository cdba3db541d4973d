#pragma once
// Where the Send File dialog opens: the folder the user last sent from, else the documents
// folder, else the home folder; never the program's own data folder (settings, credentials,
// keys and logs), nor a folder below it.

#include <QString>
#include <QUrl>

namespace Utils {

class SendFileFolder
{
public:
    // The folder to open for this user, as a local-file URL.
    static QUrl startFolder();
    // The folder files were last chosen from; a folder that is not local is ignored.
    static void setLastUsed(const QUrl& folder);

    // The choice itself: the first existing folder of lastUsed, documents and home that is
    // neither the data folder nor below it; home when none qualifies.
    static QString choose(
        const QString& lastUsed, const QString& documents, const QString& home, const QString& dataFolder);

private:
    static QString s_LastUsed;
};

} // namespace Utils
