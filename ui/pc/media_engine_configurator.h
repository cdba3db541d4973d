#pragma once
// Keeps the session's media engine in line with the user's media preferences: the recording
// folder, the saved camera and its quality, and the saved camera again when it is plugged in.

#include "zelcor/media_engine/imedia_handler_video.h"

#include <QObject>
#include <QPointer>

namespace Preferences {
class Watcher;
}
namespace Zelcor {
namespace MediaEngine {
class IMediaHandlerAudio;
}
} // namespace Zelcor

class MediaEngineConfigurator : public QObject
{
    Q_OBJECT
public:
    // None of the arguments is owned; the application deletes the configurator before the
    // session's handlers go away.
    MediaEngineConfigurator(Preferences::Watcher& watcher, Zelcor::MediaEngine::IMediaHandlerAudio& audioHandler,
        Zelcor::MediaEngine::IMediaHandlerVideo& videoHandler, QObject* parent);

public slots:
    void configChanged();
    void cameraAdded(Zelcor::MediaEngine::IMediaHandlerVideo::Camera camera);
    void cameraRemoved(Zelcor::MediaEngine::IMediaHandlerVideo::Camera camera);

private:
    QPointer<Preferences::Watcher> m_Watcher;
    QPointer<Zelcor::MediaEngine::IMediaHandlerAudio> m_AudioHandler;
    QPointer<Zelcor::MediaEngine::IMediaHandlerVideo> m_VideoHandler;
};
