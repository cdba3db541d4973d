// The shared texts: byte sizes, password-expiry texts, time formats, clocks of other zones,
// error texts and the edit distance, at their boundaries.

#include "Utils/string_helper.h"

#include <QtTest>

#include <climits>

using Utils::StringHelper;

// Each test with a matching _data slot runs once per row of that table: the _data slot declares
// typed columns and named rows, and the test fetches them by name and compares one call of the
// helper with the expected text or number. The localized time and the named texts are checked
// directly, without a table. No test keeps state for another, so they may run alone or in any
// order.
class TestStringHelper : public QObject
{
    Q_OBJECT
private slots:
    void byteSizes_data()
    {
        // The row values must have exactly the column's type, or Qt Test stops at run time; a bare
        // 1024 would be an int, hence the qint64 casts below.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // A negative count is never scaled to a larger unit.
        QTest::newRow("negative") << qint64(-5) << "-5 B";
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, which one decimal turns
        // into 1024.0, still in KB. The last MB row behaves alike.
        QTest::newRow("last KB") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("1 MB") << qint64(1048576) << "1.0 MB";
        QTest::newRow("last MB") << qint64(1073741823) << "1024.0 MB";
        QTest::newRow("1 GB") << qint64(1073741824) << "1.0 GB";
        // GB is the largest unit, so 5 * 1024 GB stays 5120.0 GB. The cast on the first factor
        // keeps the whole product in 64 bits.
        QTest::newRow("huge") << qint64(5) * 1073741824 * 1024 << "5120.0 GB";
    }
    void byteSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(StringHelper::formatByteSize(bytes), text);
    }

    void passwordExpiry_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        // INT_MIN has a text of its own without a day count; its positive counterpart does not fit
        // an int. One above it, the count 2147483647 just fits.
        QTest::newRow("smallest int") << INT_MIN << "You must change your password before logging in.";
        QTest::newRow("one above smallest")
            << INT_MIN + 1 << "Your password expired 2147483647 day(s) ago. Please update your password.";
        QTest::newRow("-1") << -1 << "Your password expired 1 day(s) ago. Please update your password.";
        // Zero belongs to neither side: no "0 day(s) ago" and no "in 0 day(s)".
        QTest::newRow("0") << 0 << "Your password expires today. Please update your password.";
        QTest::newRow("1") << 1 << "Your password expires in 1 day(s). Please update your password.";
        QTest::newRow("largest int") << INT_MAX
                                     << "Your password expires in 2147483647 day(s). Please update your password.";
    }
    void passwordExpiry()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(StringHelper::passwordExpiryText(days), text);
    }

    void timeFormatWithoutSeconds_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // The seconds go together with the separator before them, while the space and AP after
        // them stay.
        QTest::newRow("12 hour") << "h:mm:ss AP"
                                 << "h:mm AP";
        QTest::newRow("24 hour") << "HH:mm:ss"
                                 << "HH:mm";
        QTest::newRow("no seconds") << "HH:mm"
                                    << "HH:mm";
        // One s counts as seconds too, and the separator need not be a colon.
        QTest::newRow("single s") << "h.mm.s"
                                  << "h.mm";
    }
    void timeFormatWithoutSeconds()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(StringHelper::timeFormatWithoutSeconds(format), expected);
    }

    void localizedTimeHasNoSeconds()
    {
        // 42 can only come from the seconds and 07 only from the minutes. The hour is left
        // unchecked because a locale may write it as 13 or as 1.
        const QTime time(13, 7, 42);
        const QString text = StringHelper::localizedTimeFormat(time);
        QVERIFY(!text.contains(QLatin1String("42")));
        QVERIFY(text.contains(QLatin1String("07")));
    }

    void clockOfAnotherZone_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("minutes");
        // An offset without a sign counts as plus: 5 * 60 + 30 = 330 minutes.
        QTest::newRow("unsigned") << "05:30" << 330;
        QTest::newRow("plus") << "+05:30" << 330;
        QTest::newRow("minus") << "-03:00" << -180;
        QTest::newRow("zero") << "00:00" << 0;
        // Text that is no offset shifts nothing, so the clock of UTC comes back.
        QTest::newRow("not an offset") << "five" << 0;
    }
    void clockOfAnotherZone()
    {
        QFETCH(QString, offset);
        QFETCH(int, minutes);
        // Taken before the call, so the difference below cannot be negative when the shift is
        // right.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QDateTime shifted = StringHelper::currentDateTimeForUtcOffset(offset);
        // The result is marked as local time although its fields show the other zone, so its
        // instant must not be used.
        QCOMPARE(shifted.timeSpec(), Qt::LocalTime);
        // The wall clock of the zone: compare fields, not instants.
        QDateTime fields(shifted.date(), shifted.time(), Qt::UTC);
        // With +05:30, 10:00:00 UTC and a call one second later, the fields read 15:30:01: 19801 -
        // 330 * 60 leaves 1.
        const qint64 difference = before.secsTo(fields) - qint64(minutes) * 60;
        QVERIFY2(difference >= 0 && difference < 5, qPrintable(QString::number(difference)));
    }

    void editDistance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        // Against an empty text the distance is the other text's length, in either order.
        QTest::newRow("empty and abc") << ""
                                       << "abc" << 3;
        QTest::newRow("abc and empty") << "abc"
                                       << "" << 3;
        // Dropping f and adding n takes 2 edits, whereas comparing position by position would find
        // 4 differences.
        QTest::newRow("flaw lawn") << "flaw"
                                   << "lawn" << 2;
        // Two replacements, k by s and e by i, and an added g.
        QTest::newRow("kitten sitting") << "kitten"
                                        << "sitting" << 3;
        QTest::newRow("same") << "same"
                              << "same" << 0;
        QTest::newRow("case counts") << "A"
                                     << "a" << 1;
    }
    void editDistance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(StringHelper::editDistance(a, b), distance);
    }

    void namedTexts()
    {
        QCOMPARE(StringHelper().missingNameText(false), QStringLiteral("Unknown"));
        QVERIFY(StringHelper().missingNameText(true).isEmpty());
        QCOMPARE(StringHelper::credentialsTypeName(3), QStringLiteral("Corporate Directory (LDAP)"));
        // A type number without a name gets a readable fallback, while an unnamed video size below
        // gives an empty text.
        QCOMPARE(StringHelper::credentialsTypeName(4), QStringLiteral("Unknown credentials type"));
        QCOMPARE(StringHelper::videoSizeName(31), QStringLiteral("HD"));
        QVERIFY(StringHelper::videoSizeName(13).isEmpty());
        // The code is appended to known and unknown errors alike, so the general text for 7 still
        // tells which error came.
        QCOMPARE(StringHelper::shareConnectionError(409),
            QStringLiteral("You are already in the share. Please log out from your other clients. (409)"));
        QCOMPARE(StringHelper::shareConnectionError(7), QStringLiteral("Unable to connect to share session. (7)"));
        QCOMPARE(StringHelper::qviErrorText(110649),
            QStringLiteral(
                "Client encountered an error when trying to add participant. Maximum participant count reached."));
        // An unknown code gives an empty text, which callers can tell from a real message.
        QVERIFY(StringHelper::qviErrorText(3).isEmpty());
    }
};

// A core application without a GUI is enough here, as the tests create no windows.
QTEST_GUILESS_MAIN(TestStringHelper)
#include "tst_string_helper.moc"
