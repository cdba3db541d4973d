#include "Providers/provider_factory.h"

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
{ }

bool Factory::isWindowAlwaysOnTop() const
{
    return m_WindowManager && m_AlwaysOnTop;
}

void Factory::setWindowAlwaysOnTop(bool alwaysOnTop)
{
    m_AlwaysOnTop = alwaysOnTop;
}

} // namespace Providers
