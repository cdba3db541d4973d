// The tab base: shown title, where the UI is shown, the window it closes; and the web tab.

#include "Utils/CommsWindow/tab_data.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "qml_test_window.h"
#include "stderr_capture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::CommsUIDefs;

namespace {

// Adds an icon path to the tab base and nothing else, so what the tests see of titles, show mode
// and window comes from the base itself.
class PlainTab : public Utils::TabData
{
public:
    QString getIconPath() const override { return QStringLiteral("qrc:/icon.svg"); }
};

} // namespace

// Most tests build a tab on the stack, call its setters and compare the signals with the calls: a
// setter that changes nothing must stay silent. Two tests also need a real window, to see which
// connections closeWindow acts on.
class TestTabData : public QObject
{
    Q_OBJECT
private slots:
    // StderrCapture reads the error stream, so nullWindowIsLoggedOnlyWhenConnecting() can find the
    // log message only if the log is copied there.
    void initTestCase() { TestSupport::StderrCapture::mirrorLogToStderr(); }

    void newTabStartsEmptyAndUnshown()
    {
        PlainTab tab;
        PlainTab other;
        QVERIFY(!tab.getId().isNull());
        QVERIFY(tab.getId() != other.getId());
        QVERIFY(tab.getTitle().isEmpty());
        QVERIFY(!tab.isActiveTab());
        QCOMPARE(tab.getUiShowMode(), CommsUIDefs::NoUiShown);
        QVERIFY(!tab.getWindow());
        QCOMPARE(tab.property("iconPath").toString(), QStringLiteral("qrc:/icon.svg"));
    }

    // A custom title hides the plain one; only what getTitle shows is announced.
    void customTitleHidesPlainTitle()
    {
        PlainTab tab;
        QSignalSpy titles(&tab, &Utils::TabData::titleChanged);
        tab.setTitle(QStringLiteral("Plain"));
        tab.setTitle(QStringLiteral("Plain"));
        tab.setCustomTitle(QStringLiteral("A"));
        // The plain title changes under the custom one. Nothing is announced, as getTitle() still
        // gives "A", but "B" is kept and shows once the custom title is cleared.
        tab.setTitle(QStringLiteral("B"));
        QCOMPARE(tab.getTitle(), QStringLiteral("A"));
        tab.setCustomTitle(QStringLiteral("B"));
        tab.setCustomTitle(QString());
        QCOMPARE(tab.getTitle(), QStringLiteral("B"));

        QStringList announced;
        // The signal's first argument is the title on show after the change.
        for (const QList<QVariant>& arguments : titles)
            announced << arguments.at(0).toString();
        // Custom "B" over plain "B" and clearing it both leave "B" on show: nothing announced.
        QCOMPARE(announced, (QStringList { QStringLiteral("Plain"), QStringLiteral("A"), QStringLiteral("B") }));

        // QML writes the plain title through the property.
        QVERIFY(tab.setProperty("title", QStringLiteral("From QML")));
        QCOMPARE(tab.getTitle(), QStringLiteral("From QML"));
    }

    void uiShowModeAnnouncesOnlyChanges()
    {
        PlainTab tab;
        QStringList sequence;
        connect(&tab, &Utils::TabData::uiShowModeChanged, this, [&] { sequence << QStringLiteral("mode"); });
        connect(&tab, &Utils::TabData::uiShowChanged, this,
            [&](bool shown) { sequence << (shown ? QStringLiteral("shown") : QStringLiteral("hidden")); });

        tab.setUiShowMode(CommsUIDefs::ShownInWindow);
        tab.setUiShowMode(CommsUIDefs::ShownInWindow);
        tab.setUiShowMode(CommsUIDefs::ShownInTab);
        tab.setUiShowMode(CommsUIDefs::NoUiShown);
        tab.setUiShowMode(CommsUIDefs::NoUiShown);
        // Five calls make three changes, and each gives a pair with "mode" first. Going from
        // window to tab reports "shown" again although the UI was shown before, so a listener must
        // not take "shown" as a change from hidden.
        QCOMPARE(sequence,
            (QStringList { QStringLiteral("mode"), QStringLiteral("shown"), QStringLiteral("mode"),
                QStringLiteral("shown"), QStringLiteral("mode"), QStringLiteral("hidden") }));
        QCOMPARE(tab.getUiShowMode(), CommsUIDefs::NoUiShown);

        QSignalSpy active(&tab, &Utils::TabData::isActiveTabChanged);
        tab.setIsActiveTab(true);
        tab.setIsActiveTab(true);
        tab.setIsActiveTab(false);
        QCOMPARE(active.count(), 2);
        QCOMPARE(active.at(0).at(0).toBool(), true);
        QCOMPARE(active.at(1).at(0).toBool(), false);
    }

    void closeWindowClosesConnectedWindowUntilDisconnected()
    {
        // Declared before the window, the engine scope outlives it.
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlTestWindow window(false, false);
        window.show();
        PlainTab tab;

        // Recording only: closeWindow leaves the window open.
        tab.connectWindowSpecificSignals(&window, false);
        QCOMPARE(tab.getWindow(), &window);
        // Receivers in the same thread run inside emit, so the result can be checked on the next
        // line without waiting.
        emit tab.closeWindow();
        QVERIFY(window.isVisible());

        tab.connectWindowSpecificSignals(&window, true);
        emit tab.closeWindow();
        QVERIFY(!window.isVisible());

        window.show();
        tab.disconnectWindowSpecificSignals();
        // Disconnecting ends only the link from closeWindow to the window. The tab still remembers
        // which window it was in.
        QCOMPARE(tab.getWindow(), &window);
        emit tab.closeWindow();
        QVERIFY(window.isVisible());
    }

    void nullWindowIsLoggedOnlyWhenConnecting()
    {
        TestSupport::SharedQmlEngineScope engine;
        auto window = std::make_unique<TestSupport::QmlTestWindow>(false, false);
        PlainTab tab;
        tab.connectWindowSpecificSignals(window.get(), false);
        // The tab does not own the window. Its pointer must turn null when the window is deleted
        // elsewhere, not dangle.
        window.reset();
        QVERIFY(!tab.getWindow());

        QByteArray quiet;
        QByteArray logged;
        {
            // Each capture has its own block, so the output of the quiet call and that of the
            // connecting one stay apart.
            TestSupport::StderrCapture capture;
            tab.connectWindowSpecificSignals(nullptr, false);
            quiet = capture.text();
        }
        {
            TestSupport::StderrCapture capture;
            tab.connectWindowSpecificSignals(nullptr, true);
            // With no window recorded, disconnecting must also do no harm.
            tab.disconnectWindowSpecificSignals();
            logged = capture.text();
        }
        QVERIFY2(quiet.isEmpty(), quiet.constData());
        QVERIFY2(logged.contains("Signal receiver must not be NULL"), logged.constData());
        QVERIFY(!tab.getWindow());
    }

    void closeUiAsksForTheTabToClose()
    {
        Utils::WebTabData tab(QStringLiteral("https://example.org/a"));
        QSignalSpy closeTab(&tab, &Utils::TabData::closeTab);
        // A web tab closes without a question: closeUi() returns true and emits closeTab. It must
        // leave the deletion to the receiver, since this tab lives on the stack.
        QVERIFY(tab.closeUi());
        QCOMPARE(closeTab.count(), 1);
        QVERIFY(tab.getIconPath().isEmpty());
    }

    void webTabAnnouncesOnlyNewUrls()
    {
        Utils::WebTabData tab(QStringLiteral("https://example.org/a"));
        QSignalSpy urls(&tab, &Utils::WebTabData::urlChanged);
        // The constructor already set this address, so setting it again announces nothing.
        tab.setUrl(QStringLiteral("https://example.org/a"));
        tab.setUrl(QStringLiteral("https://example.org/b"));
        QCOMPARE(urls.count(), 1);
        QCOMPARE(urls.at(0).at(0).toString(), QStringLiteral("https://example.org/b"));
        QCOMPARE(tab.getUrl(), QStringLiteral("https://example.org/b"));
    }
};

QTEST_MAIN(TestTabData)
#include "tst_tab_data.moc"
