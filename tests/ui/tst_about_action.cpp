// The application's About action: a second request raises the one open About window, and a
// closed About window is made anew on the next request. The licence tab shows the agreement that
// the application's translations carry, in the language in force.

#include "Providers/menu_action_provider.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/about.h"
#include "scene.h"
#include "top_level.h"

#include <QAction>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

using Providers::MenuActionId;

namespace {

// Gives an empty text while the item does not exist, so the polling checks below can call it at
// any time and simply try again.
QString licenceText(QML::About* about)
{
    QQuickItem* text = TestSupport::findItem(about, QStringLiteral("eulaText"));
    return text ? text->property("text").toString() : QString();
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
    // Runs once before the other slots. If it fails, Qt Test skips them, so they can rely on an
    // initialized application.
    void initTestCase() { QVERIFY(m_Application->initialize()); }

    void aboutTwiceOpensOneWindow()
    {
        QAction* about = m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionAbout);
        about->trigger();
        about->trigger();
        QCOMPARE(TestSupport::topLevels<QML::About>().size(), 1);
        // A QPointer turns null when the window is destroyed, which is how the check after close()
        // notices the deletion.
        QPointer<QML::About> window = TestSupport::topLevels<QML::About>().first();
        QTRY_VERIFY(window->isVisible());

        // Hidden behind others or not, the next request shows the same window.
        window->hide();
        // A hidden window still exists, so the action has to find and show it, not build a second
        // one.
        about->trigger();
        QCOMPARE(TestSupport::topLevels<QML::About>().size(), 1);
        QCOMPARE(TestSupport::topLevels<QML::About>().first(), window.data());
        QVERIFY(window->isVisible());

        window->close();
        // Closing, unlike hiding, destroys the window, though not necessarily at once; the macro
        // runs the event loop until the pointer is null.
        QTRY_VERIFY(!window);
        QVERIFY(TestSupport::topLevels<QML::About>().isEmpty());
        // This window stays open. When the next test triggers the action, it gets this same
        // window; run alone, that test gets a new one.
        about->trigger();
        QCOMPARE(TestSupport::topLevels<QML::About>().size(), 1);
        QVERIFY(TestSupport::topLevels<QML::About>().first()->isVisible());
    }

    void licenceTabShowsTheAgreement()
    {
        const QString translations = QStringLiteral(":/translations");
        // Both translators are set explicitly, so the test starts in English whatever language the
        // application came up in.
        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_en"), translations));
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_en"), translations));
        m_Application->getMenuActionProvider()->getAction(MenuActionId::ActionAbout)->trigger();
        // value(0) gives null for an empty list, so a missing window fails the next check, where
        // first() would abort.
        QPointer<QML::About> about = TestSupport::topLevels<QML::About>().value(0);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(about, QStringLiteral("licenseTab"))));
        // The click is handled first and the agreement may appear later, so its item is polled
        // for.
        QTRY_VERIFY(TestSupport::findItem(about, QStringLiteral("eulaText")));

        // Kept whole, to be compared after the change to German and back.
        const QString english = licenceText(about);
        QVERIFY2(english.startsWith(QStringLiteral("Velmora End-User Licence Agreement\n")), qPrintable(english));
        for (const char* part :
            { "1. Use.", "2. No warranty.", "3. Limitation of liability.", "Qt ", "QXmpp", "QtKeychain", "Hunspell" })
            QVERIFY2(english.contains(QLatin1String(part)), part);

        // Another language replaces the agreement in the open window.
        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_de"), translations));
        // The language changes in two steps, and the open window may follow later, so the new
        // heading is awaited.
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_de"), translations));
        QTRY_VERIFY(licenceText(about).startsWith(QStringLiteral("Endbenutzer-Lizenzvertrag für Velmora\n")));
        QVERIFY(licenceText(about).contains(QStringLiteral("Haftungsbeschränkung")));

        QVERIFY(m_Application->setTranslator(Application::Ui, QStringLiteral("ui_en"), translations));
        QVERIFY(m_Application->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_en"), translations));
        // Equality with the saved text shows that nothing German stays behind.
        QTRY_COMPARE(licenceText(about), english);
        // Deletes the window at once, where close() would leave it to the event loop.
        delete about.data();
    }

private:
    // Passed in by the constructor's caller and not owned: the test does not delete it, and it
    // must outlive the test object.
    KELOApplication* m_Application;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestAboutAction>(argc, argv);
}

#include "tst_about_action.moc"
