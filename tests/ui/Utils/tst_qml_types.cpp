// The shared QML engine and the registration of the native types of the module "Quorvel".

#include "Utils/qml_types.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/window/qml_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "zelcor/actions/action.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {

// Builds an object from QML text; the errors (if any) go to errors.
std::unique_ptr<QObject> create(QQmlEngine* engine, const QByteArray& body, QString* errors = nullptr)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\nimport Quorvel 2.0\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    // Read after create(), so errors from the creation itself are included along with those from
    // compiling.
    if (errors)
        *errors = component.errorString();
    return object;
}

} // namespace

// Exercises the engine helper by itself first, then builds small QML snippets through create() on
// the engine of a SharedQmlEngineScope. Data-driven pairs cover types that QML may create and
// types that must refuse with a set message. In the tests with a scope, the scope is declared
// before the created object, so the object is destroyed while its engine is still alive.
class TestQmlTypes : public QObject
{
    Q_OBJECT

private slots:
    void engineLivesAsLongAsItsHelper()
    {
        // The shared pointer is static state, so this expects that no helper is alive when the
        // test starts.
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());
        auto* first = new Utils::SharedQmlEngineHelper(nullptr);
        QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(engine);
        // The helper is the engine's QObject parent, so deleting the helper deletes the engine
        // with it.
        QCOMPARE(engine->parent(), first);
        QVERIFY(engine->importPathList().contains(QStringLiteral("qrc:/modules")));

        // A second helper replaces the shared pointer; the first engine stays with its helper.
        auto* second = new Utils::SharedQmlEngineHelper(nullptr);
        QQmlEngine* secondEngine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(secondEngine != engine);
        // A QPointer turns null when its object is destroyed, so the engine's end can be checked
        // without touching a dangling pointer.
        QPointer<QQmlEngine> firstEngine = engine;
        // Deleting the second helper leaves no shared engine at all: the pointer does not fall
        // back to the first engine, although that one is still alive.
        delete second;
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());
        QVERIFY(firstEngine);
        delete first;
        QVERIFY(!firstEngine);
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());

        // As at the application's teardown: the engine goes first, its helper later.
        Utils::SharedQmlEngineHelper helper(nullptr);
        // An engine deleted on its own leaves its parent's child list, so the helper's destructor
        // at the end of the test does not delete it again. The shared pointer has to notice this
        // deletion too.
        delete Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());
    }

    void registersOnce()
    {
        registerQmlTypes();
        // qmlTypeId gives -1 for a type that is not registered, hence the checks for zero or more.
        const int windowType = qmlTypeId("Quorvel", 2, 0, "QmlWindow");
        const int loggerType = qmlTypeId("Quorvel", 2, 0, "Logger");
        QVERIFY(windowType >= 0);
        QVERIFY(loggerType >= 0);
        // A second registration of the same types would hand out new ids, so unchanged ids show
        // that the repeated call registered nothing again.
        registerQmlTypes();
        QCOMPARE(qmlTypeId("Quorvel", 2, 0, "QmlWindow"), windowType);
        QCOMPARE(qmlTypeId("Quorvel", 2, 0, "Logger"), loggerType);
    }

    void qmlWindowIsBuiltWithTheDefaults()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        std::unique_ptr<QObject> object = create(scope.engine(), "QmlWindow {}");
        auto* window = qobject_cast<QML::Window*>(object.get());
        QVERIFY(window);
        QVERIFY(!window->isAlwaysOnTop());
        // Without a parent the unique_ptr is the owner that deletes the window.
        QVERIFY(!window->parent());
        // The window goes before the guard is asked, so warnings raised while it is being
        // destroyed count as well.
        object.reset();
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void creatableTypesAreCreated_data()
    {
        // Column names and types have to match the QFETCH lines of the test function of the same
        // name without _data.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ToolTip") << QByteArray("ToolTip {}");
        QTest::newRow("FutureImage") << QByteArray("FutureImage {}");
        QTest::newRow("SpaceRemoverRegExpValidator") << QByteArray("SpaceRemoverRegExpValidator {}");
        QTest::newRow("QmlClipboardAdapter") << QByteArray("QmlClipboardAdapter {}");
    }

    void creatableTypesAreCreated()
    {
        QFETCH(QByteArray, body);
        TestSupport::SharedQmlEngineScope scope;
        QString errors;
        QVERIFY2(create(scope.engine(), body, &errors), qPrintable(errors));
    }

    void uncreatableTypesGiveTheirRefusal_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("refusal");
        // In this row the message starts with the type's QML name. The next two rows have messages
        // with a different name: MenuBarMenuId answers as "MenuId helper object" and
        // CommsNotification as "CommunicationNotification".
        QTest::newRow("by the rule") << QByteArray("Item { ConfigXML {} }")
                                     << QStringLiteral("ConfigXML cannot be created from QML");
        QTest::newRow("menu ids") << QByteArray("Item { MenuBarMenuId {} }")
                                  << QStringLiteral("MenuId helper object cannot be created from QML");
        QTest::newRow("popup") << QByteArray("Item { CommsNotification {} }")
                               << QStringLiteral("CommunicationNotification cannot be created from QML");
    }

    void uncreatableTypesGiveTheirRefusal()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, refusal);
        TestSupport::SharedQmlEngineScope scope;
        QString errors;
        QVERIFY(!create(scope.engine(), body, &errors));
        // The error string also carries the URL and the position, so the refusal is searched for
        // in it and not compared as a whole.
        QVERIFY2(errors.contains(refusal), qPrintable(errors));
    }

    void enumeratorsAndSingletonsAreReadable()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        // An enumerator that does not exist is undefined in QML; assigning it to an int property
        // gives a warning and leaves the property at 0. For General, whose expected value is 0,
        // the number alone would not show that, so the warning guard at the end matters.
        std::unique_ptr<QObject> object = create(scope.engine(),
            "QtObject {\n"
            "    property int quit: MenuActionId.ActionQuit\n"
            "    property int separator: ItemType.ESeparator\n"
            "    property int tab: CommsUIDefs.ShownInTab\n"
            "    property int general: SettingsPageType.General\n"
            "    property int callAction: Action.Call\n"
            "    property int activeCall: Call.InACall\n"
            "    property int viewingShare: WebcollabNew.ViewingShare\n"
            "    property int newInvitation: CreationUiModes.NewMyRoomInvitation\n"
            "    property bool appInfo: AppInfo !== null\n"
            "    property bool logger: Logger !== null\n"
            "}");
        QVERIFY(object);
        // These values are written out as numbers, so renumbering the enumerators makes the test
        // fail. Action, Call and WebcollabNew are compared with the C++ enumerators instead and
        // follow them if they change.
        QCOMPARE(object->property("quit").toInt(), 15);
        QCOMPARE(object->property("separator").toInt(), 2);
        QCOMPARE(object->property("tab").toInt(), 2);
        QCOMPARE(object->property("general").toInt(), 0);
        QCOMPARE(object->property("callAction").toInt(), int(Zelcor::Actions::Action::Call));
        QCOMPARE(object->property("activeCall").toInt(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QCOMPARE(object->property("viewingShare").toInt(), int(Zelcor::Webcollab::WebcollabNew::ViewingShare));
        QCOMPARE(object->property("newInvitation").toInt(), 3);
        QVERIFY(object->property("appInfo").toBool());
        QVERIFY(object->property("logger").toBool());
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestQmlTypes)
#include "tst_qml_types.moc"
