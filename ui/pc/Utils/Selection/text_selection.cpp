/*
 * Holds one message's selected range and text, and builds the text used for copying. update() sets
 * all five values without emitting a signal; clear() emits selectionCleared() after resetting the
 * range and text.
 */
#include "Utils/Selection/text_selection.h"

#include "Utils/string_helper.h"

#include <QLocale>

namespace Utils {

TextSelection::TextSelection(QObject* parent)
    : QObject(parent)
{ }

void TextSelection::update(const QString& text, int start, int end, const QString& sender, const QDateTime& timestamp)
{
    m_Text = text;
    m_Start = start;
    m_End = end;
    m_Sender = sender;
    m_Timestamp = timestamp;
}

void TextSelection::clear()
{
    m_Start = -1;
    m_End = -1;
    m_Text.clear();
    emit selectionCleared();
}

QString TextSelection::formattedText(bool withHeader) const
{
    const bool hasTime = m_Timestamp.isValid();
    // The header shrinks to what is known: time and sender, either one alone, or none at all.
    if (!withHeader || (!hasTime && m_Sender.isEmpty()))
        return m_Text;
    if (!hasTime)
        return tr("%1: %2").arg(m_Sender, m_Text);
    const QString stamp = tr("[%1 %2]").arg(QLocale().toString(m_Timestamp.date(), QLocale::ShortFormat),
        StringHelper::localizedTimeFormat(m_Timestamp.time()));
    if (m_Sender.isEmpty())
        return tr("%1: %2").arg(stamp, m_Text);
    // All values go into a single arg() call, so a "%1" typed in a message is not taken for a
    // placeholder.
    return tr("%1 %2: %3").arg(stamp, m_Sender, m_Text);
}

} // namespace Utils
