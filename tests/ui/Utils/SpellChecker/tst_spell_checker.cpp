// Spell checking of the chat input: the English dictionary's verdicts and suggestions, a missing
// dictionary, underlining in a text document (not the word being typed, not the exceptions),
// the word at a position, and capitalisation while typing.

#include "log_tail.h"
#include "spell_check_marks.h"

#include "Utils/SpellChecker/spell_checker.h"
#include "Utils/SpellChecker/spell_checker_highlighter.h"
#include "Utils/SpellChecker/spelling_rules.h"
#include "Utils/string_helper.h"
#include "zelcor/setting/settings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using Utils::SpellChecker;
using Utils::SpellCheckerHighlighter;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Writes through a short-lived Settings object for the User group. The tests call it while a
// highlighter is attached as well, and then expect the change to show without touching the
// highlighter.
void setUserSetting(const Zelcor::Setting::SettingKey& key, bool value)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).setValue(key, value);
}

// Types the text at the end of the document one character at a time, as a user would.
void typeText(QTextDocument& document, const QString& text)
{
    // One insertion per character gives the document one change per character, which is what a
    // highlighter meets during real typing; inserting the whole string would be a single change.
    // The cursor is made anew and moved to the end on each pass, so a letter replaced in between
    // cannot leave the insertion point stale.
    for (const QChar character : text) {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString(character));
    }
}

} // namespace

// One checker with the real dictionary is built once and shared, while documents and highlighters
// are local to a test. Within a test the document is declared before its highlighter, so the
// highlighter is destroyed first and never outlives the text it is attached to.
class TestSpellChecker : public QObject
{
    Q_OBJECT
private:
    // Declared before the checker so that it is destroyed after it: the folder with the dictionary
    // files lasts as long as the checker does.
    QTemporaryDir m_Data;
    std::unique_ptr<SpellChecker> m_Checker;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Data.isValid());
        // The data folder starts out empty, so the dictionary has to come from the resource path.
        // The files end up in the folder, and aDictionaryInTheDataFolderIsKept relies on that when
        // it copies en_US.aff from there.
        m_Checker = std::make_unique<SpellChecker>(m_Data.path(), QStringLiteral(":/spellchecker"));
        QVERIFY2(m_Checker->hasDictionary(), "the program's resources carry the en_US dictionary");
    }

    void init()
    {
        // Runs before every test function and every data row. Setting both values here keeps a
        // test that changes them, even one that stops halfway, from affecting the next.
        setUserSetting(Keys::SpellCheckEnabled, true);
        setUserSetting(Keys::AutoCapitalizationEnabled, false);
    }

    void suggestionsStayClose_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("allowedDistance");
        // Swapping two neighbouring letters equals two single-letter substitutions: langauge
        // becomes language by changing "au" to "ua". A limit of 2 therefore admits the right word
        // even when a swap is not counted as one step.
        QTest::newRow("8 letters") << "langauge"
                                   << "language" << 2;
        QTest::newRow("9 letters") << "recieving"
                                   << "receiving" << 3;
        QTest::newRow("short") << "teh"
                               << "the" << 2;
    }

    void suggestionsStayClose()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QFETCH(int, allowedDistance);
        // The word has to be refused first, because a correct word gets no suggestions at all and
        // the checks below would then fail for another reason.
        QVERIFY(!m_Checker->spell(word));
        const QStringList suggestions = m_Checker->suggest(word);
        QVERIFY2(suggestions.contains(expected), qPrintable(suggestions.join(',')));
        QVERIFY(suggestions.size() <= SpellChecker::maximumSuggestions);
        // Finding the expected word is not enough: one distant suggestion fails the row, and the
        // message names it.
        for (const QString& suggestion : suggestions)
            QVERIFY2(Utils::StringHelper::editDistance(word, suggestion) <= allowedDistance, qPrintable(suggestion));
    }

    void correctWordsGetNoSuggestions()
    {
        for (const QString& word : { QStringLiteral("language"), QStringLiteral("receiving"), QStringLiteral("I") }) {
            QVERIFY2(m_Checker->spell(word), qPrintable(word));
            QVERIFY(m_Checker->suggest(word).isEmpty());
        }
    }

    // A dictionary already in the data folder is used as it is: the resources are not copied over it.
    void aDictionaryInTheDataFolderIsKept()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Only the affix rules are taken from the shared folder; the word list is written by the
        // test, so the two dictionaries differ in their words alone.
        QVERIFY(
            QFile::copy(m_Data.filePath(QStringLiteral("en_US.aff")), folder.filePath(QStringLiteral("en_US.aff"))));
        QFile dictionary(folder.filePath(QStringLiteral("en_US.dic")));
        QVERIFY(dictionary.open(QIODevice::WriteOnly));
        // A .dic file begins with its number of words, here 2, followed by one word per line.
        dictionary.write("2\nzorblax\nvelmora\n");
        // Closing flushes the buffered text to disk, which must happen before the checker below
        // reads the file.
        dictionary.close();
        const SpellChecker own(folder.path(), QStringLiteral(":/spellchecker"));
        // Both checks are needed: the invented word shows that this list was read, and refusing an
        // ordinary English word shows that the resource dictionary neither replaced nor extended
        // it.
        QVERIFY(own.spell(QStringLiteral("zorblax")));
        QVERIFY(!own.spell(QStringLiteral("language")));
    }

    void aMissingDictionaryTurnsCheckingOff()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Listening starts before the checker is built, so a record written by its constructor is
        // caught.
        TestSupport::LogTail log;
        // The resource path names a folder that does not exist and the data folder is empty, so
        // neither source can supply a dictionary.
        SpellChecker none(folder.path(), folder.filePath(QStringLiteral("no-resources")));
        QVERIFY(!none.hasDictionary());
        const QStringList records = log.records();
        QCOMPARE(records.filter(QStringLiteral("Spell checking is off")).size(), 1);
        // Without a dictionary every word counts as correct. Refusing words instead would
        // underline the whole text.
        QVERIFY(none.spell(QStringLiteral("langauge")));
        QVERIFY(none.suggest(QStringLiteral("langauge")).isEmpty());

        // Nothing is underlined, nothing suggested, nothing breaks.
        QTextDocument document(QStringLiteral("a langauge with misspelings"));
        SpellCheckerHighlighter highlighter(none, nullptr);
        highlighter.attachDocument(&document);
        QVERIFY(TestSupport::spellCheckMarkedWords(&document).isEmpty());
        QVERIFY(highlighter.checkAndSuggest(QStringLiteral("langauge")).isEmpty());
    }

    void misspeltWordsAreUnderlined_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("underlined");
        QTest::newRow("plain") << "This langauge is fine" << QStringList { "langauge" };
        // The same contraction is written in two cases, so the exceptions must be matched without
        // regard to case.
        QTest::newRow("exception in any case") << "What've you done, WHAT'VE" << QStringList();
        QTest::newRow("address prefixes") << "see http and https and www" << QStringList();
        // Only a whole token beginning is spared, not a misspelling ending like one.
        QTest::newRow("ends like a token") << "teh recieve" << QStringList { "teh", "recieve" };
        // The word list is compared in document order and keeps duplicates: the same misspelling
        // once in each paragraph must be reported twice.
        QTest::newRow("two paragraphs") << "one wrnog\nwrnog two" << QStringList { "wrnog", "wrnog" };
    }

    void misspeltWordsAreUnderlined()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, underlined);
        // The text is already there when the highlighter is attached, so attaching must check
        // existing content and not just later edits.
        QTextDocument document(text);
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        highlighter.attachDocument(&document);
        QCOMPARE(TestSupport::spellCheckMarkedWords(&document), underlined);
    }

    // A QML text item hands its document over; detaching leaves it unmarked.
    void aQmlTextDocument()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The component is built from inline text with an empty base address. If the QML is
        // faulty, create() returns null and the check below prints the component's error.
        component.setData("import QtQuick 2.15\nTextEdit { text: \"Hello wrold\" }", QUrl());
        std::unique_ptr<QObject> edit(component.create());
        QVERIFY2(edit, qPrintable(component.errorString()));
        auto* document = edit->property("textDocument").value<QQuickTextDocument*>();
        QVERIFY(document);
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        // setDocument takes the Qt Quick wrapper, unlike attachDocument, which takes the
        // QTextDocument itself. The marks are then looked up in the wrapped document.
        highlighter.setDocument(document);
        QCOMPARE(TestSupport::spellCheckMarkedWords(document->textDocument()), QStringList { "wrold" });
        QVERIFY(highlighter.checkAndSuggest(QStringLiteral("wrold")).contains(QStringLiteral("world")));
        highlighter.setDocument(nullptr);
        QVERIFY(!highlighter.document());
    }

    void switchingCheckingOffAndOn()
    {
        QTextDocument document(QStringLiteral("a langauge"));
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        highlighter.attachDocument(&document);
        QCOMPARE(TestSupport::spellCheckMarkedWords(&document), QStringList { "langauge" });
        setUserSetting(Keys::SpellCheckEnabled, false);
        // Nothing is called on the highlighter after the setting changes, so it has to notice the
        // change itself and remove marks already made.
        QVERIFY(TestSupport::spellCheckMarkedWords(&document).isEmpty());
        QVERIFY(highlighter.checkAndSuggest(QStringLiteral("langauge")).isEmpty());
        setUserSetting(Keys::SpellCheckEnabled, true);
        QCOMPARE(TestSupport::spellCheckMarkedWords(&document), QStringList { "langauge" });
        QVERIFY(highlighter.checkAndSuggest(QStringLiteral("langauge")).contains(QStringLiteral("language")));
    }

    // The word under the editing cursor waits until the user leaves it, in any paragraph.
    void theWordBeingTypedIsLeftAlone()
    {
        QTextDocument document(QStringLiteral("first line\nsecond wrnog"));
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        highlighter.attachDocument(&document);
        QCOMPARE(TestSupport::spellCheckMarkedWords(&document), QStringList { "wrnog" });
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        // The cursor stands directly behind "wrnog", and touching the end of a word counts as
        // still typing it.
        highlighter.setIgnoreHighlightInterval(cursor);
        QVERIFY(TestSupport::spellCheckMarkedWords(&document).isEmpty());
        // Still inside the word: nothing changes; outside it: checked again.
        highlighter.clearIgnoreHighlightInterval(document.characterCount() - 3);
        // The text has 23 characters and characterCount() adds one for the closing paragraph mark,
        // giving 24. Position 21 lies inside "wrnog", which spans 18 to 23.
        QVERIFY(TestSupport::spellCheckMarkedWords(&document).isEmpty());
        highlighter.clearIgnoreHighlightInterval(0);
        QCOMPARE(TestSupport::spellCheckMarkedWords(&document), QStringList { "wrnog" });
    }

    void closestWord_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariantMap>("expected");
        // In "you don't say." the word starts at 4 and its last letter is at 8, so "end" is 9, one
        // past the word. The apostrophe belongs to the word and does not split it.
        const QVariantMap word { { "word", "don't" }, { "begin", 4 }, { "end", 9 } };
        QTest::newRow("word start") << 4 << word;
        QTest::newRow("inside") << 6 << word;
        // Position 3 is the blank directly before the word. It yields an empty map and not the
        // neighbour on either side.
        QTest::newRow("blank") << 3 << QVariantMap();
        // The text is 14 characters long, so this is the position after the full stop, where no
        // character follows.
        QTest::newRow("end of text") << 14 << QVariantMap();
    }

    void closestWord()
    {
        QFETCH(int, position);
        QFETCH(QVariantMap, expected);
        QTextDocument document(QStringLiteral("you don't say."));
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        highlighter.attachDocument(&document);
        QCOMPARE(highlighter.closestWord(position), expected);
    }

    void capitalisationWhileTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first word") << "hello there "
                                    << "Hello there ";
        QTest::newRow("after a full stop") << "Done. next one "
                                           << "Done. Next one ";
        // The stop that ends an abbreviation does not end the sentence, so "apples" stays small.
        QTest::newRow("after e.g.") << "Fruit, e.g. apples "
                                    << "Fruit, e.g. apples ";
        QTest::newRow("lone i") << "Yes i think "
                                << "Yes I think ";
        QTest::newRow("www.") << "www."
                              << "www.";
        // Counterpart to the "e.g." row: the letter before the stop is no sign of an abbreviation
        // by itself, so "fine" must still be capitalised.
        QTest::newRow("after a word ending in e") << "Sure. fine "
                                                  << "Sure. Fine ";
        QTest::newRow("apostrophe") << "ok. i'm here "
                                    << "Ok. I'm here ";
    }

    void capitalisationWhileTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // init() has switched capitalisation off, so it must be switched on before the first
        // character is typed.
        setUserSetting(Keys::AutoCapitalizationEnabled, true);
        QTextDocument document;
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        highlighter.attachDocument(&document);
        typeText(document, typed);
        QCOMPARE(document.toPlainText(), expected);
    }

    void capitalisationSwitchedOff()
    {
        QTextDocument document;
        SpellCheckerHighlighter highlighter(*m_Checker, nullptr);
        highlighter.attachDocument(&document);
        // The text offers a first word and a lone "i" after a full stop. Both would be changed
        // with the setting on, so an unchanged text shows that the setting is obeyed.
        typeText(document, QStringLiteral("hello. i am "));
        QCOMPARE(document.toPlainText(), QStringLiteral("hello. i am "));
    }
};

// Supplies main(), which creates the application object and runs the private slots. The moc
// include must follow because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSpellChecker)
#include "tst_spell_checker.moc"
