// The framed argument list of a second start: every list comes back with its boundaries,
// whatever its arguments hold, and a text that is not exactly one frame decodes to nothing.

#include "argument_list_frame.h"

#include <QRandomGenerator>
#include <QtTest>

using SingleApp::decodeArgumentList;
using SingleApp::encodeArgumentList;

namespace {

// Characters that matter to framing, blanks, quoting and line breaks, and text beyond Latin-1.
const QString awkwardCharacters = QStringLiteral("-:!0123456789 \t\n\r\"'\\/") + QChar(0)
    + QString::fromUtf8("\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\x9e");

// Lengths run from 0 to 11, so empty arguments occur too. Characters are picked as single UTF-16
// units, so the two halves of the emoji can turn up alone or in the wrong order; the frame has to
// carry even such invalid text unchanged.
QString randomArgument(QRandomGenerator& random)
{
    QString argument;
    const int length = random.bounded(12);
    for (int i = 0; i < length; ++i)
        argument += awkwardCharacters.at(random.bounded(awkwardCharacters.size()));
    return argument;
}

} // namespace

class TestArgumentListFrame : public QObject
{
    Q_OBJECT
private slots:
    void listsComeBackWhole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // An empty list must come back as an empty list, which is not the same as the missing
        // value that a refused text gives.
        QTest::newRow("none") << QStringList {};
        QTest::newRow("empty strings") << QStringList { QString(), QString(), QString() };
        QTest::newRow("program and link")
            << QStringList { QStringLiteral("/opt/velmora"), QStringLiteral("--kelo:abc") };
        // The second argument holds another "--" in its middle and must still come back as one
        // argument.
        QTest::newRow("a call behind a link")
            << QStringList { QStringLiteral("velmora"), QStringLiteral("--kelo:QUFB--tel:5551234") };
        QTest::newRow("a room behind a link")
            << QStringList { QStringLiteral("velmora"), QStringLiteral("--kelo:QUFB--kelo:Y2hhdD0icm9vbSI=") };
        QTest::newRow("blanks and quotes")
            << QStringList { QStringLiteral("two words"), QStringLiteral("\"quoted\" 'too'"), QStringLiteral(" ") };
        QTest::newRow("line breaks") << QStringList { QStringLiteral("line\nbreak"), QStringLiteral("\r\n") };
        // Content that imitates the framing does no harm, because the length in front decides
        // where an argument ends: the first one has 10 characters and is framed as
        // "10:argv!3:abc".
        QTest::newRow("looks like a frame")
            << QStringList { QStringLiteral("argv!3:abc"), QStringLiteral("12:"), QStringLiteral("0:") };
        QTest::newRow("unicode") << QStringList { QString::fromUtf8("J\xc3\xbcrgen \xe4\xbd\xa0\xe5\xa5\xbd"),
            QString::fromUtf8("\xf0\x9f\x93\x9e callto:") };
        QTest::newRow("long") << QStringList { QString(100000, QLatin1Char('-')), QStringLiteral("x") };
    }
    void listsComeBackWhole()
    {
        QFETCH(QStringList, arguments);
        const QString frame = encodeArgumentList(arguments);
        // A frame must not look like the plain "activate!" message in any spelling of its case, so
        // that a receiver can tell the two apart by how they begin.
        QVERIFY(!frame.startsWith(QLatin1String("activate!"), Qt::CaseInsensitive));
        const std::optional<QStringList> decoded = decodeArgumentList(frame);
        // QVERIFY leaves the function on failure, so the value below is not read from an empty
        // optional.
        QVERIFY(decoded);
        QCOMPARE(*decoded, arguments);
    }

    void randomListsComeBackWhole()
    {
        // The fixed seed gives the same 2000 lists on each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 2000; ++round) {
            QStringList arguments;
            // From 0 to 5 arguments, so empty lists are covered here as well.
            const int count = random.bounded(6);
            for (int i = 0; i < count; ++i)
                arguments << randomArgument(random);
            const std::optional<QStringList> decoded = decodeArgumentList(encodeArgumentList(arguments));
            QVERIFY2(decoded && *decoded == arguments, qPrintable(encodeArgumentList(arguments)));
        }
    }

    void onlyWholeFramesDecode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("arguments joined with blanks") << QStringLiteral("velmora --kelo:abc");
        QTest::newRow("activation") << QStringLiteral("activate!");
        // The prefix is matched with its case, and, as the next row shows, only at the very start
        // of the text.
        QTest::newRow("prefix in capitals") << QStringLiteral("ARGV!1:a");
        QTest::newRow("text before the frame") << QStringLiteral(" argv!1:a");
        QTest::newRow("no length") << QStringLiteral("argv!:a");
        QTest::newRow("no colon") << QStringLiteral("argv!1a");
        QTest::newRow("length only") << QStringLiteral("argv!1");
        // Three characters are announced but only two follow.
        QTest::newRow("too short") << QStringLiteral("argv!3:ab");
        // Without this rule the same list could be written in several ways; a zero is only valid
        // as the whole length, as in "0:" for an empty argument.
        QTest::newRow("leading zero") << QStringLiteral("argv!01:a");
        QTest::newRow("sign") << QStringLiteral("argv!+1:a");
        // The character is U+0661, the Arabic-Indic digit one. QChar::isDigit() accepts it, so a
        // check built on that would let it through.
        QTest::newRow("not an ASCII digit") << QString::fromUtf8("argv!\xd9\xa1:a");
        QTest::newRow("huge length") << QStringLiteral("argv!99999999999999999999999:a");
        // This length still fits an int, but adding a position to it would overflow, so it has to
        // be held against the characters that are left.
        QTest::newRow("longest int") << QStringLiteral("argv!2147483647:a");
        // After the complete argument "a", the "2" starts another length that has no colon and no
        // text.
        QTest::newRow("trailing length") << QStringLiteral("argv!1:a2");
        QTest::newRow("trailing text") << QStringLiteral("argv!1:ab");
    }
    void onlyWholeFramesDecode()
    {
        QFETCH(QString, text);
        QVERIFY(!decodeArgumentList(text));
    }

    void framesAreReadable()
    {
        // Pins the exact form: after the prefix comes each argument's length in characters, a
        // colon and its text, with nothing in between. "velmora" has 7, "--kelo:x" has 8, and the
        // empty string gives "0:".
        QCOMPARE(encodeArgumentList({ QStringLiteral("velmora"), QStringLiteral("--kelo:x"), QString() }),
            QStringLiteral("argv!7:velmora8:--kelo:x0:"));
        const std::optional<QStringList> none = decodeArgumentList(QStringLiteral("argv!"));
        // The prefix alone is the frame of an empty list, while an empty text is no frame at all.
        QVERIFY(none && none->isEmpty());
    }
};

// Encoding and decoding work on strings alone, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestArgumentListFrame)
#include "tst_argument_list_frame.moc"
