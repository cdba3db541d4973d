#pragma once
// One sound file the media engine plays: a ring, a ring-back, an alert. It plays through the
// system's default output; every play request is recorded on the server ("sound played"), and
// so is the stop that ends one ("sound stopped").

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace MediaEngine {

class SoundPlayer;

class Sound : public QObject
{
    Q_OBJECT
public:
    Sound(const QString& file, Simulation::Server* server, QObject* parent = nullptr);
    ~Sound() override;

    QString file() const { return m_File; }
    // Starts the sound, once or repeating until stopped. False when it cannot play: no output
    // device, or a file that is missing or not a sound.
    bool play(bool repeat);
    bool isPlaying() const;
    void stop();

private:
    bool prepare();

    QString m_File;
    QPointer<Simulation::Server> m_Server;
    std::unique_ptr<SoundPlayer> m_Player;
    bool m_Requested = false;
    bool m_PlayAsked = false; // play was asked and no stop since, whether or not a device plays it
};

} // namespace MediaEngine
} // namespace Zelcor
