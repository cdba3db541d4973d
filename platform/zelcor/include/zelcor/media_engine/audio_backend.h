#pragma once
// The system's audio as the media engine uses it: the names of the output and input devices,
// and players for sound files. It lives in a module of its own that is loaded with the first
// sound or device list, so the audio libraries are not mapped while the program starts.

#include <QStringList>
#include <QUrl>

#include <memory>

namespace Zelcor {
namespace MediaEngine {

class SoundPlayer
{
public:
    enum class State { Loading, Ready, Error };

    virtual ~SoundPlayer() = default;
    virtual State state() const = 0;
    virtual bool isPlaying() const = 0;
    // Plays once, or repeats until stopped.
    virtual void play(bool repeat) = 0;
    virtual void stop() = 0;
};

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    virtual QStringList deviceNames(bool output) const = 0;
    virtual bool hasOutputDevice() const = 0;
    // A player of the sound file at `source`; it loads in the background.
    virtual std::unique_ptr<SoundPlayer> createPlayer(const QUrl& source) const = 0;

    // The system's audio, loaded at the first call; nullptr (and logged once) when the module
    // beside this library cannot be loaded.
    static const AudioBackend* system();
};

// The module's one entry point, exported as "zelcorAudioBackend".
using AudioBackendEntry = const AudioBackend* (*)();

} // namespace MediaEngine
} // namespace Zelcor
