/*
 * Builds lists of ActionData from what is known of a party, adding communications only where the
 * address they need is present. The order of appending matters: a provider keeps it for its rows
 * unless it was told to use its accepted order. The configuration is not consulted here; Provider
 * filters the lists later.
 */
#include "actions/party_actions.h"

#include "zelcor/contacts/icontact.h"

namespace Zelcor {
namespace Actions {
namespace PartyActions {

namespace {
// A contact the server keeps for the user (not a temporary one, not the user's own).
bool isStored(const Contacts::IContact& contact)
{
    return contact.manager() && !contact.isTemporary() && !contact.isOwnContact();
}

// The kind of detail the contact is called on by default: its first number, else its SIP address.
int defaultNumberKind(const Contacts::IContact& contact, const QList<QPair<int, QString>>& numbers)
{
    if (!numbers.isEmpty())
        return numbers.first().first;
    // This covers a contact with an extension but no listed number. Uri is the last resort and is
    // returned without checking that it is set.
    if (!contact.getProperty(Contacts::Properties::Extension).toString().isEmpty())
        return Contacts::Properties::Extension;
    return Contacts::Properties::Uri;
}
} // namespace

QList<ActionData> callActions(int numberKind, const QList<ActionData>& numberChoices)
{
    QList<ActionData> actions;
    for (Action::Id id : { Action::Call, Action::VideoCall, Action::QviCall }) {
        // The call itself gets a kind but no number, so triggering it makes Provider::startCall
        // use the party's own address. The choices below carry the numbers.
        ActionData call(id, numberKind);
        QList<ActionData> choices;
        // Choices take the id of the action around them, whatever id they came with, because
        // Action::trigger refuses data of another id. The Call choices built in ofContact thus
        // become VideoCall choices under VideoCall.
        for (const ActionData& choice : numberChoices)
            choices.append(ActionData(id, choice.getContactPropertyType(), choice.getProperty()));
        call.setSubActions(choices);
        actions.append(call);
    }
    return actions;
}

QList<ActionData> ofContact(const Contacts::IContact& contact)
{
    using Contacts::Properties::Key;
    if (contact.isOwnContact())
        return { ActionData(Action::ViewProfile), ActionData(Action::EditProfile) };
    QList<ActionData> actions;
    // A contact known by its address only gets no chat even if it has a jid. The same condition
    // governs sharing, sending files and the presence actions below.
    const bool chat = !contact.jid().isEmpty() && !contact.isAddressOnly();
    if (chat)
        actions.append(ActionData(Action::Chat));
    if (!contact.callAddress().isEmpty()) {
        const QList<QPair<int, QString>> numbers = contact.phoneNumbers();
        QList<ActionData> choices;
        for (const auto& number : numbers)
            choices.append(ActionData(Action::Call, number.first, number.second));
        actions.append(callActions(defaultNumberKind(contact, numbers), choices));
    }
    if (chat) {
        actions.append(ActionData(Action::Webcollab));
        actions.append(ActionData(Action::SendFile));
    }
    if (!contact.email().isEmpty())
        actions.append(ActionData(Action::Email, Key::Email, contact.email()));
    const QString web = contact.getProperty(Key::Web).toString();
    if (!web.isEmpty())
        actions.append(ActionData(Action::OpenWebAddress, Key::Web, web));
    // Such a contact can be added if it can be called, but it gets none of the detail, profile,
    // favourite or removal actions that follow.
    if (contact.isAddressOnly()) {
        if (!contact.callAddress().isEmpty())
            actions.append(ActionData(Action::AddContact));
        return actions;
    }
    actions.append(ActionData(Action::CopyDetail));
    actions.append(ActionData(Action::ViewProfile));
    // A temporary contact or one without a manager can be viewed and added. Editing, favourites,
    // presence and removal need a stored one.
    if (!isStored(contact)) {
        actions.append(ActionData(Action::AddContact));
        return actions;
    }
    // A read-only contact loses editing here and removal below, but keeps its favourite and
    // presence actions.
    if (!contact.isReadOnly())
        actions.append(ActionData(Action::EditProfile));
    // The current state picks one of the two, so the list does not hold both.
    actions.append(ActionData(contact.isFavourite() ? Action::RemoveFavourite : Action::AddFavourite));
    if (chat)
        actions.append(ActionData(contact.isPresenceSubscribed() ? Action::Unsubscribe : Action::Subscribe));
    if (!contact.isReadOnly())
        actions.append(ActionData(Action::RemoveContact));
    return actions;
}

QList<ActionData> ofAddress(const QString& address, const QString& jid)
{
    QList<ActionData> actions;
    if (!jid.isEmpty())
        actions.append(ActionData(Action::Chat));
    // No choices are passed, so the three actions call the party's own address; WorkPhone is just
    // the kind they are labelled with.
    if (!address.isEmpty())
        actions.append(callActions(Contacts::Properties::WorkPhone));
    if (!jid.isEmpty()) {
        actions.append(ActionData(Action::Webcollab));
        actions.append(ActionData(Action::SendFile));
    }
    // With both arguments empty the list stays empty. With a jid alone it holds Chat, Webcollab,
    // SendFile and AddContact.
    if (!address.isEmpty() || !jid.isEmpty())
        actions.append(ActionData(Action::AddContact));
    return actions;
}

} // namespace PartyActions
} // namespace Actions
} // namespace Zelcor
