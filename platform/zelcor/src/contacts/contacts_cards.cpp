// Details of temporary contacts from the chat server's vCards (XEP-0054).

#include "zelcor/contacts/contacts.h"

#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"
#include "zelcor/utils/bare_jid.h"

#include <QXmppVCardIq.h>

namespace Zelcor {
namespace Contacts {

// Asks for the card of the contact's bare address and remembers who is waiting; `takeCard()`
// finishes the work when the answer comes.
void Contacts::fillFromCard(IContact* contact)
{
    Services::Xmpp::XmppContactDataService* cards = m_Presence ? m_Presence->chatCards() : nullptr;
    const QString jid = Utils::bareJid(contact->jid());
    if (!cards || jid.isEmpty())
        return;
    // This runs for each contact to be filled; without the unique connection one card would call
    // `takeCard()` several times.
    connect(cards, &Services::Xmpp::XmppContactDataService::vCardReceivedForJid, this, &Contacts::takeCard,
        Qt::UniqueConnection);
    // Entered before the request, so that even an immediate answer finds its contact.
    m_AwaitingCards.insert(jid, contact);
    cards->requestVCard(jid, false);
}

void Contacts::takeCard(const QXmppVCardIq& card, const QString& bareJid)
{
    // Taking the entry out means each request is served once. The result is null for a card nobody
    // awaits and for a contact deleted meanwhile.
    const QPointer<IContact> contact = m_AwaitingCards.take(bareJid);
    if (!contact)
        return;
    // What the contact knows already stays; the card fills what it lacks.
    QMap<int, QVariant> details;
    const auto fill = [&contact, &details](Properties::Key key, const QString& value) {
        // The check looks at the contact, not at `details`, so of two mobile numbers on a card the
        // later one wins.
        if (!value.isEmpty() && contact->getProperty(key).toString().isEmpty())
            details.insert(key, value);
    };
    fill(Properties::DisplayName, card.fullName());
    fill(Properties::FirstName, card.firstName());
    fill(Properties::LastName, card.lastName());
    fill(Properties::Email, card.email());
    fill(Properties::Title, card.organization().title());
    fill(Properties::Department, card.organization().unit());
    for (const QXmppVCardPhone& phone : card.phones()) {
        // The types are bit flags tested in order: a number marked both cell and home counts as
        // mobile, and one with neither as work.
        if (phone.type() & QXmppVCardPhone::Cell)
            fill(Properties::MobilePhone, phone.number());
        else if (phone.type() & QXmppVCardPhone::Home)
            fill(Properties::HomePhone, phone.number());
        else
            fill(Properties::WorkPhone, phone.number());
    }
    if (details.isEmpty())
        return;
    for (auto it = details.cbegin(); it != details.cend(); ++it)
        contact->setProperty(Properties::Key(it.key()), it.value());
    contact->notifyModified();
    contactChanged(contact.data());
}

} // namespace Contacts
} // namespace Zelcor
