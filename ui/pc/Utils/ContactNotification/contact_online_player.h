#pragma once
// Plays the contact-online sound when a contact of the list comes online.

#include "Utils/ContactNotification/contact_player.h"

namespace Utils {
namespace ContactNotification {

class ContactOnlinePlayer : public ContactPlayer
{
    Q_OBJECT
public:
    ContactOnlinePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent);

protected:
    bool shouldNotify(bool online) override { return online; }
};

} // namespace ContactNotification
} // namespace Utils
