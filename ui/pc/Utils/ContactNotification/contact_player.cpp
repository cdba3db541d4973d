/*
 * Joins the contact watching of NotificationBase to a sound player that is tied to a setting; a
 * null session yields null contacts, so the base connects nothing.
 */
#include "Utils/ContactNotification/contact_player.h"

#include "Utils/Sounds/settings_bool_player.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace ContactNotification {

namespace {
Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contactsOf(Zelcor::Sessions::SessionManagerBase* session)
{
    return session ? session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
}
} // namespace

ContactPlayer::ContactPlayer(const Zelcor::Setting::SettingKey& key, const QString& file, int role,
    Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : NotificationBase(contactsOf(session), role, parent)
    , m_Player(new Sounds::SettingsBoolPlayer(session, key, file, this))
{
    // Runs while the subclass is not yet built and shouldNotify() is still pure virtual; a
    // record-only scan never calls it.
    recordCurrentRows();
}

void ContactPlayer::notify(Zelcor::Contacts::ContactPtr /*contact*/)
{
    m_Player->play();
}

} // namespace ContactNotification
} // namespace Utils
