// The style's palette: built-in colours and levels, derived colours, colour files, designer
// operations, server branding with its cache, and the picture colour table.

#include "Utils/shared_qml_engine.h"
#include "libqml/items/qml_aware_message_handler.h"
#include "libqml/utils/style.h"
#include "log_file.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/on_the_fly_branding_cache_helper.h"

#include <QtTest>

#include <QFontDatabase>
#include <QTemporaryDir>

#include <memory>

using TestSupport::LogFile;

using QML::Style;

namespace {

// The alpha is the 8-bit value, 0 to 255, not a fraction: rgba("#b4b4b4", 51) is a grey at 51/255,
// one fifth opaque. It is set after parsing because a six-digit name always yields an opaque
// colour.
QColor rgba(const char* name, int alpha)
{
    QColor color { QString::fromLatin1(name) };
    color.setAlpha(alpha);
    return color;
}

// QVERIFY returns from the function it stands in, so a failed open ends only this helper; the
// failure is recorded but the calling test runs on. The QFile destructor flushes and closes, so
// the content is on disk when the caller goes on to read it.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// Each test function and data row works on its own Style, built by init() after the run mode and
// the branding cache have been put back. Tests that need another start of the program, or another
// variant, call freshStyle() again themselves. The log and the temporary folder are shared by the
// whole run, so file names written by one test stay there for the next.
class TestStyle : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<LogFile> m_Log;
    std::unique_ptr<Style> m_Style;
    QTemporaryDir m_Files;

    // The old instance is destroyed before the new one is constructed. A single reset(new Style)
    // would build the new one first, and two styles would be alive for a moment. m_Style keeps
    // ownership of the returned pointer, which is valid only until the next call.
    Style* freshStyle()
    {
        m_Style.reset();
        m_Style.reset(new Style(true, nullptr));
        return m_Style.get();
    }
    // Only builds the address. The file need not exist, which the tests for missing files and
    // folders rely on.
    QUrl fileUrl(const QString& name) const { return QUrl::fromLocalFile(m_Files.filePath(name)); }

private slots:
    // Runs once, before the first init(). The folder check matters because a QTemporaryDir that
    // could not be created reports it only through isValid(), and the colour file tests write
    // there.
    void initTestCase()
    {
        m_Log.reset(new LogFile);
        new Utils::SharedQmlEngineHelper(this);
        QVERIFY(m_Files.isValid());
    }
    // Qt Test calls this before every test function and every data row. Run mode and cache must be
    // set before freshStyle(), because a Style picks up its variant defaults and any cached
    // branding when it is constructed; the other way round, one test's branding would leak into
    // the next.
    void init()
    {
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::Desktop);
        Zelcor::Utils::OnTheFlyBrandingCacheHelper::clearCachedContents();
        freshStyle();
        m_Log->mark();
    }
    // Without this the last Style would live until the members of the test object are destroyed.
    // That happens in reverse order of declaration, so m_Files would be gone before it.
    void cleanupTestCase() { m_Style.reset(); }

    void startUpColours_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("PrimaryBackground") << "PrimaryBackground" << rgba("#0079c2", 255);
        QTest::newRow("ChatSeparator") << "ChatSeparator" << rgba("#b4b4b4", 51);
        QTest::newRow("SelectedNavIconBackground") << "SelectedNavIconBackground" << rgba("#d0e6f4", 153);
        QTest::newRow("ChatPrimaryText") << "ChatPrimaryText" << rgba("#0079c2", 153);
        // 76 is 0.3 × 255 = 76.5 with the fraction dropped. The rows with 25, 127 and 229 fit 0.1,
        // 0.5 and 0.9 in the same way, so a conversion that rounds up would give 77, 26, 128 and
        // 230 and fail all four.
        QTest::newRow("UnselectedTabSeparators") << "UnselectedTabSeparators" << rgba("#0079c2", 76);
        QTest::newRow("SelectedThumbnailBackground") << "SelectedThumbnailBackground" << rgba("#ffffff", 25);
        QTest::newRow("SelectedThumbnailIcon") << "SelectedThumbnailIcon" << rgba("#ffffff", 127);
        QTest::newRow("CallControlsBackground") << "CallControlsBackground" << rgba("#f0f0f0", 229);
        QTest::newRow("Icon") << "Icon" << rgba("#475561", 255);
        QTest::newRow("SecondaryBackground") << "SecondaryBackground" << rgba("#627789", 255);
        // Qt::transparent is black with alpha 0, so this row also tells a colour that is really
        // transparent from an opaque black.
        QTest::newRow("conferenceRoomTransparentBg") << "conferenceRoomTransparentBg" << QColor(Qt::transparent);
        QTest::newRow("AppNotification") << "AppNotification" << rgba("#ffda00", 255);
    }
    void startUpColours()
    {
        QFETCH(QString, id);
        QFETCH(QColor, expected);
        // Comparing the packed 8-bit values avoids QColor's own equality, which also looks at the
        // colour model and the 16-bit channels and can call two colours different that look the
        // same.
        QCOMPARE(m_Style->getColor(id).rgba(), expected.rgba());
        QCOMPARE(m_Style->fontFamily(), QStringLiteral("Roboto"));
        QCOMPARE(m_Style->logoSource(), QStringLiteral("qrc:/windows/LoginWindow/login_window_bg.png"));
    }

    // The level passed in decides how many names come back: 7 at level 0, 33 at level 1, 128 at
    // level 2. A colour added to the built-in palette changes these counts, and also the line
    // count in the export test.
    void levelsAndNames()
    {
        QCOMPARE(m_Style->colorNames(0),
            QStringList({ "CellSelectedBackground", "ChatBackground", "IncomingChatBalloon", "OutgoingChatBalloon",
                "PrimaryBackground", "SecondaryBackground", "TertiaryBackground" }));
        QCOMPARE(m_Style->colorNames(1).size(), 33);
        const QStringList all = m_Style->colorNames(2);
        QCOMPARE(all.size(), 128);
        QCOMPARE(all.first(), QStringLiteral("AccentMissedCalls"));
        // The order is case-sensitive: a lower-case "c" has a higher character code than any
        // capital letter, so this name comes after all those that start with a capital.
        QCOMPARE(all.last(), QStringLiteral("conferenceRoomWhiteText"));
        // Asks the font database itself, since fontFamily() could return a name that is not
        // installed and Qt would silently draw with a substitute.
        QVERIFY(QFontDatabase().families().contains(QStringLiteral("Roboto")));
    }

    void unknownIdIsInvalidWithWarning()
    {
        QVERIFY(!m_Style->getColor(QStringLiteral("NoSuchColour")).isValid());
        QVERIFY(m_Log->contains(QStringLiteral("Unsupported color id: NoSuchColour"), QStringLiteral("AppLogger")));
    }

    // Traces one base colour through two changes. Blue #0079c2 becomes red, and the derived rows,
    // still at their defaults, turn red with it. Then the base becomes green, but the derived rows
    // now hold red instead of their default and keep it.
    void changedBaseColourMovesItsDerivedRowsOnce()
    {
        QSignalSpy changed(m_Style.get(), &Style::colorsChanged);
        m_Style->changeColor(QStringLiteral("PrimaryBackground"), QStringLiteral("#ff0000"));
        // This single call is expected to emit twice, whereas setDefaults(), importCsv() and
        // setOnTheFlyBrandingColors() are each expected to emit once, however many rows they
        // touch.
        QCOMPARE(changed.count(), 2);
        for (const char* id : { "PrimaryButton", "SelectedTab", "AccentText", "CallButton", "SwitchIndicatorOn" })
            QCOMPARE(m_Style->getColor(QLatin1String(id)).rgba(), rgba("#ff0000", 255).rgba());
        // Only the colour part is taken over from the base; the row keeps its own alpha, 153 here
        // and 76 in the next check.
        QCOMPARE(m_Style->getColor(QStringLiteral("ChatPrimaryText")).rgba(), rgba("#ff0000", 153).rgba());
        QCOMPARE(m_Style->getColor(QStringLiteral("UnselectedTabSeparators")).rgba(), rgba("#ff0000", 76).rgba());
        // Rows of other sources stay where they were.
        QCOMPARE(m_Style->getColor(QStringLiteral("SelectedIconBar")).rgba(), rgba("#ff3347", 255).rgba());

        // Once moved off their defaults the targets no longer follow.
        m_Style->changeColor(QStringLiteral("PrimaryBackground"), QStringLiteral("#00ff00"));
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).rgba(), rgba("#00ff00", 255).rgba());
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryButton")).rgba(), rgba("#ff0000", 255).rgba());
        QCOMPARE(m_Style->getColor(QStringLiteral("ChatPrimaryText")).rgba(), rgba("#ff0000", 153).rgba());
    }

    void setDefaultsRestoresThePalette()
    {
        m_Style->changeColor(QStringLiteral("PrimaryBackground"), QStringLiteral("#ff0000"));
        m_Style->setFontFamily(QStringLiteral("Serif"), false);
        // The spies are created after the two changes above, so only the signals of setDefaults()
        // are counted.
        QSignalSpy changed(m_Style.get(), &Style::colorsChanged);
        QSignalSpy fontChanged(m_Style.get(), &Style::fontFamilyChanged);
        m_Style->setDefaults(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fontChanged.count(), 1);
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).rgba(), rgba("#0079c2", 255).rgba());
        QCOMPARE(m_Style->getColor(QStringLiteral("ChatPrimaryText")).rgba(), rgba("#0079c2", 153).rgba());
        QCOMPARE(m_Style->fontFamily(), QStringLiteral("Roboto"));
    }

    // Imports one file at two levels. At level 0 only the PrimaryBackground line counts; at level
    // 2 the unknown name NewColour is accepted as well and becomes a new entry of the palette.
    void importAtLevelSkipsHigherLevels()
    {
        const QString path = m_Files.filePath(QStringLiteral("level0.csv"));
        writeFile(path, "PrimaryBackground,#112233\r\nAccentText,#445566\r\nNewColour,#010203\r\n");
        QSignalSpy changed(m_Style.get(), &Style::colorsChanged);
        m_Style->importCsv(QUrl::fromLocalFile(path), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).name(), QStringLiteral("#112233"));
        // AccentText is a Standard colour: its line is skipped and it follows PrimaryBackground.
        QCOMPARE(m_Style->getColor(QStringLiteral("AccentText")).name(), QStringLiteral("#112233"));
        QVERIFY(!m_Style->colorNames(2).contains(QStringLiteral("NewColour")));

        m_Style->importCsv(QUrl::fromLocalFile(path), 2);
        // A count of exactly 1 shows that the new name was added without a duplicate; the next
        // check shows that it belongs to level 2 and stays out of the lower lists.
        QCOMPARE(m_Style->colorNames(2).count(QStringLiteral("NewColour")), 1);
        QVERIFY(!m_Style->colorNames(1).contains(QStringLiteral("NewColour")));
        QCOMPARE(m_Style->getColor(QStringLiteral("NewColour")).name(), QStringLiteral("#010203"));
    }

    void malformedLinesAreIgnoredWithARecord_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("record");
        QTest::newRow("three fields") << QByteArray("PrimaryBackground,#ff0000,extra") << "ignoring a line of 3 fields";
        QTest::newRow("one field") << QByteArray("PrimaryBackground") << "ignoring a line of 1 fields";
        // QColor itself would read eight digits as alpha plus colour. The row pins the stricter
        // rule of the import, which refuses such a value.
        QTest::newRow("eight digits") << QByteArray("PrimaryBackground,#80ff0000") << "invalid color: #80ff0000";
        QTest::newRow("not a colour") << QByteArray("PrimaryBackground,#ff00zz") << "invalid color: #ff00zz";
        // The comma still makes two fields, so this line passes the field count and is refused
        // only when the empty value is taken as a colour.
        QTest::newRow("empty value") << QByteArray("Icon,") << "invalid color: ";
    }
    // Each bad line is followed by a good one, so the test shows both that the bad value leaves
    // the palette alone and that reading goes on after it.
    void malformedLinesAreIgnoredWithARecord()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, record);
        const QString path = m_Files.filePath(QStringLiteral("bad.csv"));
        writeFile(path, line + "\r\nChatBackground,#123456\r\n");
        // Qt's messages reach the log through the program's handler.
        const QtMessageHandler previous = qInstallMessageHandler(QML::qmlAwareMessageHandler);
        m_Style->importCsv(QUrl::fromLocalFile(path), 2);
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the handler installed for the tests that follow.
        qInstallMessageHandler(previous);
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).name(), QStringLiteral("#0079c2"));
        QCOMPARE(m_Style->getColor(QStringLiteral("Icon")).name(), QStringLiteral("#475561"));
        // The good line of the same file is taken.
        QCOMPARE(m_Style->getColor(QStringLiteral("ChatBackground")).name(), QStringLiteral("#123456"));
        // The two kinds of record arrive by different routes: the field count is logged by the
        // application's logger, the refused colour comes in as a Qt message through the handler
        // installed above.
        const QString logger = record.startsWith(QLatin1String("ignoring")) ? "AppLogger" : "QtLogger";
        QVERIFY2(m_Log->contains(record, logger), qPrintable(m_Log->records().join('\n')));
    }

    void unreadableFileChangesNothing()
    {
        QSignalSpy changed(m_Style.get(), &Style::colorsChanged);
        m_Style->importCsv(fileUrl(QStringLiteral("missing.csv")), 2);
        QCOMPARE(changed.count(), 0);
    }

    void exportThenImportGivesTheSamePalette()
    {
        // Random colours make the palette differ from the built-in one, so the import below cannot
        // pass by merely leaving the defaults in place.
        m_Style->randomizeAll(2);
        m_Style->setFontFamily(QStringLiteral("Serif"), false);
        QMap<QString, QRgb> before;
        for (const QString& id : m_Style->colorNames(2))
            before.insert(id, m_Style->getColor(id).rgba());
        QVERIFY(m_Style->exportCsv(fileUrl(QStringLiteral("export.csv")), true, 2));

        QFile file(m_Files.filePath(QStringLiteral("export.csv")));
        // Opened without QIODevice::Text, so the "\r" before each line end is kept and the checks
        // below can see it.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 130); // 128 colours, the font, and the empty rest after the last "\r\n"
        QVERIFY(lines.first().startsWith("AccentMissedCalls,#"));
        QVERIFY(lines.first().endsWith('\r'));
        QVERIFY(lines.contains("defaultFontFamily,Serif\r"));

        // Moves palette and font away from the exported state, so that what is compared afterwards
        // must have come from the file.
        m_Style->setDefaults(2);
        m_Style->importCsv(fileUrl(QStringLiteral("export.csv")), 2);
        // The comparison includes alpha. As the import refuses eight-digit values, the
        // transparency of a row has to survive without being written in that form.
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            QVERIFY2(m_Style->getColor(it.key()).rgba() == it.value(), qPrintable(it.key()));
        QCOMPARE(m_Style->fontFamily(), QStringLiteral("Serif"));
    }

    // QFile does not create missing parent folders, so opening the file fails. The caller learns
    // of it through the false result as well as the log.
    void failedExportIsReported()
    {
        QVERIFY(!m_Style->exportCsv(fileUrl(QStringLiteral("no/such/folder/export.csv")), false, 2));
        QVERIFY(m_Log->contains(QStringLiteral("Cannot write colour file"), QStringLiteral("AppLogger")));
    }

    void invertTwiceRestoresAndRandomKeepsTransparency()
    {
        QMap<QString, QRgb> before;
        for (const QString& id : m_Style->colorNames(2))
            before.insert(id, m_Style->getColor(id).rgba());
        m_Style->invertAll(2);
        // Each channel becomes 255 minus itself: 0x00 gives 0xff, 0x79 (121) gives 134 = 0x86,
        // 0xc2 (194) gives 61 = 0x3d. Doing it twice returns the start value, which the loop below
        // checks for every row, alpha included.
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).name(), QStringLiteral("#ff863d"));
        m_Style->invertAll(2);
        for (auto it = before.constBegin(); it != before.constEnd(); ++it)
            QCOMPARE(m_Style->getColor(it.key()).rgba(), it.value());

        m_Style->randomizeAll(2);
        QCOMPARE(m_Style->getColor(QStringLiteral("conferenceRoomTransparentBg")).alpha(), 0);
        QSet<QRgb> opaque;
        for (const QString& id : m_Style->colorNames(2)) {
            if (id != QLatin1String("conferenceRoomTransparentBg"))
                opaque.insert(m_Style->getColor(id).rgb());
        }
        // 128 names less the transparent one. A set drops duplicates, and rgb() ignores alpha, so
        // the count holds only if randomizeAll() gives every remaining row a colour of its own.
        QCOMPARE(opaque.size(), 127);
    }

    // Plays several program starts, each one a call of freshStyle(): first with variant defaults,
    // then with cached branding, and last after the branding has been withdrawn.
    void serverBrandingResetsAndIsCachedForTheNextStart()
    {
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::DesktopUCaaS);
        freshStyle();
        // Variant defaults of the UCaaS variant.
        QCOMPARE(m_Style->getColor(QStringLiteral("SecondaryBackground")).name(), QStringLiteral("#35aff9"));
        QCOMPARE(m_Style->getColor(QStringLiteral("TertiaryBackground")).name(), QStringLiteral("#0f3044"));
        QCOMPARE(m_Style->getColor(QStringLiteral("CallBackground")).name(), QStringLiteral("#0c2c3e"));

        // A local change that the branding does not mention. It must be gone afterwards, which
        // shows that branding starts from the defaults and not from the current palette.
        m_Style->changeColor(QStringLiteral("ChatBackground"), QStringLiteral("#010101"));
        QSignalSpy changed(m_Style.get(), &Style::colorsChanged);
        QMap<QString, QString> branding;
        branding.insert(QStringLiteral("PrimaryBackground"), QStringLiteral("#aa0000"));
        m_Style->setOnTheFlyBrandingColors(branding);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_Style->getColor(QStringLiteral("ChatBackground")).name(), QStringLiteral("#f8f8f8"));
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryButton")).name(), QStringLiteral("#aa0000"));

        // The next start reads the cached branding back.
        freshStyle();
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).name(), QStringLiteral("#aa0000"));

        QSignalSpy logo(m_Style.get(), &Style::logoSourceChanged);
        // Drops the branding from the running style and from the cache; the fresh start below
        // would otherwise bring #aa0000 back.
        m_Style->refreshBranding();
        QCOMPARE(logo.count(), 1);
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).name(), QStringLiteral("#0079c2"));
        freshStyle();
        QCOMPARE(m_Style->getColor(QStringLiteral("PrimaryBackground")).name(), QStringLiteral("#0079c2"));
    }

    // The style was built by init() in Desktop mode and is not rebuilt here, so both checks show
    // that logoSource() looks at run mode and cache at the time of the call. The second one gets
    // the built-in picture although the cached file is still there.
    void cachedLoginBackgroundIsTheLogo()
    {
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::DesktopUCaaS);
        const QUrl cached = Zelcor::Utils::OnTheFlyBrandingCacheHelper::loginBgCacheFilePath();
        // The cache folder may not exist yet, and writeFile() cannot create it.
        QVERIFY(QDir().mkpath(QFileInfo(cached.toLocalFile()).absolutePath()));
        writeFile(cached.toLocalFile(), "picture");
        QCOMPARE(m_Style->logoSource(), cached.toString());
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::Desktop);
        QCOMPARE(m_Style->logoSource(), QStringLiteral("qrc:/windows/LoginWindow/login_window_bg.png"));
    }

    void pictureTable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("colorId");
        QTest::addColumn<QString>("source");
        QTest::newRow("hover") << "windows/MainWindow/call_hover.png"
                               << "SelectedIcon"
                               << "windows/MainWindow/call_normal.png";
        QTest::newRow("normal") << "windows/MainWindow/call_normal.png"
                                << "Icon"
                                << "windows/MainWindow/call_normal.png";
        QTest::newRow("active group 8") << "windows/MainWindow/Tabs/tab_overflow_down_active.png"
                                        << "SymbolicRed"
                                        << "windows/MainWindow/Tabs/tab_overflow_down_normal.png";
        QTest::newRow("hover group 8") << "windows/MainWindow/Tabs/tab_overflow_down_hover.png"
                                       << "SelectedIcon"
                                       << "windows/MainWindow/Tabs/tab_overflow_down_normal.png";
        QTest::newRow("no suffix") << "windows/MainWindow/new_tab_small.png"
                                   << "SelectedIcon"
                                   << "windows/MainWindow/new_tab_small.png";
        QTest::newRow("avatar") << "presence/avatar_small.png"
                                << "PrimaryButton"
                                << "presence/avatar_small.png";
    }
    // For a known picture, the path gives both the colour to paint it with and the picture to
    // paint. A state such as hover has no picture of its own: call_hover.png is drawn from
    // call_normal.png in the SelectedIcon colour.
    void pictureTable()
    {
        QFETCH(QString, path);
        QFETCH(QString, colorId);
        QFETCH(QString, source);
        QVERIFY(m_Style->isBrandedImage(path));
        QCOMPARE(m_Style->getImageColor(path), m_Style->getColor(colorId));
        QCOMPARE(m_Style->getOriginalImagePath(path), source);
    }

    // Covers two different failures. An unknown picture gives black and an empty source path; a
    // known picture whose state has no colour gives an invalid QColor, so callers cannot detect
    // both cases with isValid() alone.
    void pictureWithoutRecordOrColour()
    {
        QVERIFY(!m_Style->isBrandedImage(QStringLiteral("windows/Nowhere/nothing.png")));
        QCOMPARE(m_Style->getImageColor(QStringLiteral("windows/Nowhere/nothing.png")), QColor(Qt::black));
        QVERIFY(m_Style->getOriginalImagePath(QStringLiteral("windows/Nowhere/nothing.png")).isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("isBrandedImage( imagePath ) failed. Returning from failed "
                                               "assertion with return value")));
        QVERIFY(m_Log->contains(QStringLiteral("isBrandedImage( imageBase ) failed")));
        // Group 24 names no hover colour.
        m_Log->mark();
        QVERIFY(!m_Style->getImageColor(QStringLiteral("windows/MainWindow/new_tab_small_hover.png")).isValid());
        QVERIFY(m_Log->contains(QStringLiteral("Unsupported color id: ")));
        // Suffix texts are removed wherever they stand.
        QCOMPARE(QML::PngColorTable::baseName(QStringLiteral("a_normal/b_hover_active.png")), QStringLiteral("a/b"));
    }
};

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
