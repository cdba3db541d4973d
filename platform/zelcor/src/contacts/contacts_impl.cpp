/*
 * Passes the parent on to the Contacts base and stores the configuration and session pointers for
 * later use.
 */
#include "zelcor/contacts/contacts_impl.h"

#include "zelcor/sessions/session_manager_base.h"

namespace Zelcor {
namespace Contacts {

ContactsImpl::ContactsImpl(const Configuration::Config* config, Sessions::SessionManagerBase* session, QObject* parent)
    : Contacts(parent)
    , m_Config(config)
    , m_Session(session)
{ }

} // namespace Contacts
} // namespace Zelcor
