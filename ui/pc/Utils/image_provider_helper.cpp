/*
 * Registers the image providers made by a session's factory with the shared QML engine, and takes
 * them out again by the same names. Both methods test the 2D renderer setting for "flipped", so
 * the two calls match only while that setting keeps its value.
 */
#include "Utils/image_provider_helper.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/shared_qml_engine.h"
#include "zelcor/setting/settings.h"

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
    // The engine takes ownership of the provider, so nothing here keeps or deletes it.
    engine->addImageProvider(QStringLiteral("avatars"), factory->createAvatarImageProvider());
    // Without a web-collaboration controller there is no preview provider.
    if (QQmlImageProviderBase* previews = factory->createPreviewImageProvider())
        engine->addImageProvider(QStringLiteral("previews"), previews);
    if (Zelcor::Setting::Settings::is2dRendererEnabled())
        engine->addImageProvider(QStringLiteral("flipped"), factory->createFlippedImageProvider());
}

void ImageProviderHelper::removeSessionImageProviders()
{
    QQmlEngine* engine = SharedQmlEngineHelper::getSharedQmlEngine();
    ASSERT_RETURN(engine);
    // "previews" may never have been added; removing a name the engine does not know does nothing.
    engine->removeImageProvider(QStringLiteral("previews"));
    engine->removeImageProvider(QStringLiteral("avatars"));
    if (Zelcor::Setting::Settings::is2dRendererEnabled())
        engine->removeImageProvider(QStringLiteral("flipped"));
}

} // namespace Utils
