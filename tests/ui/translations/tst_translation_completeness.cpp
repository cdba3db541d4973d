// Every language the program offers is whole: each translatable text of the sources has a
// finished translation that keeps the placeholders and mnemonics of its source. The audit itself
// is tried first on a small program of its own, so a text added without its translation is seen
// to fail.

#include "i18n.h"
#include "kelo_build_paths.h"
#include "translation_audit.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// The fixture program's texts, as a developer writes them.
const char* const fixtureSource = R"(#include <QCoreApplication>
QStringList texts(int count)
{
    return { QCoreApplication::translate("Fixture", "Sign in"),
        QCoreApplication::translate("Fixture", "&File"),
        QCoreApplication::translate("Fixture", "Call with %1"),
        QCoreApplication::translate("Fixture", "%n files", nullptr, count),
        //: DO NOT TRANSLATE
        QCoreApplication::translate("Fixture", "expiredUserError") };
}
)";

// One message of a fixture .ts: source, then translation; a translation holding "|" is the
// plural forms; a leading "?" marks it unfinished.
using Entries = QList<QPair<QString, QString>>;

// Builds one message element. "?Anmelden" becomes an unfinished message with the text "Anmelden",
// and a bare "?" an unfinished one without text. The translation is taken by value because the
// mark is cut off.
QString tsMessage(const QString& source, QString translation)
{
    QString type;
    if (translation.startsWith(QLatin1Char('?'))) {
        translation.remove(0, 1);
        type = QStringLiteral(" type=\"unfinished\"");
    }
    QString body;
    QString numerus;
    // "%n Datei|%n Dateien" gives two numerusform elements. "%n Datei|" also gives two, the second
    // empty, which is how a case asks for an empty plural form.
    if (translation.contains(QLatin1Char('|'))) {
        numerus = QStringLiteral(" numerus=\"yes\"");
        for (const QString& form : translation.split(QLatin1Char('|')))
            body += QStringLiteral("<numerusform>%1</numerusform>").arg(form.toHtmlEscaped());
    } else {
        body = translation.toHtmlEscaped();
    }
    // Only this key gets the note, matching the "//:" line above it in fixtureSource; addGaps
    // looks for these words in the merged file.
    const QString comment = source == QLatin1String("expiredUserError")
        ? QStringLiteral("<extracomment>DO NOT TRANSLATE</extracomment>")
        : QString();
    // All five parts go in with one arg() call, so the "%1" of a source such as "Call with %1" is
    // left alone. In a chain, a later call would replace it. Escaping turns "&File" into
    // "&amp;File", without which the XML would be malformed.
    return QStringLiteral("<message%1><source>%2</source>%3<translation%4>%5</translation></message>\n")
        .arg(numerus, source.toHtmlEscaped(), comment, type, body);
}

// Creates or overwrites the file, but not its folder, so callers make "sources" first.
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The stream is a temporary that ends with this statement, which flushes the text into the
    // file while it is still open.
    QTextStream(&file) << text;
    return true;
}

// Wraps the entries in the one context "Fixture", the name that fixtureSource passes to
// translate(). lupdate matches messages by context and source text, so under another name each
// entry would count as gone and each text as new. No entries give an empty context.
QString tsFile(const Entries& entries)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n"
                                  "<context><name>Fixture</name>\n");
    for (const auto& entry : entries)
        text += tsMessage(entry.first, entry.second);
    return text + QStringLiteral("</context>\n</TS>\n");
}

// The faultless starting point: an entry for each of the five texts of fixtureSource. The cases
// change one entry of it, so a reported gap can come only from that change.
Entries completeGerman()
{
    return { { QStringLiteral("Sign in"), QStringLiteral("Anmelden") },
        { QStringLiteral("&File"), QStringLiteral("&Datei") },
        { QStringLiteral("Call with %1"), QStringLiteral("Anrufen mit %1") },
        { QStringLiteral("%n files"), QStringLiteral("%n Datei|%n Dateien") },
        { QStringLiteral("expiredUserError"), QStringLiteral("expiredUserError") } };
}

// Works on its own copy, so the caller's list stays whole for the next case. A source that no
// entry has returns the list unchanged, so its spelling must match completeGerman() exactly.
Entries replaced(Entries entries, const QString& source, const QString& translation)
{
    for (auto& entry : entries) {
        if (entry.first == source)
            entry.second = translation;
    }
    return entries;
}

// Leaves the text out of the .ts file altogether, unlike replaced(), which keeps the message and
// changes only its translation.
Entries without(Entries entries, const QString& source)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == source; }),
        entries.end());
    return entries;
}

// Turns gaps into text, so that a test can compare whole lists, order included, and a failure
// shows readable lines.
QStringList describe(const QList<TranslationGap>& gaps)
{
    QStringList lines;
    for (const TranslationGap& gap : gaps)
        lines << gap.describe();
    return lines;
}

} // namespace

// Qt Test runs the slots in the order they are declared and feeds each one from the slot of the
// same name ending in _data. The comparison rules therefore come first, then the audit on
// fixtures, and the real translation files last.
class TestTranslationCompleteness : public QObject
{
    Q_OBJECT

private slots:
    void placeholders_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("mismatch");
        QTest::newRow("kept") << "Call with %1"
                              << "Anrufen mit %1"
                              << "";
        // Sets are compared, {1, 2} on both sides, so a language may put the placeholders in its
        // own order.
        QTest::newRow("reordered") << "Add %1 to %2?"
                                   << "%2 um %1 erweitern?"
                                   << "";
        // The source gives {1, 2} and the translation {1}; the message names what was found first
        // and what was wanted second.
        QTest::newRow("lost") << "Add %1 to %2?"
                              << "%1 hinzufügen?"
                              << "placeholders %1 instead of %1 %2";
        QTest::newRow("added") << "Sign in"
                               << "Anmelden %1"
                               << "placeholders %1 instead of none";
        QTest::newRow("plural count lost") << "%n files"
                                           << "Dateien"
                                           << "placeholders none instead of %n";
        // Only the number of mnemonics counts, one on each side; the letter may differ from
        // language to language.
        QTest::newRow("mnemonic kept elsewhere") << "Ca&ll"
                                                 << "An&rufen"
                                                 << "";
        QTest::newRow("mnemonic lost") << "&File"
                                       << "Datei"
                                       << "0 mnemonic ampersand(s) instead of 1";
        QTest::newRow("mnemonic added") << "Copy"
                                        << "&Kopieren"
                                        << "1 mnemonic ampersand(s) instead of 0";
        QTest::newRow("double ampersand is text") << "Emoji && Symbols"
                                                  << "Emoji && Symbole"
                                                  << "";
        // Removing "&&" leaves the "&" of "&Read" in the source, so one is wanted. The translation
        // has nothing left after the same step and gives 0.
        QTest::newRow("double ampersand is no mnemonic") << "Mark All as Viewed && &Read"
                                                         << "Alle als angesehen && gelesen markieren"
                                                         << "0 mnemonic ampersand(s) instead of 1";
        // "&amp;" is removed as an entity, so both sides count 0. Otherwise the source would seem
        // to have one mnemonic and "AGB" would fail.
        QTest::newRow("entity is no mnemonic") << "Terms &amp; Conditions"
                                               << "AGB"
                                               << "";
    }
    void placeholders()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(QString, mismatch);
        QCOMPARE(TranslationAudit::placeholderMismatch(source, translation), mismatch);
    }

    // The audit over a small program: what lupdate finds in its sources against a .ts file.
    void fixtureProgram_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("gaps");
        const Entries german = completeGerman();
        QTest::newRow("whole") << german << QStringList();
        // lupdate finds the text in the sources and adds it as an unfinished message, hence the
        // same reason as for a translation marked unfinished.
        QTest::newRow("a new text without its translation")
            << without(german, QStringLiteral("Sign in"))
            << QStringList { QStringLiteral("Fixture: \"Sign in\" (no finished translation)") };
        QTest::newRow("a translation not marked finished")
            << replaced(german, QStringLiteral("Sign in"), QStringLiteral("?Anmelden"))
            << QStringList { QStringLiteral("Fixture: \"Sign in\" (no finished translation)") };
        // Without the "?" the message counts as finished, so it passes the unfinished check and is
        // caught by the one for empty forms.
        QTest::newRow("an empty translation") << replaced(german, QStringLiteral("Sign in"),
            QString()) << QStringList { QStringLiteral("Fixture: \"Sign in\" (empty translation)") };
        QTest::newRow("a placeholder lost")
            << replaced(german, QStringLiteral("Call with %1"), QStringLiteral("Anrufen"))
            << QStringList { QStringLiteral(
                   "Fixture: \"Call with %1\" (placeholders none instead of %1 in \"Anrufen\")") };
        QTest::newRow("a mnemonic lost")
            << replaced(german, QStringLiteral("&File"), QStringLiteral("Datei"))
            << QStringList { QStringLiteral("Fixture: \"&File\" (0 mnemonic ampersand(s) instead of 1 in \"Datei\")") };
        // The first form lacks %n and the second has it. The gap quotes the form at fault, as the
        // source alone would not show which one to mend.
        QTest::newRow("a plural form without its count")
            << replaced(german, QStringLiteral("%n files"), QStringLiteral("eine Datei|%n Dateien"))
            << QStringList { QStringLiteral(
                   "Fixture: \"%n files\" (placeholders none instead of %n in \"eine Datei\")") };
        // Emptiness is checked before placeholders, so the empty second form is reported as such
        // and not as a lost %n.
        QTest::newRow("a plural form empty")
            << replaced(german, QStringLiteral("%n files"), QStringLiteral("%n Datei|"))
            << QStringList { QStringLiteral("Fixture: \"%n files\" (a plural form is empty)") };
        // Its wording comes from the translation files, so key and text need not share placeholders.
        QTest::newRow("a key not to translate carries its wording")
            << replaced(german, QStringLiteral("expiredUserError"), QStringLiteral("Ihr Konto ist abgelaufen (%1)."))
            << QStringList();
        // The exemption for keys comes after the checks for unfinished and empty translations in
        // addGaps, so a key without wording is still a gap.
        QTest::newRow("a key not to translate without its wording")
            << replaced(german, QStringLiteral("expiredUserError"), QStringLiteral("?"))
            << QStringList { QStringLiteral("Fixture: \"expiredUserError\" (no finished translation)") };
        // "Sign out" is not in fixtureSource. Its entry is unfinished and empty, yet no gap is
        // expected, because only texts still in the sources count. The cast makes a copy, as
        // german is const.
        QTest::newRow("a text gone from the sources is not asked for")
            << (Entries(german) << qMakePair(QStringLiteral("Sign out"), QStringLiteral("?"))) << QStringList();
    }
    void fixtureProgram()
    {
        QFETCH(Entries, entries);
        QFETCH(QStringList, gaps);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The sources get a folder of their own, so lupdate scans only them and not the .ts file
        // beside it.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sources")));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("sources/texts.cpp")), QString::fromUtf8(fixtureSource)));
        const QString ts = folder.filePath(QStringLiteral("ui_de.ts"));
        QVERIFY(writeFile(ts, tsFile(entries)));
        // Reads the bytes back from disk instead of using the generated string, so the later
        // comparison is between two states of the same file. The lambda closes the file before the
        // audit starts.
        const QByteArray before = [&ts] {
            QFile file(ts);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        QList<TranslationGap> found;
        QString error;
        const TranslationAudit audit(
            QStringLiteral(KELO_LUPDATE_BINARY), { folder.filePath(QStringLiteral("sources")) }, false);
        QVERIFY2(audit.run(ts, &found, &error), qPrintable(error));
        // The whole list is compared, so an extra gap fails the case just as a missing one does.
        QCOMPARE(describe(found), gaps);
        // The checked file is left as it was.
        QFile file(ts);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // A header lupdate cannot read (here an opaque enum declaration) leaves the class unknown, and
    // the texts of its functions go under a context that the program never asks for.
    void misfiledTextsAreReported()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sources")));
        // The opaque enum stands in a namespace of its own, apart from Store: the header as a
        // whole becomes unreadable to lupdate, not just the enum.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("sources/store.h")),
            QStringLiteral("#include <QObject>\nnamespace Ids {\nenum class Id : int;\n}\nnamespace Menus {\n"
                           "class Store : public QObject\n{\n    Q_OBJECT\npublic:\n    QString text();\n};\n}\n")));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("sources/store.cpp")),
            QStringLiteral("#include \"store.h\"\nnamespace Menus {\nQString Store::text()\n{\n"
                           "    return tr(\"Sign in\");\n}\n}\n")));
        const QString ts = folder.filePath(QStringLiteral("ui_de.ts"));
        // With no entries, "Sign in" is itself a new text and may add its own gap. The check below
        // therefore looks for one matching line and does not compare the whole list.
        QVERIFY(writeFile(ts, tsFile({})));

        QList<TranslationGap> found;
        QString error;
        const TranslationAudit audit(
            QStringLiteral(KELO_LUPDATE_BINARY), { folder.filePath(QStringLiteral("sources")) }, false);
        // run() has to succeed here: the complaint about the class is output of a lupdate that
        // ends normally, and it becomes a gap, not an error.
        QVERIFY2(audit.run(ts, &found, &error), qPrintable(error));
        const QStringList lines = describe(found);
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                     [](const QString& line) {
                         return line.contains(QLatin1String("store.cpp:5: \"Qualifying with unknown namespace/class"))
                             && line.contains(QLatin1String("never looks up"));
                     }),
            qPrintable(lines.join('\n')));
    }

    void malformedFileIsAnError()
    {
        QTemporaryDir folder;
        const QString ts = folder.filePath(QStringLiteral("broken.ts"));
        // The text stops inside an open message, so the reader reports an early end. No closing
        // message tag is met, and addGaps is not called.
        QVERIFY(writeFile(ts, QStringLiteral("<TS><context><name>Fixture</name><message>")));
        QList<TranslationGap> found;
        QString error;
        QVERIFY(!TranslationAudit::readGaps(ts, &found, &error));
        QVERIFY2(error.contains(QLatin1String("broken.ts")), qPrintable(error));
        // A file that does not exist takes the other way out of readGaps, where opening fails
        // before any XML is read.
        QVERIFY(!TranslationAudit::readGaps(folder.filePath(QStringLiteral("missing.ts")), &found, &error));
    }

    // The program itself: every offered language, the source language for its plural texts.
    void offeredLanguagesAreWhole_data()
    {
        QTest::addColumn<QString>("code");
        I18N::loadLanguages();
        const QStringList codes = I18N::languageNames().keys();
        // Without this check, a list that lost "en" would merely have one row fewer, and the
        // plural texts of the source language would go untested unnoticed.
        QVERIFY(codes.contains(QStringLiteral("en")));
        // A row for each language lets the others still run when one fails, and names the language
        // in the result.
        for (const QString& code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void offeredLanguagesAreWhole()
    {
        QFETCH(QString, code);
        const QString relative = QStringLiteral("ui/pc/translations/ui_%1.ts").arg(code);
        const QString ts = QStringLiteral(KELO_SOURCE_DIR "/") + relative;
        // Checked ahead of the audit, which would report a missing file only as a failed copy.
        // Offering a new language thus requires a file named ui_<code>.ts.
        QVERIFY2(
            QFile::exists(ts), qPrintable(QStringLiteral("The offered language %1 has no %2").arg(code, relative)));

        QList<TranslationGap> found;
        QString error;
        // English texts stand in the sources already; only the plural forms need entries, so
        // lupdate is limited to those for this file.
        const bool sourceLanguage = code == QLatin1String("en");
        const TranslationAudit audit(
            QStringLiteral(KELO_LUPDATE_BINARY), { QStringLiteral(KELO_SOURCE_DIR "/ui/pc") }, sourceLanguage);
        QVERIFY2(audit.run(ts, &found, &error), qPrintable(error));
        // The number is filled in first, then the other three in one arg() call. The gap lines go
        // in last of all, so placeholders they quote, such as "%1", are not replaced.
        const QString message = QStringLiteral("%1 text(s) of the sources lack a whole translation in %2%3:\n  %4\n"
                                               "Translate them there (ui/pc/translations/README.txt), or the "
                                               "language must not be offered.")
                                    .arg(found.size())
                                    .arg(relative, sourceLanguage ? QStringLiteral(" (plural forms)") : QString(),
                                        describe(found).join(QStringLiteral("\n  ")));
        QVERIFY2(found.isEmpty(), qPrintable(message));
    }
};

// A core application is enough: the tests start a process and read files, but show no window.
QTEST_GUILESS_MAIN(TestTranslationCompleteness)

#include "tst_translation_completeness.moc"
