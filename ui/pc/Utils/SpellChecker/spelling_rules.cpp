/*
 * Decides by regular expressions what counts as a word, which endings the spell checker leaves
 * alone and how the last word should be capitalised. capitalizeLastWord finds that word with
 * wordPattern, then asks endsWithIgnoredToken twice, once about the text before the sentence and
 * once about the whole text. The patterns are built on first use and kept as local statics, while
 * the language setting is asked for through isEnglish.
 */
#include "Utils/SpellChecker/spelling_rules.h"

#include "zelcor/setting/settings.h"

#include <QRegExp>
#include <QStringList>

namespace Utils {
namespace SpellingRules {

namespace {
const QStringList& ignoredTokens()
{
    static const QStringList tokens = { QStringLiteral("i.e."), QStringLiteral("i. e. "), QStringLiteral("e.g."),
        QStringLiteral("e. g. "), QStringLiteral("www."), QStringLiteral("http:"), QStringLiteral("https:") };
    return tokens;
}

const QRegularExpression& ignoredTokenPattern()
{
    // The tokens become alternatives tied to the end of the text, as in ((i\.e\.)|(i\. e\.
    // )|...)$. Dots are escaped so that they match only a dot, and each token is copied because
    // replace edits in place.
    static const QRegularExpression pattern = [] {
        QStringList escaped;
        for (QString token : ignoredTokens())
            escaped << token.replace(QLatin1Char('.'), QLatin1String("\\."));
        return QRegularExpression(QStringLiteral("((%1))$").arg(escaped.join(QLatin1String(")|("))));
    }();
    return pattern;
}

const QRegularExpression& nonWordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("([^a-zA-Z']+)"));
    return pattern;
}
} // namespace

const QRegularExpression& wordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("([a-zA-Z']+)"));
    return pattern;
}

bool isWordCharacter(QChar character)
{
    return character.isLetter() || character == QLatin1Char('\'');
}

int completedWords(const QString& text)
{
    int count = 0;
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(text);
    while (words.hasNext()) {
        words.next();
        ++count;
    }
    // "hello wor" has two matches but counts 1, and "hello wor " counts 2.
    if (!text.isEmpty() && isWordCharacter(text.back()))
        --count;
    return count;
}

bool isEnglish()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    return settings.value(Zelcor::Setting::Keys::Language, QStringLiteral("en")).toString() == QLatin1String("en");
}

bool isExceptionWord(const QString& word)
{
    return isEnglish() && word.toLower() == QLatin1String("what've");
}

bool endsWithIgnoredToken(const QString& text)
{
    if (text.isEmpty() || !isEnglish())
        return false;
    // The token has to stand as a word of its own: "Done." does not end in the beginning of "e.g.".
    for (int from = 0; from < text.size();) {
        // A partial match means the text ran out inside a token: "see e.g" matches from index 4,
        // and the space before it makes that a word of its own.
        const QRegularExpressionMatch match
            = ignoredTokenPattern().match(text, from, QRegularExpression::PartialPreferCompleteMatch);
        if (!match.hasMatch() && !match.hasPartialMatch())
            return false;
        const int start = match.capturedStart();
        if (start == 0 || !isWordCharacter(text.at(start - 1)))
            return true;
        from = start + 1;
    }
    return false;
}

Capitalization capitalizeLastWord(const QString& text)
{
    Capitalization result;
    QRegularExpressionMatchIterator words = wordPattern().globalMatch(text);
    while (words.hasNext())
        result.index = words.next().capturedStart(1);
    if (result.index < 0)
        return result;
    const int wordEnd = text.indexOf(nonWordPattern(), result.index);
    result.word = text.mid(result.index, wordEnd < 0 ? -1 : wordEnd - result.index);
    result.candidate = result.word;

    // For "Hi. there " the word starts at 4 and the last sentence end is found at 2, so the
    // sentence starts at 3, just after the dot. Only a blank lies between, so the candidate
    // becomes "There".
    const QRegExp sentenceEnd(QStringLiteral("([!?.][ \t\n])"), Qt::CaseSensitive, QRegExp::RegExp);
    const int found = sentenceEnd.lastIndexIn(text, result.index);
    const int sentenceStart = found < 0 ? 0 : found + 1;
    bool firstInSentence = true;
    for (int i = sentenceStart; i < result.index && firstInSentence; ++i)
        firstInSentence = !isWordCharacter(text.at(i));
    const bool abbreviationBefore = firstInSentence && endsWithIgnoredToken(text.left(sentenceStart));
    const bool loneI = isEnglish() && result.word == QLatin1String("i");
    // The last check holds back a word that may still grow into a token: "i." could become "i.e.",
    // so its "i" stays small.
    if (((firstInSentence && !abbreviationBefore) || loneI) && !endsWithIgnoredToken(text))
        result.candidate[0] = result.candidate.at(0).toUpper();
    return result;
}

} // namespace SpellingRules
} // namespace Utils
