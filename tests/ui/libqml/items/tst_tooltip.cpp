// The ToolTip item and the one tooltip window: delay, display time by length, placement near the
// cursor, the user's switch, and one window serving every item without building its document
// again.

#include "kelo_build_paths.h"
#include "libqml/items/qml_tooltip.h"
#include "libqml/items/tooltip_view.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/setting/settings.h"

#include <QQuickItem>
#include <QTimer>
#include <QtTest>

#include <memory>

using QML::QmlToolTip;
using QML::ToolTipView;

namespace {

const QString documentPath = QStringLiteral(KELO_SOURCE_DIR "/tests/ui/libqml/items/documents/ToolTips.qml");

void setTooltipsOn(bool on)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).setValue(Zelcor::Setting::Keys::ShowTooltips, on);
}

QTimer* timer(QmlToolTip* item, const char* name)
{
    return item->findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QString shownText(ToolTipView* view)
{
    QQuickItem* label = TestSupport::findItem(view, QStringLiteral("toolTipLabel"));
    return label ? label->property("text").toString() : QStringLiteral("<no label>");
}

} // namespace

class TestToolTip : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
    QmlToolTip* m_First = nullptr;
    QmlToolTip* m_Second = nullptr;

private slots:
    void initTestCase()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
    }

    void init()
    {
        setTooltipsOn(true);
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        QVERIFY(m_Window->loadDocument(documentPath));
        m_First = qobject_cast<QmlToolTip*>(TestSupport::findItem(m_Window.get(), QStringLiteral("firstToolTip")));
        m_Second = qobject_cast<QmlToolTip*>(TestSupport::findItem(m_Window.get(), QStringLiteral("secondToolTip")));
        QVERIFY(m_First && m_Second);
    }

    void cleanup()
    {
        m_Window.reset();
        ToolTipView::instance()->hide();
        QVERIFY_NO_QML_WARNINGS(*m_Guard);
    }

    void cleanupTestCase()
    {
        ToolTipView::deleteInstance();
        m_Guard.reset();
        m_Engine.reset();
    }

    // Items alone make no view; the first tooltip shown makes it, with its content.
    void theViewWaitsForTheFirstTooltip()
    {
        const auto views = [] {
            int count = 0;
            for (QWindow* window : QGuiApplication::allWindows())
                count += qobject_cast<ToolTipView*>(window) ? 1 : 0;
            return count;
        };
        QCOMPARE(views(), 0);
        m_First->showToolTip(QStringLiteral("first"), 0);
        QCOMPARE(views(), 1);
        QVERIFY(ToolTipView::instance()->rootObject());
        QTRY_VERIFY(ToolTipView::instance()->isVisible());
    }

    void oneViewServesEveryItemWithoutReloading()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("first"), 0);
        QQuickItem* content = view->rootObject();
        QVERIFY(content);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(shownText(view), QStringLiteral("first"));
        m_Second->showToolTip(QStringLiteral("second one"), 0);
        QTRY_COMPARE(shownText(view), QStringLiteral("second one"));

        // Items of another window use the same view and the same content.
        TestSupport::QmlTestWindow other;
        QVERIFY(other.loadDocument(documentPath));
        auto* third = qobject_cast<QmlToolTip*>(TestSupport::findItem(&other, QStringLiteral("firstToolTip")));
        QVERIFY(third);
        third->showToolTip(QStringLiteral("third"), 0);
        QTRY_COMPARE(shownText(view), QStringLiteral("third"));
        QCOMPARE(ToolTipView::instance(), view);
        QCOMPARE(view->rootObject(), content);
        // The view follows the size of its text.
        QVERIFY(view->width() > 10);
        QTRY_COMPARE(view->width(), int(content->width()));
    }

    void appearsAfterItsDelay()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("hello"));
        QCOMPARE(timer(m_First, "showTimer")->interval(), 500);
        QVERIFY(timer(m_First, "showTimer")->isActive());

        m_First->showToolTip(QStringLiteral("hello"), 150);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!view->isVisible());
        QTRY_VERIFY(view->isVisible());
        QVERIFY(elapsed.elapsed() >= 140);
        QCOMPARE(timer(m_First, "hideTimer")->interval(), 10000);
        QVERIFY(timer(m_First, "hideTimer")->isActive());

        // Shown: the next text replaces it at once.
        m_Second->showToolTip(QStringLiteral("next"), 5000);
        QCOMPARE(timer(m_Second, "showTimer")->interval(), 0);
        QTRY_COMPARE(shownText(view), QStringLiteral("next"));
        QVERIFY(view->isVisible());
    }

    void displayTimeFollowsTheLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("expected");
        QTest::newRow("20 characters") << 20 << 0 << 10000;
        QTest::newRow("100 characters") << 100 << 0 << 10000;
        QTest::newRow("150 characters") << 150 << 0 << 12000;
        QTest::newRow("given time") << 150 << 3000 << 3000;
    }

    void displayTimeFollowsTheLength()
    {
        QFETCH(int, length);
        QFETCH(int, given);
        QFETCH(int, expected);
        const QString text(length, QLatin1Char('x'));
        QCOMPARE(QmlToolTip::displayTime(text, given), expected);
        m_First->showToolTip(text, 0, given);
        QTRY_VERIFY(timer(m_First, "hideTimer")->isActive());
        QCOMPARE(timer(m_First, "hideTimer")->interval(), expected);
    }

    void hidesAfterItsDisplayTime()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("short-lived"), 0, 100);
        QTRY_VERIFY(view->isVisible());
        QTRY_VERIFY(!view->isVisible());
        // Parked far off screen (the platform may add its frame to the position).
        QVERIFY(view->x() < -9000 && view->y() < -9000);
    }

    void emptyTextHides()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("something"), 0);
        QTRY_VERIFY(view->isVisible());
        m_First->showToolTip(QString());
        QVERIFY(!view->isVisible());
    }

    void placementNearTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        // For a view of 100 x 20.
        QTest::newRow("middle") << QPoint(400, 300) << QRect(0, 0, 1920, 1040) << QPoint(402, 321);
        QTest::newRow("bottom-right corner") << QPoint(1900, 1030) << QRect(0, 0, 1920, 1040) << QPoint(1798, 989);
        QTest::newRow("right edge of a second screen")
            << QPoint(3830, 100) << QRect(1920, 0, 1920, 1040) << QPoint(3728, 121);
        QTest::newRow("below a top panel") << QPoint(50, 1035) << QRect(0, 40, 1920, 1000) << QPoint(52, 994);
    }

    void placementNearTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(QmlToolTip::toolTipPosition(cursor, area, QSize(100, 20)), expected);
    }

    void userSwitchOffShowsNothing()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("before"), 0);
        QTRY_VERIFY(view->isVisible());
        setTooltipsOn(false);
        m_Second->showToolTip(QStringLiteral("while off"), 0);
        QCOMPARE(view->text(), QStringLiteral("before"));
        QVERIFY(!timer(m_Second, "showTimer")->isActive());
        // Hiding still works.
        m_Second->hideToolTip();
        QVERIFY(!view->isVisible());
        setTooltipsOn(true);
        m_Second->showToolTip(QStringLiteral("on again"), 0);
        QTRY_VERIFY(view->isVisible());
    }

    void closeRequestIsRefused()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("stays"), 0);
        QTRY_VERIFY(view->isVisible());
        QPointer<ToolTipView> guarded(view);
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guarded);
        QCOMPARE(ToolTipView::instance(), view);
    }

    void itemGoneWhileShownHidesTheView()
    {
        ToolTipView* view = ToolTipView::instance();
        m_First->showToolTip(QStringLiteral("orphan"), 0);
        QTRY_VERIFY(view->isVisible());
        m_Window.reset();
        QVERIFY(!view->isVisible());
    }
};

QTEST_MAIN(TestToolTip)
#include "tst_tooltip.moc"
