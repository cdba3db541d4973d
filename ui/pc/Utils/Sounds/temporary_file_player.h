#pragma once
// Plays one sound file through a sound object of the media engine, on the device the user chose
// for its kind: a ring on the ringing device, any other sound on the output device. Without a
// media engine the player stays silent and stopped; a sound that cannot play is logged and never
// holds anything up.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace MediaEngine {
class Sound;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Sounds {

class TemporaryFilePlayer : public QObject
{
    Q_OBJECT
public:
    enum class Output { Playback, Ringer };

    // session may be null: the player then reads no user settings of a session.
    TemporaryFilePlayer(Zelcor::Sessions::SessionManagerBase* session, const QString& file, QObject* parent = nullptr);
    TemporaryFilePlayer(
        Zelcor::Sessions::SessionManagerBase* session, const QString& file, Output output, QObject* parent);
    ~TemporaryFilePlayer() override;

    // Replaces the sound; an empty file is ignored.
    void setFile(const QString& file);
    // Replaces the sound only when the file differs, so a sound in use is not made again.
    void changeFile(const QString& file);
    QString getFile() const { return m_File; }
    // 1 plays once; any other value repeats until stopped.
    void setLoops(int loops) { m_Loops = loops; }
    int getLoops() const { return m_Loops; }
    bool isStopped() const;

public slots:
    virtual void play();
    virtual void stop();

protected:
    Zelcor::Sessions::SessionManagerBase* session() const;

private:
    void deleteSound();

    QPointer<Zelcor::MediaEngine::Sound> m_Sound;
    Output m_Output = Output::Playback;
    int m_Loops = 1;
    QString m_File;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Sounds
} // namespace Utils
