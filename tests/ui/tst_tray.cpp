// The tray's context menu and its activation. Headless runs have no tray host, so the menu object
// and the activation slot are used directly.

#include "menu_entries.h"
#include "tray.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Texts expected from menuEntries() when the tray has no submenu, with "-" for a separator. The
// submenu tests put their own entries in front of this list.
const QStringList fixedEntries { QStringLiteral("Open Application"), QStringLiteral("-"), QStringLiteral("About"),
    QStringLiteral("-"), QStringLiteral("Sign Out"), QStringLiteral("Quit") };

} // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so a test may
// delete actions or leave submenus registered without disturbing the next one.
class TestTray : public QObject
{
    Q_OBJECT
private:
    // Parent of the four actions; resetting it deletes those that are still alive.
    std::unique_ptr<QObject> m_Owner;
    // Guarded pointers, because destroyedActionsAreLeftOut() deletes actions itself. A deleted
    // action also leaves its parent's child list, so cleanup() does not delete it a second time.
    QPointer<QAction> m_SignOut;
    QPointer<QAction> m_Quit;
    QPointer<QAction> m_About;
    QPointer<QAction> m_Open;
    Tray* m_Tray = nullptr;

private slots:
    void init()
    {
        m_Owner.reset(new QObject);
        m_SignOut = new QAction(QStringLiteral("Sign Out"), m_Owner.get());
        m_Quit = new QAction(QStringLiteral("Quit"), m_Owner.get());
        m_About = new QAction(QStringLiteral("About"), m_Owner.get());
        m_Open = new QAction(QStringLiteral("Open Application"), m_Owner.get());
        // The order here is sign out, quit, about, open, which is not the order of the menu. All
        // four have the same type, so a swap would compile and only show up in the tests.
        m_Tray = new Tray(m_SignOut, m_Quit, m_About, m_Open, m_Owner.get());
    }
    void cleanup() { m_Owner.reset(); }

    void constructionSetsUpIconAndMenu()
    {
        // Looked up by type among the tray's children, since the test has no other handle on the
        // icon.
        auto* icon = m_Tray->findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        QCOMPARE(icon->contextMenu(), m_Tray->contextMenu());
        QVERIFY(!icon->icon().isNull());
        QCOMPARE(icon->toolTip(), QCoreApplication::applicationName());
        QCOMPARE(m_Tray->contextMenu()->title(), QStringLiteral("Testing"));
        // Qt keeps the opacity in 8 bits.
        QVERIFY(qAbs(m_Tray->contextMenu()->windowOpacity() - 0.9) < 0.01);
        QCOMPARE(menuEntries(m_Tray->contextMenu()), fixedEntries);

        // The application name is global to the process, so the value that main() sets is put back
        // after the check.
        QCoreApplication::setApplicationName(QStringLiteral("Renamed"));
        m_Tray->updateToolTip();
        QCOMPARE(icon->toolTip(), QStringLiteral("Renamed"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    }

    // `added` lists the titles in the order of the addSubMenu() calls, and a repeated title means
    // the same menu object again. `expected` is the whole menu afterwards.
    void submenusComeFirst_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList() << fixedEntries;
        // Each submenu brings its own separator and keeps its place in the order of adding: two
        // titles give four entries ahead of the six fixed ones.
        QTest::newRow("call action, then availability")
            << QStringList { QStringLiteral("Call"), QStringLiteral("Availability") }
            << QStringList { QStringLiteral("menu:Call"), QStringLiteral("-"), QStringLiteral("menu:Availability"),
                   QStringLiteral("-") }
                + fixedEntries;
        // A menu holds an action once: the second entry moves the submenu down below the first
        // separator.
        QTest::newRow("the same menu twice")
            << QStringList { QStringLiteral("Call"), QStringLiteral("Call") }
            << QStringList { QStringLiteral("-"), QStringLiteral("menu:Call"), QStringLiteral("-") } + fixedEntries;
    }
    void submenusComeFirst()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        // One menu per title, so that a repeated title passes the same QMenu again instead of a
        // second one with an equal text.
        QMap<QString, QMenu*> menus;
        for (const QString& title : qAsConst(added)) {
            if (!menus.contains(title))
                menus.insert(title, new QMenu(title));
            m_Tray->addSubMenu(menus.value(title));
        }
        QCOMPARE(menuEntries(m_Tray->contextMenu()), expected);

        // Sign-out leaves only the fixed actions.
        m_Tray->clearSubMenus();
        QCOMPARE(menuEntries(m_Tray->contextMenu()), fixedEntries);
        // The menus were created without a parent and clearSubMenus() must leave them alive, so
        // the test deletes them itself.
        qDeleteAll(menus);
    }

    void removingAndLosingSubmenus()
    {
        // Lives on the stack, so the tray must never delete it. It is gone before cleanup() runs.
        QMenu call(QStringLiteral("Call"));
        auto* availability = new QMenu(QStringLiteral("Availability"));
        m_Tray->addSubMenu(&call);
        m_Tray->addSubMenu(availability);
        // Registered a second time, so that the single removeSubMenu() call below has two entries
        // to take out.
        m_Tray->addSubMenu(&call);

        // Every entry of the menu goes.
        m_Tray->removeSubMenu(&call);
        QCOMPARE(menuEntries(m_Tray->contextMenu()),
            QStringList({ QStringLiteral("menu:Availability"), QStringLiteral("-") }) + fixedEntries);

        // A menu that is not registered changes nothing.
        m_Tray->contextMenu()->addAction(QStringLiteral("marker"));
        // The marker was put straight into the menu and a rebuild drops it, as the last comparison
        // of this test shows. Finding it still at the end proves that no rebuild took place.
        m_Tray->removeSubMenu(&call);
        QCOMPARE(m_Tray->contextMenu()->actions().last()->text(), QStringLiteral("marker"));

        // A destroyed submenu is passed over at the next rebuild.
        delete availability;
        m_Tray->addSubMenu(&call);
        QCOMPARE(menuEntries(m_Tray->contextMenu()),
            QStringList({ QStringLiteral("menu:Call"), QStringLiteral("-") }) + fixedEntries);
    }

    void destroyedActionsAreLeftOut()
    {
        QMenu call(QStringLiteral("Call"));
        delete m_Open;
        delete m_Quit;
        m_Tray->addSubMenu(&call);
        // The separator that followed the open action goes with it, so "About" comes right after
        // the submenu's separator. Without "Quit" the list simply ends at "Sign Out".
        QCOMPARE(menuEntries(m_Tray->contextMenu()),
            QStringList({ QStringLiteral("menu:Call"), QStringLiteral("-"), QStringLiteral("About"),
                QStringLiteral("-"), QStringLiteral("Sign Out") }));
        delete m_About;
        delete m_SignOut;
        m_Tray->clearSubMenus();
        // With all four actions gone no separator may remain either; a submenu added afterwards
        // still brings its own.
        QVERIFY(m_Tray->contextMenu()->actions().isEmpty());
        m_Tray->addSubMenu(&call);
        QCOMPARE(menuEntries(m_Tray->contextMenu()), QStringList({ QStringLiteral("menu:Call"), QStringLiteral("-") }));
        // A double click without the open-application action does nothing.
        m_Tray->activated(QSystemTrayIcon::DoubleClick);
    }

    // The reason travels as an int and is cast back to the enum when the signal is emitted.
    // `opened` is the number of times the open action must fire.
    void onlyDoubleClickOpens_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("opened");
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 1;
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << 0;
        QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << 0;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
        QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << 0;
    }
    void onlyDoubleClickOpens()
    {
        QFETCH(int, reason);
        QFETCH(int, opened);
        QSignalSpy open(m_Open.data(), &QAction::triggered);
        QSignalSpy about(m_About.data(), &QAction::triggered);
        // Through the icon's own signal, as the platform delivers it.
        emit m_Tray->findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::ActivationReason(reason));
        // Counted right after the emit without running the event loop, so the tray has to react
        // synchronously.
        QCOMPARE(open.count(), opened);
        QCOMPARE(about.count(), 0);
    }
};

// Menus are widgets and need a QApplication. The name is set before the tests because the tray's
// tool tip is compared with it.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    TestTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray.moc"
