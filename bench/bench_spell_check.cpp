// Spell checking of a long chat message: the first highlighting pass over a text of many words
// (each distinct word asked of the dictionary once), a pass after a keystroke (verdicts from the
// cache) and suggestions for one misspelling.
// Usage: bench_spell_check [words]   (prints figures; asserts nothing; 5000 words by default)

#include "Utils/SpellChecker/spell_checker.h"
#include "Utils/SpellChecker/spell_checker_highlighter.h"
#include "zelcor/setting/settings.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {
// Ordinary words with a misspelling every so often, in sentences.
QString sampleText(int words)
{
    const QStringList vocabulary = QString::fromLatin1(
        "the meeting moved to thursday because several people travel and the room was booked wrold "
        "please send the updated agenda before noon so everyone can recieve it in time langauge")
                                       .split(QLatin1Char(' '));
    QStringList text;
    for (int i = 0; i < words; ++i)
        text << vocabulary.at((i * 7 + i / vocabulary.size()) % vocabulary.size())
                + ((i % 12 == 11) ? QStringLiteral(".") : QString());
    return text.join(QLatin1Char(' '));
}
} // namespace

int main(int argc, char** argv)
{
    // Text layout needs a GUI platform, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int words = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTemporaryDir data;
    Zelcor::Setting::Settings::setPath(Zelcor::Setting::SettingKey::User, data.path());
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::SpellCheckEnabled, true);

    QElapsedTimer timer;
    timer.start();
    Utils::SpellChecker checker(data.path(), QStringLiteral(":/spellchecker"));
    std::printf("dictionary loaded: %lld ms (%s)\n", timer.elapsed(), checker.hasDictionary() ? "en_US" : "missing");

    QTextDocument document(sampleText(words));
    Utils::SpellCheckerHighlighter highlighter(checker, nullptr);
    timer.restart();
    highlighter.attachDocument(&document);
    highlighter.rehighlight();
    std::printf("first pass over %d words: %lld ms\n", words, timer.elapsed());

    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    timer.restart();
    cursor.insertText(QStringLiteral(" x"));
    highlighter.rehighlight();
    std::printf("pass after a keystroke: %lld ms\n", timer.elapsed());

    timer.restart();
    const QStringList suggestions = checker.suggest(QStringLiteral("langauge"));
    std::printf("suggestions for one misspelling: %lld ms (%d)\n", timer.elapsed(), int(suggestions.size()));
    return 0;
}
