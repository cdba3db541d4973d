#pragma once
// The session's provider factory: actions, avatars, confirmations and first-run questions.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QPointer>

class QQmlImageProviderBase;

namespace Utils {
class CommunicationsWindowManager;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Providers {

class Factory : public QObject
{
    Q_OBJECT
public:
    Factory(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Utils::CommunicationsWindowManager* windowManager, QObject* parent);

    // False when the window manager is gone.
    bool isWindowAlwaysOnTop() const;
    void setWindowAlwaysOnTop(bool alwaysOnTop);

    // The session's image providers (provider_factory_images.cpp); the engine they are added to
    // owns them. The preview provider is null without a web-collaboration controller.
    QQmlImageProviderBase* createAvatarImageProvider();
    QQmlImageProviderBase* createPreviewImageProvider();
    QQmlImageProviderBase* createFlippedImageProvider();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Utils::CommunicationsWindowManager> m_WindowManager;
    bool m_AlwaysOnTop = false;
};

} // namespace Providers
