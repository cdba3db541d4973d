#include "zelcor/media_engine/sound.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QAudioDeviceInfo>
#include <QFileInfo>
#include <QSoundEffect>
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
    if (m_Effect)
        return true;
    if (!QFileInfo(m_File).isFile()) {
        ZELCOR_LOG_WARNING << "No sound file " << m_File;
        return false;
    }
    // Without an output device the effect would wait for one forever; say so at once instead.
    if (QAudioDeviceInfo::defaultOutputDevice().isNull()) {
        ZELCOR_LOG_INFO << "No audio output device to play " << m_File;
        return false;
    }
    m_Effect = new QSoundEffect(this);
    m_Effect->setSource(sourceOf(m_File));
    return true;
}

bool Sound::play(bool repeat)
{
    if (m_Server)
        m_Server->recorder()->record(QStringLiteral("sound played"), { { "file", m_File }, { "repeat", repeat } });
    m_PlayAsked = true;
    if (!prepare())
        return false;
    if (m_Effect->status() == QSoundEffect::Error) {
        ZELCOR_LOG_WARNING << "Not a sound the engine can play: " << m_File;
        return false;
    }
    m_Requested = true;
    m_Effect->setLoopCount(repeat ? QSoundEffect::Infinite : 1);
    m_Effect->play();
    return true;
}

bool Sound::isPlaying() const
{
    // A sound still loading counts as playing: it starts as soon as it is loaded.
    return m_Effect && (m_Effect->isPlaying() || (m_Effect->status() == QSoundEffect::Loading && m_Requested));
}

void Sound::stop()
{
    // Only a stop that ends a play asked for is a request worth recording.
    if (m_PlayAsked && m_Server)
        m_Server->recorder()->record(QStringLiteral("sound stopped"), { { "file", m_File } });
    m_PlayAsked = false;
    m_Requested = false;
    if (m_Effect)
        m_Effect->stop();
}

} // namespace MediaEngine
} // namespace Zelcor
