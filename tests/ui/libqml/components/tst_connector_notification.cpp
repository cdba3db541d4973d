// The "New Add-ins" window: shown while its model lists connectors, hidden when it is empty, of a
// fixed width; its rows pass the user's decision to the connector.

#include "libqml/components/connector_notification.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"

#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using TestSupport::findItem;
using Zelcor::ApiProvider::ConnectorData;
using Zelcor::ApiProvider::ConnectorsModel;

namespace {

// Only the id and name matter to the tests, so the other fields are fixed. The tests hand the
// result to the model and never delete it themselves.
ConnectorData* connector(int clientId, const QString& name)
{
    return new ConnectorData(
        clientId, name, QStringLiteral("Quorvel Labs"), QStringLiteral("Dials from the CRM"), QStringLiteral("1.2"));
}

} // namespace

class TestConnectorNotification : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void followsTheRowsOfItsModel()
    {
        TestSupport::QmlWarningGuard guard;
        // Declared before the window, which uses it through a pointer; each test deletes the
        // window while the model is still there.
        ConnectorsModel model;
        QPointer<QML::ConnectorNotification> window = new QML::ConnectorNotification(&model, nullptr);
        QCOMPARE(window->title(), QStringLiteral("New Add-ins"));
        // With no rows the window is built but stays hidden.
        QVERIFY(!window->isVisible());
        QVERIFY(!(window->flags() & Qt::WindowMinimizeButtonHint));

        model.addConnector(connector(7, QStringLiteral("CRM Dialer")));
        QTRY_VERIFY(window->isVisible());
        // Minimum and maximum width are both 640, which fixes the width, while the height may
        // range from 160 to 1024.
        QCOMPARE(window->minimumSize(), QSize(640, 160));
        QCOMPARE(window->maximumSize(), QSize(640, 1024));
        // The window can be visible before its rows are made, so the row is waited for.
        QTRY_VERIFY(findItem(window, "connectorRow0"));
        QQuickItem* name = findItem(window, "connectorName");
        QCOMPARE(name->property("text").toString(), QStringLiteral("CRM Dialer"));

        // Takes away the only row, by its client id. The window hides but is not deleted: the next
        // connector brings the same window back.
        model.removeConnector(7);
        QTRY_VERIFY(!window->isVisible());
        model.addConnector(connector(8, QStringLiteral("Notes")));
        QTRY_VERIFY(window->isVisible());
        delete window;
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void shownAtOnceWithRowsAndDecidesPerRow()
    {
        TestSupport::QmlWarningGuard guard;
        ConnectorsModel model;
        ConnectorData* first = connector(1, QStringLiteral("CRM Dialer"));
        // An empty name, for the replacement text checked below.
        ConnectorData* second = connector(2, QString());
        // Both rows are in the model before the window exists, so it cannot rely on being told of
        // an added row and has to look at the model when it is made.
        model.addConnector(first);
        model.addConnector(second);
        QPointer<QML::ConnectorNotification> window = new QML::ConnectorNotification(&model, nullptr);
        QTRY_VERIFY(window->isVisible());
        QTRY_VERIFY(findItem(window, "connectorRow1"));

        // Searches within the second row, because every row has an item called "connectorName".
        QQuickItem* unnamed = findItem(findItem(window, "connectorRow1"), "connectorName");
        QCOMPARE(unnamed->property("text").toString(), QStringLiteral("Unnamed add-in"));
        // Emits the button's own signal, as a click would. The two rows get opposite decisions, so
        // one that reached the wrong connector would show in the states below.
        QVERIFY(QMetaObject::invokeMethod(findItem(findItem(window, "connectorRow0"), "enableConnector"), "clicked"));
        QVERIFY(QMetaObject::invokeMethod(findItem(findItem(window, "connectorRow1"), "disableConnector"), "clicked"));
        QCOMPARE(first->state(), ConnectorData::Accepted);
        QCOMPARE(second->state(), ConnectorData::Rejected);

        QQuickItem* details = findItem(findItem(window, "connectorRow0"), "connectorDetails");
        QVERIFY(details->isVisible());
        // The details start open, so one click on the toggle must fold them away.
        QVERIFY(QMetaObject::invokeMethod(findItem(findItem(window, "connectorRow0"), "connectorToggle"), "clicked"));
        QVERIFY(!details->isVisible());
        delete window;
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }
};

QTEST_MAIN(TestConnectorNotification)
#include "tst_connector_notification.moc"
