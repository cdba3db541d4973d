#include "Providers/provider_factory.h"

#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Utils/app_logging.h"
#include "Utils/communications_window_manager.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Providers {

Factory::Factory(Zelcor::Sessions::SessionManagerBase* session,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
    Utils::CommunicationsWindowManager* windowManager, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Contacts(contacts)
    , m_WindowManager(windowManager)
{
    m_ConfigXml = new ConfigXML(session, this);
    m_ProfilePictureHelper = new ProfilePictureHelper(session, this);
}

Zelcor::Sessions::SessionManagerBase* Factory::session() const
{
    return m_Session.data();
}

bool Factory::isWindowAlwaysOnTop() const
{
    return m_WindowManager && m_AlwaysOnTop;
}

void Factory::setWindowAlwaysOnTop(bool alwaysOnTop)
{
    m_AlwaysOnTop = alwaysOnTop;
}

void Factory::showOutlookFirstRunDialog()
{
    // The question belongs to the mail-program integration's settings, which come later.
    LOG_INFO << "Mail-program integration present; its first-run question is not asked in this build";
}

void Factory::showCallProtocolFirstRunDialog()
{
    LOG_INFO << "Calling-program helper present; its first-run question is not asked in this build";
}

void Factory::showProfilePhotosTriggered(bool show)
{
    m_ProfilePictureHelper->setShowProfilePictures(show);
}

} // namespace Providers
