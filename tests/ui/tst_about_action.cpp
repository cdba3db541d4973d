// The application's About action: a second request raises the one open About window, and a
// closed About window is made anew on the next request.

#include "Providers/menu_action_provider.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/about.h"

#include <QAction>
#include <QPointer>
#include <QtTest>

using Providers::MenuActionId;

namespace {

QList<QML::About*> aboutWindows()
{
    QList<QML::About*> found;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* about = qobject_cast<QML::About*>(window))
            found.append(about);
    }
    return found;
}

} // namespace

class TestAboutAction : public QObject
{
    Q_OBJECT
public:
    explicit TestAboutAction(KELOApplication* application)
        : m_Application(application)
    { }

private slots:
    void initTestCase() { QVERIFY(m_Application->initialize()); }

    void aboutTwiceOpensOneWindow()
    {
        QAction* about = m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionAbout);
        about->trigger();
        about->trigger();
        QCOMPARE(aboutWindows().size(), 1);
        QPointer<QML::About> window = aboutWindows().first();
        QTRY_VERIFY(window->isVisible());

        // Hidden behind others or not, the next request shows the same window.
        window->hide();
        about->trigger();
        QCOMPARE(aboutWindows().size(), 1);
        QCOMPARE(aboutWindows().first(), window.data());
        QVERIFY(window->isVisible());

        window->close();
        QTRY_VERIFY(!window);
        QVERIFY(aboutWindows().isEmpty());
        about->trigger();
        QCOMPARE(aboutWindows().size(), 1);
        QVERIFY(aboutWindows().first()->isVisible());
    }

private:
    KELOApplication* m_Application;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestAboutAction>(argc, argv);
}

#include "tst_about_action.moc"
