/*
 * Collects the selected parts of several chat messages, keyed by row, and joins them for display
 * and copying. Entries arrive one by one through initSelection() and updateSelection(), or as a
 * whole map through setSelections(), and the helper becomes their QObject parent. Methods that
 * change the entries emit selectedTextChanged(), so a bound selectedText is read again through
 * getFullSelection().
 */
#include "Utils/Selection/text_selection_helper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSet>

namespace Utils {

TextSelectionHelper::TextSelectionHelper(QObject* parent)
    : QObject(parent)
{
    // Meta type registration holds for the whole process, so the first helper does it for all
    // later ones.
    static bool typesRegistered = false;
    if (!typesRegistered) {
        typesRegistered = true;
        qRegisterMetaType<Utils::TextSelection*>("TextSelection*");
        qRegisterMetaType<QMap<int, Utils::TextSelection*>>("QMap<int,Utils::TextSelection*>");
    }
}

TextSelection* TextSelectionHelper::initSelection(int index, int position)
{
    auto* selection = new TextSelection(this);
    selection->update(QString(), position, position, QString(), QDateTime());
    m_Selections.insert(index, selection);
    emit selectedTextChanged();
    return selection;
}

void TextSelectionHelper::updateSelection(
    int index, const QString& text, int startPos, int endPos, const QString& sender, const QDateTime& timestamp)
{
    TextSelection* selection = m_Selections.value(index);
    // An existing entry is updated in place, which keeps pointers returned earlier by
    // initSelection() or getSelection() valid.
    if (!selection) {
        selection = new TextSelection(this);
        m_Selections.insert(index, selection);
    }
    selection->update(text, startPos, endPos, sender, timestamp);
    emit selectedTextChanged();
}

void TextSelectionHelper::setSelections(const QMap<int, TextSelection*>& selections)
{
    m_Selections = selections;
    for (TextSelection* selection : qAsConst(m_Selections)) {
        if (selection)
            selection->setParent(this);
    }
    emit selectedTextChanged();
}

void TextSelectionHelper::deselectIndex(int index)
{
    TextSelection* selection = m_Selections.value(index);
    if (!selection)
        return;
    selection->clear();
    emit selectedTextChanged();
}

void TextSelectionHelper::clearSelection()
{
    // A map handed in by setSelections may hold one selection under two rows.
    const QSet<TextSelection*> selections(m_Selections.cbegin(), m_Selections.cend());
    // The map is emptied before the objects are cleared and deleted, so a slot reacting to
    // selectionCleared() cannot get a dying selection from getSelection(). The set keeps a
    // selection held under two rows from being deleted twice.
    m_Selections.clear();
    for (TextSelection* selection : selections) {
        if (!selection)
            continue;
        selection->clear();
        delete selection;
    }
    emit selectedTextChanged();
}

void TextSelectionHelper::selectAll()
{
    // The helper does not know the messages' texts, so it just passes the request on to whoever is
    // connected.
    emit selectAllClicked();
}

TextSelection* TextSelectionHelper::getSelection(int index) const
{
    return m_Selections.value(index);
}

QString TextSelectionHelper::getFullSelection() const
{
    const bool withHeaders = m_Selections.size() > 1;
    QString text;
    // QMap iterates by ascending key, so the text follows row order even when the user dragged
    // upwards.
    for (const TextSelection* selection : m_Selections) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        if (selection)
            text += selection->formattedText(withHeaders);
    }
    // U+2028 is Unicode's line separator and becomes a normal newline; U+FFFC, which stands for an
    // embedded object such as an inline image, has no text form and is dropped.
    text.replace(QChar(0x2028), QLatin1Char('\n'));
    text.remove(QChar(0xFFFC));
    return text;
}

void TextSelectionHelper::copy()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(getFullSelection(), QClipboard::Clipboard);
}

} // namespace Utils
