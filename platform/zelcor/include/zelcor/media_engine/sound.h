#pragma once
// One sound file the media engine plays: a ring, a ring-back, an alert. A ring plays on the
// device the user chose for ringing, any other sound on the chosen output (the system's default
// output while none is chosen); every play request is recorded on the server ("sound played",
// with the device), and so is the stop that ends one ("sound stopped").

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace MediaEngine {

class IMediaHandlerAudio;
class SoundPlayer;

class Sound : public QObject
{
    Q_OBJECT
public:
    // What a sound is for decides the device it plays on.
    enum class Purpose { Playback, Ring };

    Sound(const QString& file, Simulation::Server* server, QObject* parent = nullptr);
    // The engine's audio side names the device at every play; without it the default output plays.
    Sound(const QString& file, Purpose purpose, IMediaHandlerAudio* audio, Simulation::Server* server,
        QObject* parent = nullptr);
    ~Sound() override;

    QString file() const { return m_File; }
    Purpose purpose() const { return m_Purpose; }
    // Starts the sound, once or repeating until stopped. False when it cannot play: no output
    // device, or a file that is missing or not a sound.
    bool play(bool repeat);
    bool isPlaying() const;
    void stop();

private:
    bool prepare(const QByteArray& device);
    QByteArray chosenDevice() const;

    QString m_File;
    Purpose m_Purpose = Purpose::Playback;
    QPointer<IMediaHandlerAudio> m_Audio;
    QByteArray m_PlayerDevice;
    QPointer<Simulation::Server> m_Server;
    std::unique_ptr<SoundPlayer> m_Player;
    bool m_Requested = false;
    bool m_PlayAsked = false; // play was asked and no stop since, whether or not a device plays it
};

} // namespace MediaEngine
} // namespace Zelcor
