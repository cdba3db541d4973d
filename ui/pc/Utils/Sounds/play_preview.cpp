#include "Utils/Sounds/play_preview.h"

#include "Utils/Sounds/temporary_file_player.h"

#include <QList>

#include <utility>

namespace Utils {
namespace Sounds {

namespace {
// Entries may be null: a deleted preview leaves its place for the next one.
QList<TemporaryFilePlayer*>& previewPlayers()
{
    static QList<TemporaryFilePlayer*> players;
    return players;
}

// The place the next preview takes; -1 to append.
int takePlace(bool exclusive)
{
    QList<TemporaryFilePlayer*>& players = previewPlayers();
    if (exclusive) {
        for (TemporaryFilePlayer*& player : players)
            delete std::exchange(player, nullptr);
        return players.isEmpty() ? -1 : 0;
    }
    for (int i = 0; i < players.size(); ++i) {
        if (!players.at(i) || players.at(i)->isStopped()) {
            delete std::exchange(players[i], nullptr);
            return i;
        }
    }
    return -1;
}
} // namespace

void playPreview(const QString& file, QObject* parent, bool exclusive)
{
    const int place = takePlace(exclusive);
    // A preview is a ring signal heard where calls will ring.
    auto* player = new TemporaryFilePlayer(nullptr, file, TemporaryFilePlayer::Output::Ringer, parent);
    if (place < 0)
        previewPlayers().append(player);
    else
        previewPlayers()[place] = player;
    player->play();
}

void forgetPreviewPlayer(TemporaryFilePlayer* player)
{
    for (TemporaryFilePlayer*& entry : previewPlayers()) {
        if (entry == player)
            entry = nullptr;
    }
}

} // namespace Sounds
} // namespace Utils
