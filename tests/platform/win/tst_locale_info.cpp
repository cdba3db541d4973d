/*
 * Checks the WinApi locale lookup, which turns a numeric locale identifier into ISO language and
 * country names, both as a QString and through a caller's buffer. A table drives the successful
 * lookups; the other cases pin down sizes and failures through the last error, which is read right
 * after the call it belongs to.
 */
#include "winapi/locale_info.h"

#include <QtTest>

using namespace WinApi;

class TestLocaleInfo : public QObject
{
    Q_OBJECT
private slots:
    void isoNames_data()
    {
        QTest::addColumn<uint>("lcid");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        // Results need not be unique: 1034 and 3082 both give es and ES. The last row has a
        // three-letter language, so a fixed length of two would be wrong.
        const QList<std::tuple<uint, const char*, const char*>> rows = {
            { 1033, "en", "US" },
            { 2057, "en", "GB" },
            { 1031, "de", "DE" },
            { 1036, "fr", "FR" },
            { 3084, "fr", "CA" },
            { 1040, "it", "IT" },
            { 1034, "es", "ES" },
            { 3082, "es", "ES" },
            { 1043, "nl", "NL" },
            { 1041, "ja", "JP" },
            { 2052, "zh", "CN" },
            { 1028, "zh", "TW" },
            { 1042, "ko", "KR" },
            { 1046, "pt", "BR" },
            { 2070, "pt", "PT" },
            { 1049, "ru", "RU" },
            { 1053, "sv", "SE" },
            { 1044, "nb", "NO" },
            { 1030, "da", "DK" },
            { 1035, "fi", "FI" },
            { 1045, "pl", "PL" },
            { 1029, "cs", "CZ" },
            { 1038, "hu", "HU" },
            { 1055, "tr", "TR" },
            { 3079, "de", "AT" },
            { 2055, "de", "CH" },
            { 4105, "en", "CA" },
            { 2058, "es", "MX" },
            { 1124, "fil", "PH" },
        };
        for (const auto& row : rows) {
            // The row is named after its number, so a failure shows the identifier. Values must be
            // streamed in the order and with the types of the columns above.
            QTest::addRow("%u", std::get<0>(row))
                << std::get<0>(row) << QString::fromLatin1(std::get<1>(row)) << QString::fromLatin1(std::get<2>(row));
        }
    }
    void isoNames()
    {
        QFETCH(uint, lcid);
        QFETCH(QString, language);
        QFETCH(QString, country);
        QCOMPARE(GetLocaleInfo(lcid, LOCALE_SISO639LANGNAME), language);
        QCOMPARE(GetLocaleInfo(lcid, LOCALE_SISO3166CTRYNAME), country);
    }

    void unknownLocale()
    {
        for (const LCID lcid : { LCID(0), LCID(0x7F), LCID(1), LCID(99999) }) {
            // Each round expects the same error, so without this reset the error left by one round
            // could satisfy the next.
            SetLastError(ERROR_SUCCESS);
            QVERIFY(GetLocaleInfo(lcid, LOCALE_SISO639LANGNAME).isEmpty());
            QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
        }
    }

    // The two-step use of the Windows form: ask for the size, then for the text.
    void windowsForm()
    {
        // With size 0 the result is the length needed, terminator included: "CA" takes 2 + 1 = 3
        // characters.
        const int size = GetLocaleInfoW(3084, LOCALE_SISO3166CTRYNAME, nullptr, 0);
        QCOMPARE(size, 3);
        QVector<WCHAR> buffer(size, L'x');
        QCOMPARE(GetLocaleInfoW(3084, LOCALE_SISO3166CTRYNAME, buffer.data(), size), 3);
        QCOMPARE(QString::fromWCharArray(buffer.constData()), QStringLiteral("CA"));

        // Two characters would hold "CA" but not its terminator, so the call fails and must leave
        // the buffer as it was.
        WCHAR small[2] = { L'x', L'x' };
        QCOMPARE(GetLocaleInfoW(3084, LOCALE_SISO3166CTRYNAME, small, 2), 0);
        QCOMPARE(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
        QCOMPARE(small[0], L'x');

        QCOMPARE(GetLocaleInfoW(3084, 0x1001, buffer.data(), size), 0);
        QCOMPARE(GetLastError(), ERROR_INVALID_FLAGS);
        // A null buffer is accepted with size 0, as above, but not with any size that promises
        // room.
        QCOMPARE(GetLocaleInfoW(3084, LOCALE_SISO639LANGNAME, nullptr, 5), 0);
        QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
        QCOMPARE(GetLocaleInfoW(4242, LOCALE_SISO639LANGNAME, nullptr, 0), 0);
        QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
    }
};

QTEST_GUILESS_MAIN(TestLocaleInfo)
#include "tst_locale_info.moc"
