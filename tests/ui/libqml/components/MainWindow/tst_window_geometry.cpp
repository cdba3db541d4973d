// The main window's geometry on a plain window: the smallest height from the banners and the
// executive selector, the widest list without tabs, the area widths' change signals, and the
// normal geometry saved on the way out and read back at the next start.

#include "qml_test_window.h"

#include "Utils/windowmanager.h"
#include "libqml/components/MainWindow/window_geometry.h"
#include "libqml/window/qml_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QScreen>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QML::WindowGeometry;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

// Tests WindowGeometry on a bare window, with heights and widths worked out from small
// configurations. The settings file is the only way from one geometry object to the next, so it is
// kept in a temporary folder and deleted before each test function and data row. To bring a
// geometry back, the code needs this order: remember the frame while the window is normal, set the
// area widths, save, then restore with a new object.
class TestWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        Settings::setPath(SettingKey::Application, m_Folder.path());
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }
    // Without this a saved size from an earlier test would replace the defaults that the next one
    // expects.
    void init() { QFile::remove(Settings::filePath(SettingKey::Application)); }
    void cleanupTestCase() { m_Engine.reset(); }

    void minimumHeightMakesRoomForBannerAndSelector_data()
    {
        // The map's keys are configuration ids written as text, because a QVariantMap takes only
        // strings; the test turns them back into numbers.
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<int>("height"); // without the menu bar
        QTest::newRow("no banner: the smallest one") << QVariantMap() << 565;
        // A banner of 80 gives 595 and one of 70 gives 585, so 515 is left for the rest of the
        // window.
        QTest::newRow("banner") << QVariantMap { { QString::number(Ids::BannerEnabled), true },
            { QString::number(Ids::BannerHeight), 80 } }
                                << 595;
        // 515 + 10 would be 525, which is below the smallest height, so 565 holds.
        QTest::newRow("low banner") << QVariantMap { { QString::number(Ids::BannerEnabled), true },
            { QString::number(Ids::BannerHeight), 10 } }
                                    << 565;
        // Both banners are on, but only one is counted: 515 + 70 = 585, where the other would give
        // 605.
        QTest::newRow("Ostrel banner wins") << QVariantMap { { QString::number(Ids::OstrelBannerEnabled), true },
            { QString::number(Ids::OstrelBannerHeight), 70 }, { QString::number(Ids::BannerEnabled), true },
            { QString::number(Ids::BannerHeight), 90 } }
                                            << 585;
        // The selector adds 20 to the smallest height: 565 + 20 = 585.
        QTest::newRow("executive selector") << QVariantMap { { QString::number(Ids::ExecutivesEnabled), true } } << 585;
    }
    void minimumHeightMakesRoomForBannerAndSelector()
    {
        QFETCH(QVariantMap, values);
        QFETCH(int, height);
        Zelcor::Configuration::Config config;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            config.setValue(it.key().toInt(), it.value());
        QML::Window window;
        WindowGeometry geometry(&window, &config);
        // The menu bar's height is added on both sides of the comparison, because it is not the
        // same on each platform.
        QCOMPARE(geometry.minimumHeight(), height + Utils::WindowManager::menuBarHeight());
        // A missing configuration counts as one with nothing switched on.
        WindowGeometry withoutConfig(&window, nullptr);
        QCOMPARE(withoutConfig.minimumHeight(), 565 + Utils::WindowManager::menuBarHeight());
    }

    void listAloneIsNoWiderThanItsWidest()
    {
        QML::Window window;
        WindowGeometry geometry(&window, nullptr);
        QStringListModel tabs;
        QCOMPARE(geometry.maximumSize(nullptr).width(), WindowGeometry::MaxWidthExcludingTabs);
        // An empty model is treated like no model; a single tab is enough to lift the limit to the
        // screen's available width.
        QCOMPARE(geometry.maximumSize(&tabs).width(), WindowGeometry::MaxWidthExcludingTabs);
        tabs.setStringList({ QStringLiteral("tab") });
        QCOMPARE(geometry.maximumSize(&tabs).width(), window.screen()->availableSize().width());
        // Each side is 80 percent of the screen, rounded: 1920 by 1080 gives 1536 by 864.
        QCOMPARE(geometry.usableScreenSize(),
            QSize(qRound(geometry.screenSize().width() * 0.8), qRound(geometry.screenSize().height() * 0.8)));
    }

    void areaWidthsSignalRealChangesOnly()
    {
        QML::Window window;
        WindowGeometry geometry(&window, nullptr);
        QSignalSpy left(&geometry, &WindowGeometry::leftAreaWidthChanged);
        QSignalSpy communications(&geometry, &WindowGeometry::communicationAreaWidthChanged);
        geometry.setLeftAreaWidth(300);
        // The same width again must stay silent, otherwise code that writes the width back on a
        // change would run more than needed.
        geometry.setLeftAreaWidth(300);
        geometry.setCommunicationAreaWidth(500);
        geometry.setCommunicationAreaWidth(500);
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.at(0).at(0).toInt(), 300);
        QCOMPARE(communications.count(), 1);
        QCOMPARE(communications.at(0).at(0).toInt(), 500);
    }

    void savedGeometryComesBack()
    {
        QML::Window window;
        {
            WindowGeometry neverShown(&window, nullptr);
            // Nothing was remembered, so save() must not write a width; a stored one would later
            // be taken for the user's.
            neverShown.save();
            QVERIFY(!Settings(SettingKey::Application).contains(Keys::MainWindowWidth));

            WindowGeometry geometry(&window, nullptr);
            // With nothing saved the defaults apply: top left corner, 288 for the list and 603 for
            // the communication area.
            const QRect first = geometry.restoredGeometry();
            QCOMPARE(first.topLeft(), QPoint(0, 0));
            QCOMPARE(first.width(), 288);
            QCOMPARE(geometry.communicationAreaWidth(), 603);
            // The smallest height gives way to a small screen: if 80 percent of the screen is 480,
            // the window starts 480 high.
            QCOMPARE(first.height(), qMin(geometry.minimumHeight(), geometry.usableScreenSize().height()));

            window.setGeometry(QRect(40, 50, 300, 600));
            // Has to come while the window is still in its normal state, as this is the frame that
            // is kept.
            geometry.rememberNormalGeometry();
            // A maximised window's frame is not what comes back.
            window.setWindowState(Qt::WindowMaximized);
            // Called again while maximised, this must leave the frame remembered before as it is.
            geometry.rememberNormalGeometry();
            // Deliberately not the window's own width of 300, so the restored value shows which of
            // the two was saved.
            geometry.setLeftAreaWidth(310);
            geometry.setCommunicationAreaWidth(620);
            geometry.save();
        }
        // The earlier objects ended with the block, so all that this one knows comes from the
        // settings.
        WindowGeometry next(&window, nullptr);
        // Position and height come from the remembered frame, the width from the left area: 310,
        // not 300.
        QCOMPARE(next.restoredGeometry(), QRect(40, 50, 310, 600));
        QCOMPARE(next.communicationAreaWidth(), 620);
    }

private:
    QTemporaryDir m_Folder;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestWindowGeometry)
#include "tst_window_geometry.moc"
