#pragma once
// The media engine of the signed-in session: its audio and video sides. m_This is the engine in
// use (the newest alive), so sound players reach it without a session at hand.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace MediaEngine {

class IMediaHandlerAudio;
class IMediaHandlerVideo;

class MediaHandlerBase : public QObject
{
    Q_OBJECT
public:
    // Which sides an engine has: a machine without sound or camera support lacks one.
    enum Sides { NoSides = 0, AudioSide = 1, VideoSide = 2, AudioAndVideo = AudioSide | VideoSide };

    // Sounds and requests are recorded on `server` when there is one.
    explicit MediaHandlerBase(Simulation::Server* server = nullptr, QObject* parent = nullptr);
    MediaHandlerBase(Sides sides, Simulation::Server* server, QObject* parent = nullptr);
    ~MediaHandlerBase() override;

    // The engine in use; null when none exists.
    static MediaHandlerBase* m_This;

    // Either may be null, for an engine without that side.
    IMediaHandlerAudio* audio() const { return m_Audio; }
    IMediaHandlerVideo* video() const { return m_Video; }
    IMediaHandlerAudio* GetMediaHandlerAudio() const { return m_Audio; }
    IMediaHandlerVideo* GetMediaHandlerVideo() const { return m_Video; }

private:
    IMediaHandlerAudio* m_Audio;
    IMediaHandlerVideo* m_Video;
    QPointer<MediaHandlerBase> m_Previous;
};

} // namespace MediaEngine
} // namespace Zelcor
