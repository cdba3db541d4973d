#include "media_engine_configurator.h"

#include "Utils/preferences_watcher.h"

MediaEngineConfigurator::MediaEngineConfigurator(Preferences::Watcher* watcher, QObject* parent)
    : QObject(parent)
    , m_Watcher(watcher)
{ }
