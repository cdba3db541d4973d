// A vCard as the server answers for a directory user, parsed as the client does: its names,
// addresses, picture and the meeting room of its extension.

#include "fuzz_support.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"

#include <QDomDocument>
#include <QXmppVCardIq.h>

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument document;
    const QByteArray bytes = Fuzz::bytes(data, size);
    if (!document.setContent(bytes, true))
        return 0;
    QXmppVCardIq card;
    card.parse(document.documentElement());
    card.fullName();
    card.nickName();
    card.emails();
    card.phones();
    card.addresses();
    card.photo();
    card.organization().title();
    Zelcor::Services::Xmpp::XmppContactDataService::confChatOf(card);
    return 0;
}
