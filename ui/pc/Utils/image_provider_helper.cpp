#include "Utils/image_provider_helper.h"

#include "Utils/app_logging.h"
#include "Utils/shared_qml_engine.h"

#include <QQmlEngine>

namespace Utils {

ImageProviderHelper::ImageProviderHelper(QObject* parent)
    : QObject(parent)
{ }

void ImageProviderHelper::addSessionImageProviders(Providers::Factory* factory)
{
    QQmlEngine* engine = SharedQmlEngineHelper::getSharedQmlEngine();
    ASSERT_RETURN(engine);
    ASSERT_RETURN(factory);
    // The factory creates the avatar, preview and flipped providers together with the session's
    // picture sources; until it offers them there is nothing to add.
}

void ImageProviderHelper::removeSessionImageProviders()
{
    QQmlEngine* engine = SharedQmlEngineHelper::getSharedQmlEngine();
    if (!engine)
        return;
    for (const char* id : { "avatars", "previews", "flipped" })
        engine->removeImageProvider(QString::fromLatin1(id));
}

} // namespace Utils
