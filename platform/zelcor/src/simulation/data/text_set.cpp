/*
 * Interns texts by linear probing: the hash picks a start slot. Later slots are tried until the
 * text or an empty one turns up. Empty slots end a search, so intern() grows the table first and
 * keeps half of them free.
 */
#include "simulation/data/text_set.h"

#include <QHash>

#include <utility>

namespace Zelcor {
namespace Simulation {

QString TextSet::intern(const QString& text)
{
    if (text.isEmpty())
        return text;
    if ((m_Count + 1) * 2 > m_Slots.size())
        grow();
    QString& slot = m_Slots[slotOf(text)];
    if (slot.isEmpty()) {
        slot = text;
        ++m_Count;
    }
    return slot;
}

bool TextSet::contains(const QString& text) const
{
    return !text.isEmpty() && !m_Slots.isEmpty() && !m_Slots.at(slotOf(text)).isEmpty();
}

int TextSet::slotOf(const QString& text) const
{
    const int mask = m_Slots.size() - 1;
    int at = int(qHash(text)) & mask;
    while (!m_Slots.at(at).isEmpty() && m_Slots.at(at) != text)
        at = (at + 1) & mask;
    return at;
}

void TextSet::grow()
{
    // Slot positions depend on the table size, so each text is placed again.
    const QVector<QString> old = std::exchange(m_Slots, QVector<QString>(qMax(64, m_Slots.size() * 2)));
    for (const QString& text : old) {
        if (!text.isEmpty())
            m_Slots[slotOf(text)] = text;
    }
}

} // namespace Simulation
} // namespace Zelcor
