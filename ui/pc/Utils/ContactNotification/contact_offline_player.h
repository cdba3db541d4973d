#pragma once
// Plays the contact-offline sound when a contact of the list goes offline.

#include "Utils/ContactNotification/contact_player.h"

namespace Utils {
namespace ContactNotification {

class ContactOfflinePlayer : public ContactPlayer
{
    Q_OBJECT
public:
    ContactOfflinePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent);

protected:
    bool shouldNotify(bool online) override { return !online; }
};

} // namespace ContactNotification
} // namespace Utils
