// Every QML document of the program's resources loads in the shared engine, with the program's
// native types, as the document of the real window that shows it (with that window's context
// objects), without a QML warning or error. Documents whose root is no item (menus and menu
// entries) are made in that window's context.

#include "qml_document_host.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

class TestQmlDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void documentLoadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("url");
        int count = 0;
        for (const QString& root : { QStringLiteral(":/windows"), QStringLiteral(":/modules") }) {
            QDirIterator it(root, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // QQmlComponent cannot build a singleton document; its module's import does.
                QFile file(path);
                if (file.open(QIODevice::ReadOnly) && file.readAll().startsWith("pragma Singleton"))
                    continue;
                QTest::newRow(qPrintable(path)) << QStringLiteral("qrc") + path;
                ++count;
            }
        }
        // Guards against a resource tree that went missing from the build.
        QVERIFY(count > 0);
    }

    void documentLoadsWithoutWarnings()
    {
        QFETCH(QString, url);
        TestSupport::QmlWarningGuard guard;
        {
            TestSupport::QmlDocumentHost host(url);
            QVERIFY2(host.isValid(), "no window is known to show this document");
            QVERIFY(host.context());
            QML::Window* window = host.window();
            QQmlComponent component(m_Engine->engine(), QUrl(url));
            std::unique_ptr<QObject> object(component.create(host.context()));
            QVERIFY2(object, qPrintable(component.errorString()));
            if (qobject_cast<QQuickItem*>(object.get())) {
                object.reset();
                QVERIFY(window->loadQML(url, true));
            }
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestQmlDocuments)
#include "tst_qml_documents.moc"
