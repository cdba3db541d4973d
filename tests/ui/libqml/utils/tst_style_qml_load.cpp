// A QML document that binds to the style, the branded pictures, the QML helper and AppInfo loads
// on the shared engine without a single warning, and follows a palette change.

#include "Providers/branded_image_provider.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/items/qml_application_adapter.h"
#include "libqml/qml_types.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/utils/style.h"
#include "scene.h"

#include <QtTest>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace {

// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry state of its own.
QStringList capturedWarnings;

// Keeps warnings, critical and fatal messages and drops debug and info. While it is installed
// nothing is printed, so the test has to show the collected text itself when it fails.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        capturedWarnings << message;
}

// The getColor() and pathPrefix() bindings are function calls without a change signal. They are
// evaluated again only when the context property they start from is set again, which publish()
// does.
const char* const document = R"QML(
import QtQuick 2.15
import Quorvel 2.0

Item {
    width: 200; height: 60
    property color primary: newKeloStyle.getColor("PrimaryBackground")
    property string family: newKeloStyle.fontFamily
    property string logo: newKeloStyle.logoSource
    property string version: AppInfo.patchVersion
    property bool network: AppInfo.networkAvailable
    property string presence: qmlHelper.getPresenceIcon(9)
    property string pictureSource: brandedImgs.pathPrefix() + "windows/MainWindow/call_hover.png"

    Image {
        objectName: "picture"
        source: parent.pictureSource
    }
    Text {
        text: qmlHelper.formatSize(2048) + (AppInfo.isUCaaSVariant ? AppInfo.accessCode : "")
        font.family: newKeloStyle.fontFamily
        color: newKeloStyle.getColor("PrimaryText")
    }
}
)QML";

} // namespace

// The engine, the style and the context properties are set up once; the single test then loads the
// document, checks its bindings, changes the palette, publishes again and checks that the bindings
// followed.
class TestStyleQmlLoad : public QObject
{
    Q_OBJECT
private:
    QQmlEngine* m_Engine = nullptr;
    QML::Style* m_Style = nullptr;
    std::unique_ptr<QML::QmlHelper> m_Helper;

    // What a window does on colorsChanged: it announces its style and picture properties again.
    void publish()
    {
        // Setting a context property again, even to the same object, makes the engine re-evaluate
        // the bindings that use its name.
        m_Engine->rootContext()->setContextProperty(QStringLiteral("newKeloStyle"), m_Style);
        m_Engine->rootContext()->setContextProperty(
            QStringLiteral("brandedImgs"), Providers::BrandedImageProvider::instance());
        m_Engine->rootContext()->setContextProperty(QStringLiteral("qmlHelper"), m_Helper.get());
    }

private slots:
    void initTestCase()
    {
        // Four parts go in and the document must see only three, "22.5.2", as patchVersion. It is
        // set before any document can create AppInfo.
        QCoreApplication::setApplicationVersion(QStringLiteral("22.5.2.99"));
        new Utils::SharedQmlEngineHelper(this);
        m_Engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        m_Style = new QML::Style(true, this);
        m_Engine->addImageProvider(
            Providers::BrandedImageProvider::providerId(), Providers::BrandedImageProvider::instance());
        m_Helper.reset(new QML::QmlHelper);
        registerQmlTypes();
        // qmlTypeId() returns a negative number for an unknown type, so AppInfo is registered here
        // only if registerQmlTypes() has not done it already. The engine owns the object that the
        // callback returns.
        if (qmlTypeId("Quorvel", 2, 0, "AppInfo") < 0)
            qmlRegisterSingletonType<QML::ApplicationAdapter>("Quorvel", 2, 0, "AppInfo",
                [](QQmlEngine*, QJSEngine*) -> QObject* { return new QML::ApplicationAdapter; });
        // Has to come before the document is created, or its names would be undefined and each
        // binding would raise a warning.
        publish();
    }

    void documentLoadsWithoutWarnings()
    {
        capturedWarnings.clear();
        QList<QQmlError> engineWarnings;
        // Collects what the engine reports as QML errors, apart from the texts that reach the
        // message handler; both lists must stay empty.
        connect(m_Engine, &QQmlEngine::warnings, this,
            [&engineWarnings](const QList<QQmlError>& warnings) { engineWarnings << warnings; });
        const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
        // A failing check returns early, so the guard is what puts the old handler back on every
        // way out.
        auto restore = qScopeGuard([previous]() { qInstallMessageHandler(previous); });

        QQmlComponent component(m_Engine);
        // The text comes from memory. The address serves as the base for relative paths and as the
        // name in error messages, and no such file has to exist.
        component.setData(document, QUrl(QStringLiteral("file:///StyleBindings.qml")));
        std::unique_ptr<QObject> root(component.create());
        // Lets queued work, such as a finished picture load, be delivered before the state is
        // checked.
        QCoreApplication::processEvents();

        QVERIFY2(root, qPrintable(component.errorString()));
        QVERIFY2(capturedWarnings.isEmpty(), qPrintable(capturedWarnings.join('\n')));
        QCOMPARE(root->property("primary").value<QColor>(), m_Style->getColor(QStringLiteral("PrimaryBackground")));
        QCOMPARE(root->property("family").toString(), QStringLiteral("Roboto"));
        QCOMPARE(root->property("version").toString(), QStringLiteral("22.5.2"));
        QCOMPARE(root->property("network").toBool(), true);
        QCOMPARE(root->property("presence").toString(), QStringLiteral("qrc:/presence/presence_present.png"));
        QQuickItem* picture = TestSupport::findItem(qobject_cast<QQuickItem*>(root.get()), QStringLiteral("picture"));
        QVERIFY(picture);
        QCOMPARE(picture->property("status").toInt(), 1); // Image.Ready
        QVERIFY(picture->width() > 0);

        // A palette change reaches the bindings and gives every branded picture a new address.
        const QString before = root->property("pictureSource").toString();
        m_Style->changeColor(QStringLiteral("PrimaryBackground"), QStringLiteral("#ff0000"));
        // Needed because changeColor() alone does not reach the bindings; this stands in for the
        // window that reacts to colorsChanged.
        publish();
        QCOMPARE(root->property("primary").value<QColor>(), QColor(Qt::red));
        const QString after = root->property("pictureSource").toString();
        // The prefix must change with the palette: QML caches pictures by address, so an unchanged
        // one would keep showing the old colours.
        QVERIFY(after != before);
        QVERIFY(after.startsWith(Providers::BrandedImageProvider::instance()->pathPrefix()));
        QCoreApplication::processEvents();
        QCOMPARE(picture->property("status").toInt(), 1);

        // Destroyed while the handler is still installed, so that warnings raised during teardown
        // are caught by the checks below.
        root.reset();
        QVERIFY2(capturedWarnings.isEmpty(), qPrintable(capturedWarnings.join('\n')));
        QVERIFY(engineWarnings.isEmpty());
    }
};

QTEST_MAIN(TestStyleQmlLoad)
#include "tst_style_qml_load.moc"
