#include "simulation/xmpp/roster_items.h"

#include "zelcor/utils/bare_jid.h"

#include "simulation/xmpp/encodable_stanza.h"

#include <QXmlStreamWriter>

namespace Zelcor {
namespace Simulation {

RosterItems::RosterItems(const QList<DirectoryUser>& users)
{
    m_Ends.reserve(users.size());
    QXmlStreamWriter writer(&m_Text);
    for (const DirectoryUser& user : users) {
        if (!user.jid.isEmpty()) {
            writer.writeEmptyElement(QStringLiteral("item"));
            writer.writeAttribute(QStringLiteral("jid"), encodableXmlText(Zelcor::Utils::bareJid(user.jid)));
            if (!user.displayName.isEmpty())
                writer.writeAttribute(QStringLiteral("name"), encodableXmlText(user.displayName));
            writer.writeAttribute(QStringLiteral("subscription"), QStringLiteral("both"));
            // No text, but the writer closes the element now, so that its end is known.
            writer.writeCharacters(QString());
        }
        m_Ends.append(m_Text.size());
    }
}

QByteArray RosterItems::without(int position) const
{
    if (position < 0 || position >= m_Ends.size())
        return m_Text;
    const int start = position == 0 ? 0 : m_Ends.at(position - 1);
    QByteArray items;
    items.reserve(m_Text.size() - (m_Ends.at(position) - start));
    items.append(m_Text.constData(), start);
    items.append(m_Text.constData() + m_Ends.at(position), m_Text.size() - m_Ends.at(position));
    return items;
}

} // namespace Simulation
} // namespace Zelcor
