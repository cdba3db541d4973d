/*
 * Tells from an address's domain prefix whether it is a room or a group chat; getRoomType simply
 * tries getRoomJidPart for both types.
 */
#include "zelcor/services/xmpp/xmpp_jid_validator.h"

#include "zelcor/utils/bare_jid.h"

namespace Zelcor {
namespace Services {
namespace Xmpp {

QString XmppJidValidator::getRoomJidPart(const QString& address, int roomType)
{
    const QString bare = Utils::bareJid(address);
    const int at = bare.indexOf(QLatin1Char('@'));
    // Needs exactly one @ with something before it: @b and a@b@c both give an empty string.
    if (at <= 0 || at != bare.lastIndexOf(QLatin1Char('@')))
        return QString();
    const QString domain = bare.mid(at + 1);
    const QLatin1String prefix = roomType == Room ? QLatin1String("conference.")
        : roomType == GroupChat                   ? QLatin1String("groupchat.")
                                                  : QLatin1String();
    // An unknown type has an empty prefix, which startsWith would accept, so it is refused first.
    // A domain that is the prefix alone, as in a@conference., is refused too.
    if (prefix.size() == 0 || !domain.startsWith(prefix) || domain.size() == prefix.size())
        return QString();
    return bare;
}

int XmppJidValidator::getRoomType(const QString& address)
{
    for (int type : { GroupChat, Room }) {
        if (!getRoomJidPart(address, type).isEmpty())
            return type;
    }
    return 0;
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
