#pragma once
// The system's audio as the media engine uses it: the names of the output and input devices,
// players for sound files on a chosen output, and level meters on a chosen input. It lives in a module of its own that
// is loaded with the first sound or device list, so the audio libraries are not mapped while the program starts.

#include <QByteArray>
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

// Reads one input device while it lives; level() is the loudest sample of the last moment.
class LevelMeter
{
public:
    virtual ~LevelMeter() = default;
    // 0 to 32768.
    virtual int level() const = 0;
};

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    virtual QStringList deviceNames(bool output) const = 0;
    virtual bool hasOutputDevice() const = 0;
    // A player of the sound file at `source` on the output device named `device` (the system's
    // default output when it is empty or the system has no such device).
    virtual std::unique_ptr<SoundPlayer> createPlayer(const QUrl& source, const QByteArray& device) const = 0;
    // A meter of the input device named `device` (the default input when empty or unknown);
    // nullptr when there is no input to read.
    virtual std::unique_ptr<LevelMeter> createLevelMeter(const QByteArray& device) const = 0;

    // The system's audio, loaded at the first call; nullptr (and logged once) when the module
    // beside this library cannot be loaded.
    static const AudioBackend* system();
};

// The module's one entry point, exported as "zelcorAudioBackend".
using AudioBackendEntry = const AudioBackend* (*)();

} // namespace MediaEngine
} // namespace Zelcor
