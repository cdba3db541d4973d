// Every QML document of the program's resources loads in the shared engine, with the program's
// native types, as the document of the real window that shows it (with that window's context
// objects), without a QML warning or error. Documents whose root is no item (menus and menu
// entries) are made in that window's context. A document naming a colour the palette does not
// hold fails like one with a warning, and every colour id written in a document is in the palette.

#include "qml_document_host.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"

#include "libqml/utils/style_palette.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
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

    void unknownColourIdFailsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("colourId");
        QTest::addColumn<bool>("fails");
        QTest::newRow("palette colour") << QByteArray("PrimaryContentText") << false;
        QTest::newRow("unknown colour") << QByteArray("ContentText") << true;
    }

    void unknownColourIdFailsTheDocument()
    {
        QFETCH(QByteArray, colourId);
        QFETCH(bool, fails);
        const QString url = QStringLiteral("qrc:/windows/CommunicationsWindow/Session/ParticipantsPane.qml");
        TestSupport::QmlWarningGuard guard;
        {
            TestSupport::QmlDocumentHost host(url);
            QVERIFY(host.isValid());
            QQmlComponent component(m_Engine->engine());
            component.setData("import QtQuick 2.15\nText { color: newKeloStyle.getColor(\"" + colourId + "\") }",
                QUrl(QStringLiteral("qrc:/colour_probe.qml")));
            std::unique_ptr<QObject> object(component.create(host.context()));
            QVERIFY2(object, qPrintable(component.errorString()));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(guard.isClean(), !fails);
        if (fails)
            QVERIFY2(guard.report().contains(QString::fromLatin1(colourId)), qPrintable(guard.report()));
    }

    // Every string written inside getColor( ... ) of a document or script, or inside color( ... )
    // of the style documents that forward to it, with its file.
    void writtenColourIdIsInThePalette_data()
    {
        QTest::addColumn<QString>("colourId");
        const QRegularExpression call(
            QStringLiteral("(?:\\bgetColor|\\b(?:controlStyles|crStyles)\\.color)\\(([^()]*)\\)"));
        const QRegularExpression literal(QStringLiteral("\"([^\"]*)\""));
        int count = 0;
        for (const QString& root : { QStringLiteral(":/windows"), QStringLiteral(":/modules") }) {
            QDirIterator it(
                root, { QStringLiteral("*.qml"), QStringLiteral("*.js") }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                QSet<QString> seen;
                for (auto calls = call.globalMatch(text); calls.hasNext();) {
                    const QString arguments = calls.next().captured(1);
                    for (auto ids = literal.globalMatch(arguments); ids.hasNext();) {
                        const QString id = ids.next().captured(1);
                        if (seen.contains(id))
                            continue;
                        seen.insert(id);
                        QTest::newRow(qPrintable(path + QLatin1Char(' ') + id)) << id;
                        ++count;
                    }
                }
            }
        }
        QVERIFY(count > 0);
    }

    void writtenColourIdIsInThePalette()
    {
        QFETCH(QString, colourId);
        const auto& palette = QML::StylePalette::builtInColors();
        const bool known = std::any_of(palette.begin(), palette.end(),
            [&colourId](const QML::StylePalette::BuiltInColor& colour) { return colour.id == colourId; });
        QVERIFY2(known, qPrintable(colourId));
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestQmlDocuments)
#include "tst_qml_documents.moc"
