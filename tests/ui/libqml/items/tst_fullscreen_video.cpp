// The full-screen voicemail player: the entry property, the hand-over of media and position in
// and out of the window, entries that go away, and the window's document.

#include "libqml/items/fullscreen_video_window.h"
#include "libqml/items/voicemail_video.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "voicemail_entry_fixture.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Drives a FullScreenVideo item together with the window it hands out through fullScreenWindow().
// Each test builds its own item; what they share is the engine scope held for the whole run. Path
// and position go from the entry to the window when the entry is set and again when it changes,
// emitting enterFullScreen shows the window, and exitFullScreenAndHide carries the position back
// to the entry. Signal spies on the item and the window watch both directions.
class TestFullScreenVideo : public QObject
{
    Q_OBJECT

private slots:
    // Held for the whole run, so the tests below open no engine scope of their own.
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void windowDocumentLoadsWithoutWarnings()
    {
        // Stands outside the inner block so that warnings raised while the item is destroyed count
        // too.
        TestSupport::QmlWarningGuard guard;
        {
            QML::FullScreenVideo item;
            QML::FullScreenVideoWindow* window = item.fullScreenWindow();
            QVERIFY(window);
            QVERIFY(window->rootObject());
            QVERIFY(!window->isVisible());
            QVERIFY(window->isAlwaysOnTop());
            QVERIFY(window->rootObject()->findChild<QObject*>(QStringLiteral("fullScreenVideo")));
        }
        // Objects given to deleteLater go when their DeferredDelete events run. Sending these now
        // makes that happen while the guard still listens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void entryIsWrittenOnce()
    {
        QML::FullScreenVideo item;
        VoiceMailEntryFixture entry;
        QSignalSpy changed(&item, &QML::FullScreenVideo::entryChanged);
        item.setEntry(&entry);
        item.setEntry(&entry);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item.entry(), &entry);

        // An object of another type is not ignored: it replaces the entry with none, so the count
        // goes from 1 to 2.
        QObject notAnEntry;
        item.setEntry(&notAnEntry);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(item.entry(), nullptr);
    }

    void handsMediaAndPositionIn()
    {
        QML::FullScreenVideo item;
        QML::FullScreenVideoWindow* window = item.fullScreenWindow();
        VoiceMailEntryFixture entry;
        // The blank in the name shows that the path becomes a URL as a local file, not by parsing
        // it as URL text.
        entry.setMediaPath(QStringLiteral("/tmp/voicemail one.mp4"));
        entry.setMediaPosition(4200);
        QSignalSpy sources(window, &QML::FullScreenVideoWindow::mediaSourceChanged);
        QSignalSpy positions(window, &QML::FullScreenVideoWindow::mediaPositionChanged);
        QSignalSpy plays(window, &QML::FullScreenVideoWindow::playMedia);
        item.setEntry(&entry);
        QCOMPARE(window->mediaSource(), QUrl::fromLocalFile(QStringLiteral("/tmp/voicemail one.mp4")));
        QCOMPARE(positions.last().at(0).toLongLong(), 4200);

        // The argument says whether to play: with false the window appears but playMedia stays
        // silent.
        emit item.enterFullScreen(false);
        QVERIFY(window->isVisible());
        QCOMPARE(positions.last().at(0).toLongLong(), 4200);
        QTest::qWait(120); // past the window's own play delay
        QCOMPARE(plays.count(), 0);
        window->hide();

        QElapsedTimer timer;
        timer.start();
        // With true, playMedia comes late: none straight after the emit, and not before 40 ms have
        // passed.
        emit item.enterFullScreen(true);
        QCOMPARE(plays.count(), 0);
        QVERIFY(plays.wait(1000));
        QVERIFY(timer.elapsed() >= 40);

        // The entry's own changes reach the window.
        const int before = sources.count();
        entry.setMediaPath(QStringLiteral("/tmp/other.mp4"));
        QCOMPARE(sources.count(), before + 1);
        entry.setMediaPosition(10);
        QCOMPARE(positions.last().at(0).toLongLong(), 10);
    }

    void leavingWritesThePositionBack()
    {
        QML::FullScreenVideo item;
        QML::FullScreenVideoWindow* window = item.fullScreenWindow();
        VoiceMailEntryFixture entry;
        entry.setMediaPosition(500);
        item.setEntry(&entry);
        QSignalSpy exits(&item, &QML::FullScreenVideo::exitFullScreen);
        emit item.enterFullScreen(false);
        QVERIFY(window->isVisible());

        // The document's own way out: the player is not playing, so playback does not continue,
        // and the position it was shown at goes back unchanged.
        QVERIFY(QMetaObject::invokeMethod(window->rootObject(), "leaveFullScreen"));
        QCOMPARE(exits.count(), 1);
        QCOMPARE(exits.at(0).at(0).toBool(), false);
        QVERIFY(!window->isVisible());
        QCOMPARE(entry.getMediaPosition(), qlonglong(500));

        // Set on the window alone; the entry still holds 500 until the exit writes 777 back. Both
        // flags must arrive unchanged in exitFullScreen.
        window->setMediaPosition(777);
        window->exitFullScreenAndHide(true, true);
        QCOMPARE(entry.getMediaPosition(), qlonglong(777));
        QCOMPARE(exits.count(), 2);
        QCOMPARE(exits.at(1).at(0).toBool(), true);
        QCOMPARE(exits.at(1).at(1).toBool(), true);
    }

    void deletedEntryReadsAsNone()
    {
        QML::FullScreenVideo item;
        QML::FullScreenVideoWindow* window = item.fullScreenWindow();
        auto entry = std::make_unique<VoiceMailEntryFixture>();
        entry->setMediaPath(QStringLiteral("/tmp/a.mp4"));
        entry->setMediaPosition(30);
        item.setEntry(entry.get());
        // The entry dies while the item still refers to it. The item must then read null and the
        // window fall back to an empty source and position 0.
        entry.reset();
        QCOMPARE(item.entry(), nullptr);
        QCOMPARE(window->mediaSource(), QUrl());
        QCOMPARE(window->mediaPosition(), qlonglong(0));
        // There is no entry left to receive this position; the call must not reach for the deleted
        // one.
        window->setMediaPosition(5);
    }

    void windowGoesWithTheItem()
    {
        // A QPointer turns null when its object is destroyed, so it can be asked after the item is
        // gone. No event loop runs in between: the window has to go along with the item, not
        // later.
        QPointer<QML::FullScreenVideoWindow> window;
        {
            QML::FullScreenVideo item;
            window = item.fullScreenWindow();
            QVERIFY(window);
        }
        QVERIFY(window.isNull());
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestFullScreenVideo)
#include "tst_fullscreen_video.moc"
