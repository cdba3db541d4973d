/*
 * Makes a contact that carries only an address and calls it through the actions framework. The
 * contact becomes the source of a call actions provider, and triggering that provider starts the
 * call. A missing store, contact, factory or provider ends the step quietly.
 */
#include "Utils/address_contact.h"

#include "Providers/provider_factory.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/properties.h"

namespace Utils {

namespace {
// The store picks the id of a contact made for an address only.
constexpr int NewContactId = -1;
} // namespace

Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> createAddressContact(
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts, const QString& address)
{
    if (!contacts)
        return {};
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> contact = contacts->createContact(NewContactId);
    // The store may decline too, so callers must check the result even when they passed a store.
    if (!contact)
        return contact;
    contact->setAddressOnly(true);
    setContactAddress(contact.data(), address);
    return contact;
}

void setContactAddress(Zelcor::Contacts::IContact* contact, const QString& address)
{
    // The address goes into the work phone field, whatever kind of number it is.
    if (contact)
        contact->setFieldValue(Zelcor::Contacts::Properties::WorkPhone, address);
}

Zelcor::Actions::Provider* createCallActionsProvider(
    Providers::Factory* factory, QObject* parent, Zelcor::Contacts::IContact* contact)
{
    using Zelcor::Actions::Action;
    if (!factory)
        return nullptr;
    Zelcor::Actions::Provider* provider = factory->createActionsProvider(parent, true);
    provider->setAcceptedActions({ Action::Call, Action::VideoCall, Action::QviCall }, true);
    provider->setActionSource(contact);
    return provider;
}

void triggerVideoOrAudioCall(Zelcor::Actions::Provider* provider)
{
    using Zelcor::Actions::Action;
    if (!provider)
        return;
    const Action* video = provider->getActionById(Action::VideoCall);
    // A missing or disabled video action falls back to audio, which is triggered without asking
    // whether it is enabled.
    provider->triggerAction(video && video->isEnabled() ? Action::VideoCall : Action::Call);
}

} // namespace Utils
