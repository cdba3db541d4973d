#pragma once
// Contacts made for a bare address (a typed number, the test-call or voicemail number): actions
// of a provider whose source is such a contact act on that address.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/shared_pointer.h"

namespace Providers {
class Factory;
}
namespace Zelcor {
namespace Actions {
class Provider;
}
} // namespace Zelcor

namespace Utils {

// A new address-only contact of the store carrying `address`; null without a store. Its maker
// deletes it.
Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> createAddressContact(
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts, const QString& address);

// Sets the dialable address of such a contact.
void setContactAddress(Zelcor::Contacts::IContact* contact, const QString& address);

// A provider, made by the factory so its actions run as all others do, of the call actions on
// `contact` (audio, video, from the phone); null without a factory.
Zelcor::Actions::Provider* createCallActionsProvider(
    Providers::Factory* factory, QObject* parent, Zelcor::Contacts::IContact* contact);

// Calls the provider's source: a video call when that may run now, else an audio call.
void triggerVideoOrAudioCall(Zelcor::Actions::Provider* provider);

} // namespace Utils
