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

class ConfigXML;
class ProfilePictureHelper;

class Factory : public QObject
{
    Q_OBJECT
public:
    // Builds the session's configuration flags and profile-picture helper with it.
    Factory(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Utils::CommunicationsWindowManager* windowManager, QObject* parent);

    Zelcor::Sessions::SessionManagerBase* session() const;
    ConfigXML* configXml() const { return m_ConfigXml; }
    ProfilePictureHelper* profilePictureHelper() const { return m_ProfilePictureHelper; }

    // False when the window manager is gone.
    bool isWindowAlwaysOnTop() const;
    void setWindowAlwaysOnTop(bool alwaysOnTop);

    // The first-run questions a session may ask when it opens.
    void showOutlookFirstRunDialog();
    void showCallProtocolFirstRunDialog();

    // The session's image providers (provider_factory_images.cpp); the engine they are added to
    // owns them. The preview provider is null without a web-collaboration controller.
    QQmlImageProviderBase* createAvatarImageProvider();
    QQmlImageProviderBase* createPreviewImageProvider();
    QQmlImageProviderBase* createFlippedImageProvider();

public slots:
    void showProfilePhotosTriggered(bool show);

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Utils::CommunicationsWindowManager> m_WindowManager;
    ConfigXML* m_ConfigXml = nullptr;
    ProfilePictureHelper* m_ProfilePictureHelper = nullptr;
    bool m_AlwaysOnTop = false;
};

} // namespace Providers
