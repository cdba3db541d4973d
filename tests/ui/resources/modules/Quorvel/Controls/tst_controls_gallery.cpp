// A window with every kind of control under a menu bar loads and shows without a QML warning.
// With KELO_CONTROLS_GALLERY_HOLD_MS it stays on screen for a screen grab: that long with its
// views moving (so the scroll bars show), then as long again with its first menu open.

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "kelo_build_paths.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/setting/settings.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// Builds a model of four menus, binds it to one QML window and lets the event loop run, with a
// guard that is read last so that warnings from loading to teardown count. makeMenus() supplies
// the model with a separator, shortcuts and a checked entry, and the test owns it for longer than
// the window does. The 2D renderer setting is changed before the engine scope exists and put back
// once the window is gone. The hold only adds movement and waiting, no further checks.
std::unique_ptr<MenuModel> makeMenus()
{
    auto model = std::make_unique<MenuModel>(nullptr, -1);
    const QList<QStringList> menus = {
        { QStringLiteral("&File"), QStringLiteral("&New Chat"), QStringLiteral("-"), QStringLiteral("Sign &Out"),
            QStringLiteral("&Quit") },
        { QStringLiteral("&Edit"), QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste") },
        { QStringLiteral("&View"), QStringLiteral("Always on &Top") },
        { QStringLiteral("&Help"), QStringLiteral("&Help"), QStringLiteral("&About") },
    };
    for (const QStringList& texts : menus) {
        MenuItem* top = model->createMenuItem(texts.first());
        auto* sub = new MenuModel(nullptr, -1);
        // Starts at 1 because the first text is the menu's own title: texts 1 to 4 of File become
        // entries 0 to 3.
        for (int i = 1; i < texts.size(); ++i) {
            if (texts.at(i) == QLatin1String("-"))
                sub->addSeparator();
            else
                sub->addMenuItem(sub->createMenuItem(texts.at(i)));
        }
        top->setMenuModel(sub);
        model->addMenuItem(top);
    }
    // Positions count the separator too, so Quit is entry 3 and not 2; a text added to the table
    // or moved in it shifts these indices.
    MenuModel* file = model->getItemAt(0)->getMenuModel();
    file->getItemAt(0)->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    file->getItemAt(3)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    MenuItem* onTop = model->getItemAt(2)->getMenuModel()->getItemAt(0);
    onTop->setIsCheckable(true);
    onTop->setIsChecked(true);
    return model;
}

} // namespace

class TestControlsGallery : public QObject
{
    Q_OBJECT

private slots:
    void galleryShowsWithoutWarnings()
    {
        // On a GPU renderer the masks and shadows are drawn too.
        const bool software = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
        // The setting is reached through static calls and outlives the test, so the old value is
        // kept to be put back.
        const bool was2d = Zelcor::Setting::Settings::is2dRendererEnabled();
        Zelcor::Setting::Settings::setIs2dRendererEnabled(software);
        // The scope gives the engine the recoloured pictures.
        TestSupport::SharedQmlEngineScope engine;
        TestSupport::QmlWarningGuard guard;
        auto model = makeMenus();
        {
            // The inner block destroys the window before the guard is read.
            TestSupport::QmlTestWindow window;
            window.setTextFieldActionsHandler(nullptr);
            window.setContextProperty(QStringLiteral("testMenuModel"), model.get());
            QVERIFY(window.loadDocument(
                QStringLiteral(KELO_SOURCE_DIR "/tests/ui/resources/modules/Quorvel/Controls/documents/Gallery.qml")));
            window.setTitle(QStringLiteral("Controls"));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(600); // fade-ins and pictures

            // Gives 0 when the variable is unset or not a number, which skips the hold.
            const int holdMs = qEnvironmentVariableIntValue("KELO_CONTROLS_GALLERY_HOLD_MS");
            if (holdMs > 0) {
                QQuickItem* list = TestSupport::findItem(&window, QStringLiteral("contactList"));
                QQuickItem* wide = TestSupport::findItem(&window, QStringLiteral("wideArea"));
                for (int waited = 0; waited < holdMs; waited += 200) {
                    // Evaluated left to right: waited 0, 200, 400 gives 0, 1, 0, so contentY swaps
                    // between 60 and 61 and each step is a movement.
                    list->setProperty("contentY", 60 + waited % 400 / 200);
                    wide->setProperty("contentX", 120 + waited % 400 / 200);
                    QTest::qWait(200);
                }
                const int barHeight = window.rootObject()->property("menubarHeight").toInt();
                QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(14, barHeight / 2));
                QTest::qWait(holdMs);
            }
        }
        // Objects given to deleteLater() wait for an event loop; sending their events here makes
        // them go before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Zelcor::Setting::Settings::setIs2dRendererEnabled(was2d);
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestControlsGallery)
#include "tst_controls_gallery.moc"
