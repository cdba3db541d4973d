#pragma once
// The text rules of the chat input's spell checking: what a word is, which words are never
// underlined, and which word a sentence start capitalises. Plain functions of the text; the
// English-only rules follow the interface language setting.

#include <QRegularExpression>
#include <QString>

namespace Utils {
namespace SpellingRules {

// Letters of a-z, A-Z and the apostrophe, as one capture.
const QRegularExpression& wordPattern();
// A letter of any script or the apostrophe.
bool isWordCharacter(QChar character);
// Words of the text, less the last one while it is still being typed.
int completedWords(const QString& text);

// The interface language is English.
bool isEnglish();
// English words the dictionary lacks ("what've"), in any case.
bool isExceptionWord(const QString& word);
// The text ends with an abbreviation or address prefix ("e.g.", "www.", "http:", ...) or with the
// beginning of one, standing as a word of its own. A word that is such a beginning ("www",
// "http") is never underlined.
bool endsWithIgnoredToken(const QString& text);

struct Capitalization
{
    int index = -1; // where the word starts; -1 when the text has none
    QString word;
    QString candidate; // the word as it should stand
};
// The last word of a text that just ended in a non-word character, and how it should be written.
Capitalization capitalizeLastWord(const QString& text);

} // namespace SpellingRules
} // namespace Utils
