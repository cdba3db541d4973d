/*
 * Writes roster items as UTF-8 XML into one buffer and notes where each directory position ends in
 * it. The constructor fills both members and replacing() only reads them, so one object can serve
 * many answers: each copies the untouched stretches and splices its own bytes in at the positions
 * that differ. item() writes a single item for the stored text and for replacements alike.
 */
#include "simulation/xmpp/roster_items.h"

#include "zelcor/utils/bare_jid.h"

#include "simulation/xmpp/encodable_stanza.h"

#include <QXmlStreamWriter>

namespace Zelcor {
namespace Simulation {

namespace {
QString subscriptionName(Subscriptions::State state)
{
    switch (state) {
    case Subscriptions::Both:
        return QStringLiteral("both");
    case Subscriptions::To:
        return QStringLiteral("to");
    case Subscriptions::From:
        return QStringLiteral("from");
    case Subscriptions::None:
        break;
    }
    return QStringLiteral("none");
}
} // namespace

RosterItems::RosterItems(const QList<DirectoryUser>& users, const Subscriptions& unchanged)
{
    m_Ends.reserve(users.size());
    for (const DirectoryUser& user : users) {
        if (!user.jid.isEmpty()) {
            const QString jid = Zelcor::Utils::bareJid(user.jid);
            m_Text += item(jid, user.displayName, unchanged.unchangedState(jid));
        }
        // Noted even for a user without an address, whose item is then empty, so that indexes in
        // m_Ends stay directory positions.
        m_Ends.append(m_Text.size());
    }
}

QByteArray RosterItems::item(const QString& jid, const QString& name, Subscriptions::State state, bool asking)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.writeEmptyElement(QStringLiteral("item"));
    writer.writeAttribute(QStringLiteral("jid"), encodableXmlText(jid));
    if (!name.isEmpty())
        writer.writeAttribute(QStringLiteral("name"), encodableXmlText(name));
    writer.writeAttribute(QStringLiteral("subscription"), subscriptionName(state));
    if (asking)
        writer.writeAttribute(QStringLiteral("ask"), QStringLiteral("subscribe"));
    // No text, but the writer closes the element now, so that its end is known.
    writer.writeCharacters(QString());
    return text;
}

QByteArray RosterItems::replacing(const QMap<int, QByteArray>& items) const
{
    QByteArray text;
    text.reserve(m_Text.size());
    int copied = 0;
    for (auto replaced = items.cbegin(); replaced != items.cend(); ++replaced) {
        const int position = replaced.key();
        if (position < 0 || position >= m_Ends.size())
            continue;
        // With ends 40, 40 and 90, replacing position 2 copies bytes 0 to 40, adds the new bytes
        // and goes on from 90. QMap iterates by ascending key, so start never falls behind copied.
        const int start = position == 0 ? 0 : m_Ends.at(position - 1);
        text.append(m_Text.constData() + copied, start - copied);
        text.append(replaced.value());
        copied = m_Ends.at(position);
    }
    text.append(m_Text.constData() + copied, m_Text.size() - copied);
    return text;
}

} // namespace Simulation
} // namespace Zelcor
