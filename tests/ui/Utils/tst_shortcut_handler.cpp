// The application-wide shortcuts: the map of active shortcuts, the held keys that are added up,
// the session's shortcuts and the links of the About window.

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/shortcut_handler.h"
#include "log_file.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// Drives the shortcut handler with simulated key events and with link names, and watches its
// signals, its list of active shortcuts and its log. Key events go to a plain window that knows
// nothing of the handler, so a reaction shows that keys are picked up application-wide. Session
// shortcuts become active with enableSessionShortcuts and depend on the configuration passed to
// it. The handler lives inside each test, while the window is renewed around it by init and
// cleanup.
constexpr Qt::KeyboardModifiers ctrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// Counts the window slots instead of opening the windows.
class CountingHandler : public Utils::ShortcutHandler
{
    Q_OBJECT
public:
    int styleViews = 0;
    int loggers = 0;

public slots:
    void showStyleView() { ++styleViews; }
    void showQmlLoggerWindow() { ++loggers; }
};

// Builds a configuration with a single entry, the one that decides whether the XMPP console's
// shortcut is offered.
Zelcor::Configuration::Config sessionConfig(bool xmpp)
{
    return Zelcor::Configuration::Config({ { Zelcor::Configuration::Ids::XmppEnabled, xmpp } });
}

} // namespace

class TestShortcutHandler : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Window = std::make_unique<QWindow>();
        m_Window->show();
        // Waits until the window is really on screen, so that the simulated keys have an exposed
        // window to go to.
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }
    void cleanup() { m_Window.reset(); }

    void sessionShortcutsComeAndGo_data()
    {
        QTest::addColumn<bool>("xmpp");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("with chat") << true
                                   << QStringList { "showSessionDebugWindow", "showXmppDebugConsole", "showStyleView",
                                          "showQmlLoggerWindow" };
        QTest::newRow("without chat") << false
                                      << QStringList { "showSessionDebugWindow", "showStyleView",
                                             "showQmlLoggerWindow" };
    }
    void sessionShortcutsComeAndGo()
    {
        QFETCH(bool, xmpp);
        QFETCH(QStringList, names);
        Utils::ShortcutHandler handler;
        const QStringList alone = handler.getShortcuts();
        // These two are active without any session and have to remain after it ends.
        QCOMPARE(alone, QStringList({ "showStyleView", "showQmlLoggerWindow" }));
        QSignalSpy changed(&handler, &Utils::ShortcutHandler::shortcutsChanged);
        const Zelcor::Configuration::Config config = sessionConfig(xmpp);
        handler.enableSessionShortcuts(&config);
        // In the order of their key sequences, not the order they came in.
        QCOMPARE(handler.getShortcuts(), names);
        handler.disableSessionShortcuts();
        QCOMPARE(handler.getShortcuts(), alone);
        handler.disableSessionShortcuts();
        // One enabling and two disablings add up to three signals.
        QCOMPARE(changed.count(), 3);

        TestSupport::LogFile log;
        // A null configuration changes nothing: no further signal, just one record in the log.
        handler.enableSessionShortcuts(nullptr);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 1);
    }

    void keysOfAnyWindowRunTheirShortcut()
    {
        Utils::ShortcutHandler handler;
        const Zelcor::Configuration::Config config = sessionConfig(true);
        QSignalSpy sessionWindow(&handler, &Utils::ShortcutHandler::showSessionDebugWindow);
        QSignalSpy console(&handler, &Utils::ShortcutHandler::showXmppDebugConsole);

        QTest::keyClick(m_Window.get(), Qt::Key_N, ctrlAltShift);
        // Before the session's shortcuts are enabled the same keys do nothing; the count moves to
        // 1 only after enabling.
        QCOMPARE(sessionWindow.count(), 0);
        handler.enableSessionShortcuts(&config);
        QTest::keyClick(m_Window.get(), Qt::Key_N, ctrlAltShift);
        QCOMPARE(sessionWindow.count(), 1);
        QTest::keyClick(m_Window.get(), Qt::Key_X, ctrlAltShift);
        QCOMPARE(console.count(), 1);
        handler.disableSessionShortcuts();
        QTest::keyClick(m_Window.get(), Qt::Key_X, ctrlAltShift);
        // The count stays at 1, so a disabled shortcut no longer reacts to its keys.
        QCOMPARE(console.count(), 1);
    }

    void heldKeysAddUp()
    {
        CountingHandler handler;
        // keyClick is a press and a release, so no key is held when the next step begins. The
        // steps below use keyPress alone to keep keys down.
        QTest::keyClick(m_Window.get(), Qt::Key_F11, ctrlAltShift);
        QCOMPARE(handler.loggers, 1);

        // S alone is nothing; S and C held together make the style view's key.
        QTest::keyPress(m_Window.get(), Qt::Key_S, ctrlAltShift);
        QCOMPARE(handler.styleViews, 0);
        QTest::keyPress(m_Window.get(), Qt::Key_C, ctrlAltShift);
        QCOMPARE(handler.styleViews, 1);
        // A repeated press runs it again; a release of any key forgets the held keys.
        QTest::keyPress(m_Window.get(), Qt::Key_C, ctrlAltShift);
        QCOMPARE(handler.styleViews, 2);
        // The modifiers passed are those still down once Shift is up. After this release S is
        // forgotten, so the next C stands alone and the count stays at 2.
        QTest::keyRelease(m_Window.get(), Qt::Key_Shift, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyPress(m_Window.get(), Qt::Key_C, ctrlAltShift);
        QCOMPARE(handler.styleViews, 2);
        // Lets go of the last key that is still held, so the test ends with none down.
        QTest::keyRelease(m_Window.get(), Qt::Key_C, ctrlAltShift);
    }

    void linksRunActiveShortcutsOnly()
    {
        CountingHandler handler;
        TestSupport::LogFile log;
        handler.shortcutLinkClicked(QStringLiteral("showStyleView"));
        QCOMPARE(handler.styleViews, 1);
        QSignalSpy sessionWindow(&handler, &Utils::ShortcutHandler::showSessionDebugWindow);
        // The name is a real one but inactive, as no session has enabled it, so the link must not
        // run it.
        handler.shortcutLinkClicked(QStringLiteral("showSessionDebugWindow"));
        // deleteLater is a slot that every QObject has and that can be called by name, so the link
        // name has to be checked against the active shortcuts and not just against the existing
        // slots.
        handler.shortcutLinkClicked(QStringLiteral("deleteLater"));
        // Carries out a deletion that might have been queued, so that a wrongly accepted name
        // would show here and not after the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(sessionWindow.count(), 0);
        // One record for each of the two refused links; the accepted one logs nothing.
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 2);
    }

private:
    // Made anew for each test and destroyed in cleanup, so no window state carries over.
    std::unique_ptr<QWindow> m_Window;
};

QTEST_MAIN(TestShortcutHandler)
#include "tst_shortcut_handler.moc"
