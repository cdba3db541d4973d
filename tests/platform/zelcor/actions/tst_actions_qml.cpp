// What QML sees of the actions: the ids by name, a provider's actions by id, their enabled state
// and their trigger.

#include "actions_fixture.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "zelcor/actions/provider.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

using namespace Zelcor::Actions;

namespace {
// Refuses one id at a time and allows the others. Switching a second id off lets the first on
// again, because the new id replaces the old one.
class SwitchEnabler : public Enabler
{
public:
    bool isEnabled(int id) const override { return id != m_Off; }
    void setOff(int id)
    {
        // Stored before the announcement, so a listener that asks isEnabled at once gets the new
        // answer.
        m_Off = id;
        announce();
    }

private:
    int m_Off = Action::NoAction;
};
} // namespace

class TestActionsQml : public QObject
{
    Q_OBJECT
private slots:
    void qmlReadsAndRunsTheActions()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        Provider provider(nullptr, nullptr);
        Fixture::OfferingSource source(QStringLiteral("ann"), { Action::Chat, Action::Call, Action::AddContact });
        // VideoCall is neither accepted here nor offered by the source, so the lookup behind
        // `missing` gives null.
        provider.setAcceptedActions({ Action::Chat, Action::Call, Action::AddContact }, true);
        provider.setActionSource(&source);
        SwitchEnabler enabler;
        provider.registerActionEnabler(&enabler);
        int triggered = Action::NoAction;
        connect(&provider, &Provider::actionTriggered, this, [&](ActionData& data) { triggered = data.getId(); });

        // A child of the root context, so the name `provider` stays out of the shared engine's
        // root context.
        QQmlContext context(scope.engine()->rootContext());
        context.setContextProperty(QStringLiteral("provider"), &provider);
        QQmlComponent component(scope.engine());
        // `call` holds the action object and `callEnabled` is bound to its `enabled`, so a later
        // change has to arrive through the property's notify signal.
        component.setData("import QtQuick 2.12\nimport Quorvel 2.0\n"
                          "QtObject {\n"
                          "    property var call: provider.getActionById(Action.Call)\n"
                          "    property bool callEnabled: call.enabled\n"
                          "    property int callId: call.id\n"
                          "    property int addContact: Action.AddContact\n"
                          "    property bool missing: provider.getActionById(Action.VideoCall) === null\n"
                          "    function chat() { return provider.getActionById(Action.Chat).trigger() }\n"
                          "}",
            QUrl(QStringLiteral("qrc:/actions_test.qml")));
        // The caller owns what create() returns. Declared after the context and the component, the
        // object is destroyed before them.
        std::unique_ptr<QObject> object(component.create(&context));
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("callId").toInt(), int(Action::Call));
        QCOMPARE(object->property("addContact").toInt(), int(Action::AddContact));
        QVERIFY(object->property("callEnabled").toBool());
        QVERIFY(object->property("missing").toBool());
        // No event loop runs before the next check, so the binding must update within this call.
        enabler.setOff(Action::Call);
        QVERIFY(!object->property("callEnabled").toBool());

        QVariant ran;
        // A QML function without type annotations returns a QVariant, so the return argument must
        // be one, not a bool.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "chat", Q_RETURN_ARG(QVariant, ran)));
        QVERIFY(ran.toBool());
        QCOMPARE(triggered, int(Action::Chat));
        // Checked last, to cover warnings from the bindings and from the call.
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }
};

QTEST_MAIN(TestActionsQml)
#include "tst_actions_qml.moc"
