// The application's About action: a second request raises the one open About window, and a
// closed About window is made anew on the next request.

#include "Providers/menu_action_provider.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/about.h"
#include "top_level.h"

#include <QAction>
#include <QPointer>
#include <QtTest>

using Providers::MenuActionId;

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
        QCOMPARE(TestSupport::topLevels<QML::About>().size(), 1);
        QPointer<QML::About> window = TestSupport::topLevels<QML::About>().first();
        QTRY_VERIFY(window->isVisible());

        // Hidden behind others or not, the next request shows the same window.
        window->hide();
        about->trigger();
        QCOMPARE(TestSupport::topLevels<QML::About>().size(), 1);
        QCOMPARE(TestSupport::topLevels<QML::About>().first(), window.data());
        QVERIFY(window->isVisible());

        window->close();
        QTRY_VERIFY(!window);
        QVERIFY(TestSupport::topLevels<QML::About>().isEmpty());
        about->trigger();
        QCOMPARE(TestSupport::topLevels<QML::About>().size(), 1);
        QVERIFY(TestSupport::topLevels<QML::About>().first()->isVisible());
    }

private:
    KELOApplication* m_Application;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestAboutAction>(argc, argv);
}

#include "tst_about_action.moc"
