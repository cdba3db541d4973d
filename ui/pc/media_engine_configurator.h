#pragma once
// Applies the media preferences (recording folder, camera) to the session's media engine.

#include <QObject>
#include <QPointer>

namespace Preferences {
class Watcher;
}

class MediaEngineConfigurator : public QObject
{
    Q_OBJECT
public:
    MediaEngineConfigurator(Preferences::Watcher* watcher, QObject* parent);

private:
    QPointer<Preferences::Watcher> m_Watcher;
};
