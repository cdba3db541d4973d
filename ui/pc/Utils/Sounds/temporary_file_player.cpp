/*
 * Wraps one sound object of the media engine: setFile() creates it for the chosen output, play()
 * restarts it and deleteSound() stops and frees it. The engine is looked up at each use, so a
 * player can exist without one and then has no sound to play. The session and the sound are held
 * by QPointer and read as null once destroyed elsewhere.
 */
#include "Utils/Sounds/temporary_file_player.h"

#include "Utils/Sounds/play_preview.h"
#include "Utils/app_logging.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/media_engine/sound.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Sounds {

namespace {
Zelcor::MediaEngine::IMediaHandlerAudio* mediaAudio()
{
    Zelcor::MediaEngine::MediaHandlerBase* engine = Zelcor::MediaEngine::MediaHandlerBase::m_This;
    return engine ? engine->audio() : nullptr;
}
} // namespace

TemporaryFilePlayer::TemporaryFilePlayer(
    Zelcor::Sessions::SessionManagerBase* session, const QString& file, QObject* parent)
    : TemporaryFilePlayer(session, file, Output::Playback, parent)
{ }

TemporaryFilePlayer::TemporaryFilePlayer(
    Zelcor::Sessions::SessionManagerBase* session, const QString& file, Output output, QObject* parent)
    : QObject(parent)
    , m_Output(output)
    , m_Session(session)
{
    setFile(file);
}

TemporaryFilePlayer::~TemporaryFilePlayer()
{
    deleteSound();
    // The preview list holds raw pointers, so this entry must be nulled before the object goes;
    // for players outside the list it changes nothing.
    forgetPreviewPlayer(this);
}

Zelcor::Sessions::SessionManagerBase* TemporaryFilePlayer::session() const
{
    return m_Session.data();
}

void TemporaryFilePlayer::setFile(const QString& file)
{
    if (file.isEmpty())
        return;
    // The old sound goes first, so even without an engine the player never keeps a sound that
    // belongs to another file.
    deleteSound();
    m_File = file;
    if (Zelcor::MediaEngine::IMediaHandlerAudio* audio = mediaAudio())
        m_Sound = m_Output == Output::Ringer ? audio->createRingSound(file) : audio->createSound(file);
}

void TemporaryFilePlayer::changeFile(const QString& file)
{
    if (file != m_File)
        setFile(file);
}

bool TemporaryFilePlayer::isStopped() const
{
    return !m_Sound || !m_Sound->isPlaying();
}

void TemporaryFilePlayer::play()
{
    if (!m_Sound)
        return;
    m_Sound->stop();
    // The engine is told only whether to repeat: a loop count of 1 passes false, while 0 or 3
    // passes true and repeats until stop().
    if (!m_Sound->play(m_Loops != 1))
        LOG_WARNING << "Error playing audio; probably no audio output device available";
    if (Zelcor::MediaEngine::IMediaHandlerAudio* audio = mediaAudio())
        audio->soundPlayRequested();
}

void TemporaryFilePlayer::stop()
{
    if (m_Sound)
        m_Sound->stop();
}

void TemporaryFilePlayer::deleteSound()
{
    stop();
    delete m_Sound.data();
    m_Sound = nullptr;
}

} // namespace Sounds
} // namespace Utils
