// A web tab's page shows the tab's address and names the tab after the page, unless the add-in
// named the tab.

#include "Utils/CommsWindow/web_tab_data.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

namespace {

const QString Document = QStringLiteral("qrc:/windows/CommunicationsWindow/WebTabUi.qml");
const QString Page = QStringLiteral("data:text/html,<html><head><title>Page Title</title></head></html>");

} // namespace

class TestWebEngineWebTab : public QObject
{
    Q_OBJECT
private slots:
    void pageTitleNamesTheTab()
    {
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(Document, false));
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Utils::WebTabData tab(Page);
        window.rootObject()->setProperty("tabData", QVariant::fromValue<QObject*>(&tab));
        QTRY_COMPARE_WITH_TIMEOUT(tab.getTitle(), QStringLiteral("Page Title"), 20000);

        // The add-in's name stays on the tab while the page changes its title.
        tab.setCustomTitle(QStringLiteral("Named by the add-in"));
        tab.setUrl(QStringLiteral("data:text/html,<html><head><title>Other</title></head></html>"));
        QTest::qWait(500); // the page loads in the web engine's own processes
        QCOMPARE(tab.getTitle(), QStringLiteral("Named by the add-in"));
        tab.setCustomTitle(QString());
        QTRY_COMPARE_WITH_TIMEOUT(tab.getTitle(), QStringLiteral("Other"), 20000);

        window.rootObject()->setProperty("tabData", QVariant::fromValue<QObject*>(nullptr));
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

int main(int argc, char** argv)
{
    Startup::prepareBeforeApplication();
    QGuiApplication application(argc, argv);
    Startup::initializeWebEngine();
    TestWebEngineWebTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_engine_web_tab.moc"
