/*
 * Underlines misspelt words in a text document and capitalises words as they are completed. Cursor
 * moves set an ignore interval around the word being edited and rehighlight, and highlightBlock()
 * skips that word and asks the checker about the others through a per-spelling cache. Separately,
 * each content change runs autoCapitalize(), which compares the word count and the text's ending
 * with those of the previous change. Attaching another document resets the interval, the count and
 * the cache, which all describe the old text.
 */
#include "Utils/SpellChecker/spell_checker_highlighter.h"

#include "Utils/SpellChecker/spell_checker.h"
#include "Utils/SpellChecker/spelling_rules.h"
#include "Utils/app_logging.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QColor>
#include <QQuickTextDocument>
#include <QTextDocument>

namespace Utils {

SpellCheckerHighlighter::SpellCheckerHighlighter(QObject* parent)
    : SpellCheckerHighlighter(SpellChecker::instance(), parent)
{ }

SpellCheckerHighlighter::SpellCheckerHighlighter(SpellChecker& checker, QObject* parent)
    : QSyntaxHighlighter(parent)
    , m_Checker(checker)
    , m_SpellCheckerEnabled(new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::SpellCheckEnabled, false, this))
    , m_AutoCapitalizationEnabled(
          new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::AutoCapitalizationEnabled, false, this))
{
    CHECKED_CONNECT(m_SpellCheckerEnabled, &Zelcor::Utils::SettingsValueBool::valueChanged, this,
        &SpellCheckerHighlighter::onSpellCheckerEnabledChanged);
    // Forgetting the count makes the next change set a new baseline, so words typed while the
    // setting was off are not taken as new.
    CHECKED_CONNECT(m_AutoCapitalizationEnabled, &Zelcor::Utils::SettingsValueBool::valueChanged, this,
        [this]() { m_WordsCount = invalidWordCount; });
}

SpellCheckerHighlighter::~SpellCheckerHighlighter()
{
    if (QTextDocument* current = document())
        current->disconnect(this);
}

bool SpellCheckerHighlighter::isSpellCheckerEnabled() const
{
    return m_SpellCheckerEnabled->value();
}

void SpellCheckerHighlighter::onSpellCheckerEnabledChanged(bool /*b*/)
{
    rehighlight();
}

void SpellCheckerHighlighter::setDocument(QQuickTextDocument* doc)
{
    attachDocument(doc ? doc->textDocument() : nullptr);
}

void SpellCheckerHighlighter::attachDocument(QTextDocument* document)
{
    // Attaching the same document again would connect the slots twice.
    if (document == this->document())
        return;
    m_IgnoreStart = -1;
    m_IgnoreEnd = -1;
    m_WordsCount = invalidWordCount;
    m_WordCache.clear();
    // Disconnected before the base class takes its formats off the old document, so those changes
    // do not reach the slots here.
    if (QTextDocument* old = this->document())
        old->disconnect(this);
    // The qualified name is needed because this class's own setDocument() hides the base one.
    QSyntaxHighlighter::setDocument(document);
    if (!document)
        return;
    CHECKED_CONNECT(
        document, &QTextDocument::cursorPositionChanged, this, &SpellCheckerHighlighter::setIgnoreHighlightInterval);
    CHECKED_CONNECT(document, &QTextDocument::contentsChanged, this, &SpellCheckerHighlighter::autoCapitalize);
}

QChar SpellCheckerHighlighter::characterAt(int position) const
{
    return document() ? document()->characterAt(position) : QChar();
}

bool SpellCheckerHighlighter::isToBeUnderlined(const QString& word) const
{
    // The exception rules come first, so a word they cover is never underlined, whatever the
    // dictionary says.
    if (SpellingRules::isExceptionWord(word) || SpellingRules::endsWithIgnoredToken(word))
        return false;
    return !m_Checker.spell(word);
}

void SpellCheckerHighlighter::highlightBlock(const QString& text)
{
    if (!isSpellCheckerEnabled()) {
        // An empty format removes underlines left from when checking was on.
        setFormat(0, text.size(), QTextCharFormat());
        return;
    }
    // Qt Quick text draws only the plain underline (it leaves the wavy spell-check one out), so
    // the mark is a plain underline in the misspelling colour.
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    underline.setUnderlineColor(QColor(Qt::red));
    // The ignore interval holds document positions; the block's offsets start at its position.
    const int blockStart = currentBlock().position();
    QRegularExpressionMatchIterator words = SpellingRules::wordPattern().globalMatch(text);
    while (words.hasNext()) {
        const QRegularExpressionMatch match = words.next();
        const QString word = match.captured(1);
        // With a block at position 10, a word at offset 4 is compared as 14. An unset interval of
        // -1 matches nothing. Skipping before the cache lookup also keeps half-typed words out of
        // the cache.
        if (blockStart + match.capturedStart(1) == m_IgnoreStart)
            continue;
        auto cached = m_WordCache.constFind(word);
        if (cached == m_WordCache.cend())
            cached = m_WordCache.insert(word, isToBeUnderlined(word));
        if (cached.value())
            setFormat(match.capturedStart(1), match.capturedLength(1), underline);
    }
}

// Walks outwards from the cursor to both ends of the word. In "say helo" with the cursor at 8,
// start stops on the space at 3, so the interval is 4 to 8. A cursor touching either edge of a
// word counts as in it; with no word there, both ends equal the cursor position.
void SpellCheckerHighlighter::setIgnoreHighlightInterval(const QTextCursor& cursor)
{
    const int position = cursor.position();
    int start = position - 1;
    while (start >= 0 && SpellingRules::isWordCharacter(characterAt(start)))
        --start;
    m_IgnoreStart = start + 1;
    int end = position;
    const int count = document() ? document()->characterCount() : 0;
    while (end < count && SpellingRules::isWordCharacter(characterAt(end)))
        ++end;
    m_IgnoreEnd = end;
    rehighlight();
}

void SpellCheckerHighlighter::clearIgnoreHighlightInterval(int cursorPosition)
{
    // Both ends are inclusive, so a cursor right behind the last letter still keeps the word
    // unchecked.
    if (m_IgnoreStart == -1 || (m_IgnoreStart <= cursorPosition && cursorPosition <= m_IgnoreEnd))
        return;
    m_IgnoreStart = -1;
    m_IgnoreEnd = -1;
    rehighlight();
}

QStringList SpellCheckerHighlighter::checkAndSuggest(const QString& word) const
{
    if (!isSpellCheckerEnabled() || m_Checker.spell(word))
        return QStringList();
    return m_Checker.suggest(word);
}

// Unlike the ignore interval, this starts on the character at the position itself. In "say helo",
// position 5 gives "helo" with begin 4 and end 8, while position 3 is the space and gives begin 4
// and end 3, hence an empty map.
QVariantMap SpellCheckerHighlighter::closestWord(int cursorPosition) const
{
    if (!document())
        return QVariantMap();
    int begin = cursorPosition;
    while (begin >= 0 && SpellingRules::isWordCharacter(characterAt(begin)))
        --begin;
    ++begin;
    int end = cursorPosition;
    const int count = document()->characterCount();
    while (end < count && SpellingRules::isWordCharacter(characterAt(end)))
        ++end;
    if (end <= begin)
        return QVariantMap();
    QTextCursor cursor(document());
    cursor.setPosition(begin);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return { { wordName(), cursor.selectedText() }, { beginName(), begin }, { endName(), end } };
}

void SpellCheckerHighlighter::clearWordsCount()
{
    m_WordsCount = invalidWordCount;
    m_WordCache.clear();
}

void SpellCheckerHighlighter::autoCapitalize()
{
    if (!m_AutoCapitalizationEnabled->value())
        return;
    QTextDocument* textDocument = document();
    ASSERT_RETURN(textDocument);
    const QString text = textDocument->toPlainText();
    const bool endsInWord = text.isEmpty() || SpellingRules::isWordCharacter(text.back());
    const int count = SpellingRules::completedWords(text);
    bool newWord = false;
    // The first count is only a baseline, so text already present is not capitalised. After that,
    // a rise marks a new word: 3 stored and 4 counted stores 4. A drop of one is left alone, so
    // reopening a word and ending it again is not new. A larger drop lowers the stored value to
    // one above the count: 5 stored and 2 counted gives 3.
    if (m_WordsCount == invalidWordCount) {
        m_WordsCount = count;
    } else if (count > m_WordsCount) {
        m_WordsCount = count;
        newWord = true;
    } else if (m_WordsCount > count + 1) {
        m_WordsCount = count + 1;
    }
    // Only when the character that ends a word was just typed.
    if (m_LastTextEndedInWord && !endsInWord && newWord) {
        const SpellingRules::Capitalization change = SpellingRules::capitalizeLastWord(text);
        // A negative index means there is no word to change, and an unchanged candidate would only
        // cause a needless edit.
        if (change.index >= 0 && change.candidate != change.word) {
            // Exactly the word: a word-under-cursor selection stops at an apostrophe.
            QTextCursor cursor(textDocument);
            cursor.setPosition(change.index);
            cursor.setPosition(change.index + change.word.size(), QTextCursor::KeepAnchor);
            // This edit changes the contents and so runs this slot again; the count was stored
            // above, so the nested call sees no new word unless the count rises further.
            cursor.insertText(change.candidate);
        }
    }
    // Stored last, because the test above needs the value from the previous change.
    m_LastTextEndedInWord = endsInWord;
}

} // namespace Utils
