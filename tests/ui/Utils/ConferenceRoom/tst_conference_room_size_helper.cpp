// The meeting-room screens size everything from one table scaled to the screen.

#include "Utils/ConferenceRoom/conference_room_size_helper.h"

#include <QMetaEnum>
#include <QtTest>

using Size = Utils::ConferenceRoomSizeHelper;

// Checks the pixel sizes computed from a screen's dimensions without a real screen, as each helper
// is built from a plain QSize. A table pins exact values, a loop over the enum checks which
// dimension each size follows, and the last test pins the bounds of the 4K rule, which also
// decides the side margins.
Q_DECLARE_METATYPE(Utils::ConferenceRoomSizeHelper::SizeName)

class TestConferenceRoomSizeHelper : public QObject
{
    Q_OBJECT
private slots:
    void pixelValues_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<Size::SizeName>("name");
        QTest::addColumn<int>("pixels");
        const QSize fullHd(1920, 1080);
        const QSize uhd(3840, 2160);
        const QSize almostUhd(3840, 2000);
        // Together with 1299 on the 4K row this shows the truncation: a scaled value between 649.5
        // and 650 becomes 649, and twice that becomes 1299.
        QTest::newRow("content width, truncated") << fullHd << Size::MainViewContentAreaWidth << 649;
        QTest::newRow("normal font") << fullHd << Size::MainViewNormalTextFontSize << 30;
        QTest::newRow("side margin of a width") << fullHd << Size::HorizontalSideMargin << 48;
        QTest::newRow("side margin of a height") << fullHd << Size::VerticalSideMargin << 27;
        QTest::newRow("focus ring") << fullHd << Size::FocusIndicatorWidth << 3;
        QTest::newRow("setup width") << fullHd << Size::SetupWindowWidth << 1228;
        QTest::newRow("setup height") << fullHd << Size::SetupWindowHeight << 691;
        QTest::newRow("upload dialog") << fullHd << Size::UploadLogsDialogWidth << 480;
        QTest::newRow("left pane of a width") << fullHd << Size::LeftPaneWidth << 384;
        QTest::newRow("button spacing") << fullHd << Size::ButtonSpacing << 0;
        QTest::newRow("last name") << fullHd << Size::SetupSmallTextFontSize << 24;
        // Margins take a smaller share on 4K: 38 of 3840 is about 1 percent, while 48 of 1920 is
        // 2.5 percent.
        QTest::newRow("4K horizontal margin") << uhd << Size::HorizontalSideMargin << 38;
        QTest::newRow("4K vertical margin") << uhd << Size::VerticalSideMargin << 21;
        QTest::newRow("4K content width") << uhd << Size::MainViewContentAreaWidth << 1299;
        QTest::newRow("4K button spacing") << uhd << Size::ButtonSpacing << 0;
        // A height of 2000 misses the 4K rule, so the 2.5 percent share stays: 96 of 3840, and 50
        // of 2000 in the next row.
        QTest::newRow("not quite 4K keeps wide margins") << almostUhd << Size::HorizontalSideMargin << 96;
        QTest::newRow("not quite 4K, vertical") << almostUhd << Size::VerticalSideMargin << 50;
        // A default QSize is invalid, with -1 for both sides; the result must still be 0.
        QTest::newRow("no screen") << QSize() << Size::MainViewContentAreaWidth << 0;
    }
    void pixelValues()
    {
        QFETCH(QSize, screen);
        QFETCH(Size::SizeName, name);
        QFETCH(int, pixels);
        const Size sizes(screen, nullptr);
        QCOMPARE(sizes.getSize(name), pixels);
    }

    // Every name has a value; only the five width names follow the width.
    void everyNameFollowsItsDimension()
    {
        // Neither screen is 4K, as each has one side of only 1000, so the margin rule is the same
        // for both and only the swapped sides differ.
        const Size wide(QSize(4000, 1000), nullptr);
        const Size tall(QSize(1000, 4000), nullptr);
        const QList<int> ofWidth { Size::MainViewContentAreaWidth, Size::HorizontalSideMargin, Size::LeftPaneWidth,
            Size::UploadLogsDialogWidth, Size::SetupWindowWidth };
        const QMetaEnum names = QMetaEnum::fromType<Size::SizeName>();
        QCOMPARE(names.keyCount(), 58);
        for (int index = 0; index < names.keyCount(); ++index) {
            const auto name = static_cast<Size::SizeName>(names.value(index));
            if (name == Size::ButtonSpacing) {
                QCOMPARE(wide.getSize(name), 0);
                continue;
            }
            QVERIFY2(wide.getSize(name) > 0, names.key(index));
            const bool widthName = ofWidth.contains(name);
            // For a name outside ofWidth this demands only that the wide screen's size is not the
            // larger one.
            QCOMPARE(wide.getSize(name) > tall.getSize(name), widthName);
        }
        QCOMPARE(wide.getSize(static_cast<Size::SizeName>(999)), 0);
    }

    void fourKRule()
    {
        // Both limits themselves count as 4K, and both sides must reach them: 3840 by 2000 fails
        // on height, 3000 by 2160 on width.
        QVERIFY(Size(QSize(3840, 2160), nullptr).is4K());
        QVERIFY(Size(QSize(5120, 2880), nullptr).is4K());
        QVERIFY(!Size(QSize(3840, 2000), nullptr).is4K());
        QVERIFY(!Size(QSize(3000, 2160), nullptr).is4K());
    }
};

QTEST_GUILESS_MAIN(TestConferenceRoomSizeHelper)
#include "tst_conference_room_size_helper.moc"
