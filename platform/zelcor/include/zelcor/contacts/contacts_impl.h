#pragma once
// A contacts store of its own, beside the session's: search results are turned into contacts
// here, with the same look-ups and models, and never sent to the server.

#include "zelcor/contacts/contacts.h"

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Contacts {

class ContactsImpl : public Contacts
{
    Q_OBJECT
public:
    ContactsImpl(const Configuration::Config* config, Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    const Configuration::Config* config() const { return m_Config; }
    Sessions::SessionManagerBase* session() const { return m_Session.data(); }

private:
    const Configuration::Config* m_Config;
    QPointer<Sessions::SessionManagerBase> m_Session;
};

} // namespace Contacts
} // namespace Zelcor
