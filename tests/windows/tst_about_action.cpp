// The application's About action: a second request raises the one open About window, and a
// closed About window is made anew on the next request. The licence tab shows the agreement that
// the application's translations carry, in the language in force.

#include "Providers/menu_action_provider.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/about.h"
#include "window_items.h"

#include <QAction>
#include <QPointer>
#include <QtTest>

using Providers::MenuActionId;

namespace {

// Goes through all top-level windows without asking whether they are visible, so a hidden About
// window counts as well.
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

// All test functions share one application, and QtTest runs them in the order of declaration. The
// window that the first test leaves open is therefore still there when the licence test asks for
// one.
class TestAboutAction : public QObject
{
    Q_OBJECT
public:
    explicit TestAboutAction(KELOApplication* application)
        : m_Application(application)
    { }

private slots:
    // Runs once before the other functions; if it fails, QtTest skips them.
    void initTestCase() { QVERIFY(m_Application->initialize()); }

    void aboutTwiceOpensOneWindow()
    {
        QAction* about = m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionAbout);
        about->trigger();
        about->trigger();
        QCOMPARE(aboutWindows().size(), 1);
        // Becomes null when the window is destroyed, which is how the test notices the deletion
        // below.
        QPointer<QML::About> window = aboutWindows().first();
        QTRY_VERIFY(window->isVisible());

        // Hidden behind others or not, the next request shows the same window.
        window->hide();
        about->trigger();
        QCOMPARE(aboutWindows().size(), 1);
        // Comparing pointers tells the old window shown again from a new one that took its place.
        QCOMPARE(aboutWindows().first(), window.data());
        QVERIFY(window->isVisible());

        window->close();
        // The window may be deleted only once the event loop runs, so this waits for it instead of
        // checking at once.
        QTRY_VERIFY(!window);
        QVERIFY(aboutWindows().isEmpty());
        about->trigger();
        QCOMPARE(aboutWindows().size(), 1);
        QVERIFY(aboutWindows().first()->isVisible());
    }

    void licenceTabShowsTheAgreement()
    {
        const QString translations = QStringLiteral(":/translations");
        // The texts come from two translators, and both are set for each language. English is
        // chosen explicitly, so the test does not depend on the language the application started
        // with.
        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_en"), translations));
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_en"), translations));
        m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionAbout)->trigger();
        // value(0) gives null for an empty list, so a missing window fails the next check instead
        // of crashing in first().
        QPointer<QML::About> about = aboutWindows().value(0);
        QVERIFY(about);
        // The click needs a window that is on screen, with its items laid out, for the tab's
        // position to be right.
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        QTest::mouseClick(
            about, Qt::LeftButton, {}, WindowItems::centre(WindowItems::item(about, QStringLiteral("licenseTab"))));
        // The text item is awaited because it may appear only some time after the click.
        QTRY_VERIFY(WindowItems::item(about, QStringLiteral("eulaText")));

        // Kept for the end of the test, where switching back to English must give exactly this
        // text.
        const QString english = WindowItems::text(about, QStringLiteral("eulaText"));
        QVERIFY2(english.startsWith(QStringLiteral("Velmora End-User Licence Agreement\n")), qPrintable(english));
        // Each part is also the failure message, so a failed check names the passage that is
        // missing.
        for (const char* part :
            { "1. Use.", "2. No warranty.", "3. Limitation of liability.", "Qt ", "QXmpp", "QtKeychain", "Hunspell" })
            QVERIFY2(english.contains(QLatin1String(part)), part);

        // Another language replaces the agreement in the open window.
        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_de"), translations));
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_de"), translations));
        QTRY_VERIFY(WindowItems::text(about, QStringLiteral("eulaText"))
                        .startsWith(QStringLiteral("Endbenutzer-Lizenzvertrag für Velmora\n")));
        QVERIFY(WindowItems::text(about, QStringLiteral("eulaText")).contains(QStringLiteral("Haftungsbeschränkung")));

        // The application is shared, so English is set again; this also shows that the open window
        // follows more than one change.
        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_en"), translations));
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_en"), translations));
        QTRY_COMPARE(WindowItems::text(about, QStringLiteral("eulaText")), english);
        // Deleted directly, so that this window does not outlive the test.
        delete about.data();
    }

private:
    // Handed in by the caller and not deleted here.
    KELOApplication* m_Application;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestAboutAction>(argc, argv);
}

#include "tst_about_action.moc"
