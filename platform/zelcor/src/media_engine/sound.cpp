#include "zelcor/media_engine/sound.h"

#include "zelcor/media_engine/audio_backend.h"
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
    : QObject(parent)
    , m_File(file)
    , m_Server(server)
{ }

Sound::~Sound()
{
    stop();
}

bool Sound::prepare()
{
    if (m_Player)
        return true;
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
    m_Player = audio->createPlayer(sourceOf(m_File));
    return true;
}

bool Sound::play(bool repeat)
{
    if (m_Server)
        m_Server->recorder()->record(QStringLiteral("sound played"), { { "file", m_File }, { "repeat", repeat } });
    m_PlayAsked = true;
    if (!prepare())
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
