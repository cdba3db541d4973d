// The window registry's sign-out and session-close clean-up, the placement operations, and the
// widget window bases they work on.

#include "Utils/windowmanager.h"
#include "Widgets/popup_window.h"
#include "Widgets/window.h"
#include "qml_test_window.h"
#include "zelcor/setting/settings.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

class RefusingWindow : public Widgets::Window
{
public:
    RefusingWindow()
        : Widgets::Window(nullptr, false, false)
    { }
    bool canClose() override { return false; }
};

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class TestWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void signOutClosesWhatMayCloseAndSessionCloseDeletesAll()
    {
        Utils::WindowManager manager;
        QPointer<Widgets::Window> willing = new Widgets::Window(nullptr, false, false);
        QPointer<RefusingWindow> refusing = new RefusingWindow;
        QWidget child(nullptr);
        auto* inner = new QWidget(&child);
        manager.registerWindow(willing);
        manager.registerWindow(refusing);
        manager.registerWindow(inner); // not a top-level window: ignored
        willing->show();
        refusing->show();
        child.show();

        manager.cbSigningOut();
        QTRY_VERIFY(!willing);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(refusing);
        QVERIFY(refusing->isVisible());

        QSignalSpy hidden(&manager, &Utils::WindowManager::hideWindows);
        manager.cbSessionClosed();
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!refusing || !refusing->isVisible());
        QTRY_VERIFY(!refusing);
        QVERIFY(inner->isVisible());
    }

    void defaultPosition_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("requested");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        // Available area 900 x 600 at the origin: a third is 300 x 200, its centre (449, 299).
        QTest::newRow("small window") << QSize(100, 100) << QRect() << QPoint(299, 199) << QSize(300, 200);
        QTest::newRow("large window") << QSize(400, 300) << QRect() << QPoint(249, 149) << QSize(400, 300);
        QTest::newRow("requested size") << QSize(100, 100) << QRect(0, 0, 500, 401) << QPoint(199, 99)
                                        << QSize(500, 401);
    }

    void defaultPosition()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, requested);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QSize defaultSize;
        QCOMPARE(Utils::WindowManager::defaultWindowPosition(QRect(0, 0, 900, 600), frame, requested, defaultSize),
            position);
        QCOMPARE(defaultSize, size);
    }

    void threeWindowsOfOneKindCascade()
    {
        std::vector<std::unique_ptr<TestSupport::QmlTestWindow>> windows;
        for (int i = 0; i < 3; ++i) {
            windows.push_back(std::make_unique<TestSupport::QmlTestWindow>());
            windows.back()->resize(120, 90);
        }
        QSize defaultSize;
        const QPoint origin = Utils::WindowManager::defaultWindowPosition(
            availableArea(), windows.front()->frameGeometry().size(), QRect(), defaultSize);
        for (auto& window : windows)
            Utils::WindowManager::positionCascadingWindow(window.get());
        // Each stands one pixel up and left of its candidate, 20 pixels further down and right.
        QCOMPARE(windows[0]->position(), origin - QPoint(1, 1));
        QCOMPARE(windows[1]->position(), origin + QPoint(19, 19));
        QCOMPARE(windows[2]->position(), origin + QPoint(39, 39));

        // A window of another kind is not pushed by them.
        QWindow other;
        other.resize(120, 90);
        Utils::WindowManager::positionCascadingWindow(&other);
        QCOMPARE(other.position(), origin - QPoint(1, 1));
    }

    void keepWindowOnScreen()
    {
        const QRect area = availableArea();
        QWindow window;
        window.resize(200, 150);
        window.setPosition(area.right() + 500, area.bottom() + 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Utils::WindowManager::keepWindowOnScreen(&window, window.width(), window.height());
        QTRY_VERIFY(area.contains(window.frameGeometry()));
        QCOMPARE(window.frameGeometry().bottomRight(), area.bottomRight());

        // Left and above the area: pulled to its top-left corner.
        window.setPosition(area.left() - 300, area.top() - 300);
        Utils::WindowManager::keepWindowOnScreen(&window, window.width(), window.height());
        QTRY_COMPARE(window.frameGeometry().topLeft(), area.topLeft());
    }

    // A window asked for beyond the screen's corner, or taller than the screen, lies whole on it,
    // also before it is shown; with room enough its corner is at the point.
    void placeOnScreenAtKeepsTheWindowOnScreen_data()
    {
        QTest::addColumn<QPoint>("offset"); // from the area's top-left corner
        QTest::addColumn<int>("extraHeight"); // over half the area's height
        QTest::addColumn<bool>("atPoint");
        QTest::newRow("room enough") << QPoint(30, 20) << 0 << true;
        QTest::newRow("past the bottom right") << QPoint(100000, 100000) << 0 << false;
        QTest::newRow("taller than the screen") << QPoint(30, 20) << 100000 << false;
        QTest::newRow("left of and above it") << QPoint(-5000, -5000) << 0 << false;
    }
    void placeOnScreenAtKeepsTheWindowOnScreen()
    {
        QFETCH(QPoint, offset);
        QFETCH(int, extraHeight);
        QFETCH(bool, atPoint);
        const QRect area = availableArea();
        const QSize wanted(400, area.height() / 2 + extraHeight);
        const QPoint point = area.topLeft() + offset;
        QWindow window;
        Utils::WindowManager::placeOnScreenAt(&window, point, wanted);
        const QRect frame = window.geometry().marginsAdded(window.frameMargins());
        QVERIFY(area.contains(frame));
        QCOMPARE(window.width(), 400);
        const QMargins margins = window.frameMargins();
        QCOMPARE(window.height(), qMin(wanted.height(), area.height() - margins.top() - margins.bottom()));
        QCOMPARE(window.position() == point, atPoint);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame the window system tells on showing is taken in.
        QTRY_VERIFY(area.contains(window.frameGeometry()));
    }

    // A box far smaller than a third of the screen stands in its middle, a window as a widget.
    void aSmallBoxIsCentred()
    {
        const QRect area = Utils::WindowManager::mainWindowAvailableGeometry();
        QWindow window;
        window.resize(300, 120);
        Utils::WindowManager::centerWindow(&window);
        QVERIFY2(qAbs(window.frameGeometry().center().x() - area.center().x()) <= 1
                && qAbs(window.frameGeometry().center().y() - area.center().y()) <= 1,
            qPrintable(QStringLiteral("at %1,%2").arg(window.x()).arg(window.y())));
        QWidget box;
        box.resize(300, 120);
        Utils::WindowManager::centerWindow(&box);
        QVERIFY(qAbs(box.frameGeometry().center().x() - area.center().x()) <= 1);
    }

    // Boxes centred while another shows at that point step aside, so none hides another.
    void centredWidgetsDoNotCoverEachOther()
    {
        std::vector<std::unique_ptr<QWidget>> boxes;
        auto centred = [&boxes]() {
            boxes.push_back(std::make_unique<QWidget>());
            boxes.back()->resize(300, 120);
            Utils::WindowManager::centerWindow(boxes.back().get());
            return boxes.back().get();
        };
        QWidget* first = centred();
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first));
        for (const int step : { 20, 40 }) {
            QWidget* next = centred();
            QCOMPARE(next->pos(), first->pos() + QPoint(step, step));
            next->show();
            QVERIFY(QTest::qWaitForWindowExposed(next));
        }
        // Once the first has gone its place is free again.
        first->hide();
        QCOMPARE(centred()->pos(), first->pos());
    }

    void keepWindowOnScreenLeavesHiddenAndMaximisedAlone()
    {
        const QRect area = availableArea();
        const QPoint away(area.right() + 500, area.bottom() + 500);
        QWindow hidden;
        hidden.resize(200, 150);
        hidden.setPosition(away);
        Utils::WindowManager::keepWindowOnScreen(&hidden, 200, 150);
        QCOMPARE(hidden.position(), away);

        QWindow maximised;
        maximised.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&maximised));
        const QRect before = maximised.geometry();
        Utils::WindowManager::keepWindowOnScreen(&maximised, area.width() * 2, area.height() * 2);
        QCOMPARE(maximised.geometry(), before);
    }

    void restoreGeometryBelowTheTitleBar()
    {
        const QRect area = availableArea();
        QWindow window;
        const int titleBar = Utils::WindowManager::titleBarHeight();
        QCOMPARE(titleBar, 31);
        const QRect saved(area.left() + 100, area.top() + 10, 300, 200);
        Utils::WindowManager::restoreWindowGeometry(&window, saved);
        QCOMPARE(window.position(), QPoint(saved.x(), titleBar));
        QCOMPARE(window.size(), QSize(300, 200 - (titleBar - saved.y())));
    }

    void restoreGeometryThatFitsNoScreenShrinksAndPullsBack()
    {
        const QRect area = availableArea();
        QWindow window;
        window.resize(100, 100);
        const QRect saved(area.left() + 50, area.top() + 50, area.width() * 2, 100);
        Utils::WindowManager::restoreWindowGeometry(&window, saved);
        QCOMPARE(window.width(), area.width() - Utils::WindowManager::horizontalFrameWidth());
        QCOMPARE(window.height(), 100);
        QVERIFY(window.isVisible());
        QTRY_VERIFY(area.contains(window.frameGeometry()));
    }

    void widgetWindowClosesUnlessItRefuses()
    {
        auto* refusing = new RefusingWindow;
        QPointer<RefusingWindow> guard = refusing;
        refusing->show();
        QVERIFY(QTest::qWaitForWindowExposed(refusing));
        QVERIFY(!refusing->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard && refusing->isVisible());
        delete refusing;

        QPointer<Widgets::Window> willing = new Widgets::Window(nullptr, false, false);
        willing->show();
        QVERIFY(willing->close());
        QTRY_VERIFY(!willing); // deleted on close
    }

    void widgetWindowStaysOnTopByFlagOrSetting()
    {
        Widgets::Window plain(nullptr, false, false);
        QVERIFY(!plain.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        Widgets::Window asked(nullptr, true, false);
        QVERIFY(asked.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        QVERIFY(settings.setValue(Zelcor::Setting::Keys::StayOnTop, true));
        Widgets::Window configured(nullptr, false, false);
        QVERIFY(configured.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(settings.setValue(Zelcor::Setting::Keys::StayOnTop, false));
    }

    void popupWindowFramesOneContent()
    {
        PopupWindow popup(false, false, nullptr);
        QCOMPARE(popup.objectName(), QStringLiteral("popupWindow"));
        auto* layout = popup.findChild<QVBoxLayout*>(QStringLiteral("popupContentsLayout"));
        QVERIFY(layout);
        auto* first = new QLabel(QStringLiteral("first"), &popup);
        auto* second = new QLabel(QStringLiteral("second"), &popup);
        popup.setContent(first, 0);
        popup.setContent(second, 12);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(0)->widget(), second);
        QCOMPARE(layout->itemAt(1)->spacerItem()->sizeHint(), QSize(1, 12));

        popup.setResizable(false);
        QVERIFY(!popup.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(popup.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        popup.setResizable(true);
        QVERIFY(popup.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        popup.setPopupTitle(QStringLiteral("Title"));
        QCOMPARE(popup.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(popup.windowIconText(), QStringLiteral("Title"));
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
