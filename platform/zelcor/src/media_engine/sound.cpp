#include "zelcor/media_engine/sound.h"

#include "zelcor/media_engine/audio_backend.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QFileInfo>
#include <QUrl>

namespace Zelcor {
namespace MediaEngine {

namespace {
QUrl sourceOf(const QString& file)
{
    if (file.startsWith(QLatin1String(":/")))
        return QUrl(QStringLiteral("qrc") + file);
    return QUrl::fromLocalFile(file);
}
} // namespace

Sound::Sound(const QString& file, Simulation::Server* server, QObject* parent)
    : Sound(file, Purpose::Playback, nullptr, server, parent)
{ }

Sound::Sound(
    const QString& file, Purpose purpose, IMediaHandlerAudio* audio, Simulation::Server* server, QObject* parent)
    : QObject(parent)
    , m_File(file)
    , m_Purpose(purpose)
    , m_Audio(audio)
    , m_Server(server)
{ }

QByteArray Sound::chosenDevice() const
{
    if (!m_Audio)
        return QByteArray();
    return m_Purpose == Purpose::Ring ? m_Audio->ringingDevice() : m_Audio->playbackDevice();
}

Sound::~Sound()
{
    stop();
}

bool Sound::prepare(const QByteArray& device)
{
    // A player stays on the device it was opened on: another choice needs a new one.
    if (m_Player && m_PlayerDevice == device)
        return true;
    m_Player.reset();
    if (!QFileInfo(m_File).isFile()) {
        ZELCOR_LOG_WARNING << "No sound file " << m_File;
        return false;
    }
    // Without an output device the effect would wait for one forever; say so at once instead.
    const AudioBackend* audio = AudioBackend::system();
    if (!audio || !audio->hasOutputDevice()) {
        ZELCOR_LOG_INFO << "No audio output device to play " << m_File;
        return false;
    }
    m_Player = audio->createPlayer(sourceOf(m_File), device);
    m_PlayerDevice = device;
    return true;
}

bool Sound::play(bool repeat)
{
    const QByteArray device = chosenDevice();
    if (m_Server)
        m_Server->recorder()->record(QStringLiteral("sound played"),
            { { "file", m_File }, { "repeat", repeat }, { "device", QString::fromUtf8(device) } });
    m_PlayAsked = true;
    if (!prepare(device))
        return false;
    if (m_Player->state() == SoundPlayer::State::Error) {
        ZELCOR_LOG_WARNING << "Not a sound the engine can play: " << m_File;
        return false;
    }
    m_Requested = true;
    m_Player->play(repeat);
    return true;
}

bool Sound::isPlaying() const
{
    // A sound still loading counts as playing: it starts as soon as it is loaded.
    return m_Player && (m_Player->isPlaying() || (m_Player->state() == SoundPlayer::State::Loading && m_Requested));
}

void Sound::stop()
{
    // Only a stop that ends a play asked for is a request worth recording.
    if (m_PlayAsked && m_Server)
        m_Server->recorder()->record(QStringLiteral("sound stopped"), { { "file", m_File } });
    m_PlayAsked = false;
    m_Requested = false;
    if (m_Player)
        m_Player->stop();
}

} // namespace MediaEngine
} // namespace Zelcor
