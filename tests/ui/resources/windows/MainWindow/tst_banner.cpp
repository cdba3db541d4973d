// The banner above the main window: the failure notice of its page loader, with the Ostrel text
// when the loader serves the Ostrel page, and a click on the notice that loads the page again.
// No page is shown here: a test run has no web engine.

#include "kelo_build_paths.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include "Utils/string_helper.h"
#include "Utils/url_loader.h"
#include "zelcor/utils/url_reload_manager.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// Puts a real UrlLoader into its failed state by hand and binds it to a small host document, so
// the notice is checked without a page behind it. Each data row picks the loader's isOstrel()
// answer and the text that has to follow from it. The click then travels from the notice to the
// loader, which must end in ESuccess and so hide the notice. One engine scope serves all rows,
// while guard, loader and window are made anew for each.
const QString Documents = QStringLiteral(KELO_SOURCE_DIR "/tests/ui/resources/windows/MainWindow/documents/");

class Loader : public Utils::UrlLoader
{
public:
    Loader(bool ostrel, Zelcor::Utils::UrlReloadManager* reloadManager)
        : UrlLoader(
            QStringLiteral("https://pages.velmora.test/banner"), false, nullptr, {}, nullptr, nullptr, reloadManager)
        , m_Ostrel(ostrel)
    { }
    bool isOstrel() const override { return m_Ostrel; }

private:
    bool m_Ostrel;
};

} // namespace

class TestBanner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void failureNoticeReloads_data()
    {
        QTest::addColumn<bool>("ostrel");
        QTest::addColumn<QString>("notice");
        QTest::newRow("banner") << false << "Failed to load banner, click here to refresh";
        QTest::newRow("ostrel") << true
                                << QString("The %1 server cannot be reached. Click to refresh or try again later.")
                                       .arg(Utils::StringHelper::ostrelName(true));
    }
    void failureNoticeReloads()
    {
        QFETCH(bool, ostrel);
        QFETCH(QString, notice);
        TestSupport::QmlWarningGuard guard;
        // Declared before the loader, which gets a pointer to it, so it is destroyed after the
        // loader.
        Zelcor::Utils::UrlReloadManager reloadManager(nullptr);
        Loader loader(ostrel, &reloadManager);
        loader.viewFailedToLoad();

        TestSupport::QmlTestWindow window;
        // Set before the document loads, so that bindings on bannerLoader resolve the first time
        // they run.
        window.setContextProperty(QStringLiteral("bannerLoader"), &loader);
        QVERIFY(window.loadDocument(Documents + QStringLiteral("BannerHost.qml")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* errorNotice = TestSupport::findItem(&window, QStringLiteral("webViewErrorNotice"));
        QVERIFY(errorNotice && errorNotice->isVisible());
        // The text is read from the notice's first child item, so the order of its children in QML
        // matters here.
        QCOMPARE(errorNotice->childItems().value(0)->property("text").toString(), notice);

        QVERIFY(TestSupport::click(errorNotice));
        // Compared without waiting: the click has to change the state before it returns.
        QCOMPARE(loader.state(), Utils::UrlLoader::ESuccess);
        QVERIFY(!errorNotice->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestBanner)
#include "tst_banner.moc"
