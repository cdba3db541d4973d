/*
 * Picks a start folder by trying candidates in order and remembers the last folder for each kind.
 * The memory is static, so it is shared by all choosers and lasts as long as the program runs.
 */
#include "Utils/chooser_folder.h"

#include "zelcor/utils/path.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Utils {
namespace {

// The canonical form, so that links and "..", which could lead into the data folder, count.
QString canonical(const QString& folder)
{
    // A folder that does not exist also gives an empty string, which makes choose() pass over it.
    return folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

bool isWithin(const QString& folder, const QString& root)
{
    // The added slash keeps siblings apart: with root /a/data, /a/data/logs is within and /a/data2
    // is not. An empty root is ruled out first, since its prefix "/" would match every absolute
    // Unix path.
    return !root.isEmpty() && (folder == root || folder.startsWith(root + QLatin1Char('/')));
}

QStandardPaths::StandardLocation usersFolder(ChooserFolder::Kind kind)
{
    switch (kind) {
    case ChooserFolder::Pictures:
        return QStandardPaths::PicturesLocation;
    case ChooserFolder::Sounds:
        return QStandardPaths::MusicLocation;
    case ChooserFolder::FilesToSend:
    case ChooserFolder::KindCount:
        break;
    }
    return QStandardPaths::DocumentsLocation;
}

bool isKind(int kind)
{
    // Guards the array index, as KindCount or a cast number can arrive as a kind.
    return kind >= 0 && kind < ChooserFolder::KindCount;
}

} // namespace

QString ChooserFolder::s_LastUsed[ChooserFolder::KindCount];

QUrl ChooserFolder::startFolder(Kind kind)
{
    const QString lastUsed = isKind(kind) ? s_LastUsed[kind] : QString();
    return QUrl::fromLocalFile(choose(lastUsed, QStandardPaths::writableLocation(usersFolder(kind)), QDir::homePath(),
        Zelcor::Utils::Path::writableDataPath(false)));
}

void ChooserFolder::setLastUsed(Kind kind, const QUrl& folder)
{
    if (isKind(kind) && folder.isLocalFile())
        s_LastUsed[kind] = folder.toLocalFile();
}

QString ChooserFolder::choose(
    const QString& lastUsed, const QString& preferred, const QString& home, const QString& dataFolder)
{
    const QString data = canonical(dataFolder);
    for (const QString& candidate : { lastUsed, preferred, home }) {
        const QString folder = canonical(candidate);
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !isWithin(folder, data))
            return folder;
    }
    return home;
}

} // namespace Utils
