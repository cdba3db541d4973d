// The About window: its fixed size and title, the rights line's organisation and year, the tabs
// and their texts, the Ctrl-click shortcut list, the re-translated title and Escape closing it.

#include "Utils/shortcut_handler.h"
#include "libqml/components/about.h"
#include "libqml/items/qml_application_adapter.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "window_items.h"
#include "zelcor/configuration/config.h"
#include "zelcor/setting/settings.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using TestSupport::findItem;
using WindowItems::text;

// Qt Test runs the private slots in declaration order, between initTestCase() and
// cleanupTestCase(), and calls a test once per row of its _data slot. Each window test makes its
// own About window, while the QML engine is shared by them all.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names are set before any window exists, because the tests expect them in its texts:
        // "About Velmora" in the title and "Tarnel." in the rights line.
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QCoreApplication::setOrganizationName(QStringLiteral("Tarnel"));
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }
    void cleanupTestCase() { m_Engine.reset(); }

    void organizationName_data()
    {
        QTest::addColumn<QString>("organization");
        QTest::addColumn<QString>("shown");
        QTest::newRow("maker") << "Quorvel"
                               << "Quorvel, Inc";
        QTest::newRow("other") << "Someone Else"
                               << "Someone Else";
        // Starts with the name that gets the ", Inc" suffix but is not equal to it, so matching on
        // a prefix would fail this row.
        QTest::newRow("prefix only") << "Quorvel Labs"
                                     << "Quorvel Labs";
        QTest::newRow("empty") << ""
                               << "";
    }
    void organizationName()
    {
        QFETCH(QString, organization);
        QFETCH(QString, shown);
        QCOMPARE(QML::About::displayedOrganizationName(organization), shown);
    }

    void buildYear_data()
    {
        // The dates have the form of the compiler's __DATE__: month, day and year, with the year
        // last.
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("year");
        QTest::newRow("two-digit day") << "Dec 17 2026" << 2026;
        // The compiler pads a one-digit day with a blank.
        QTest::newRow("one-digit day") << "Jan  5 2027" << 2027;
        // Text that holds no date gives year 0 instead of an error.
        QTest::newRow("not a date") << "garbage" << 0;
    }
    void buildYear()
    {
        QFETCH(QString, date);
        QFETCH(int, year);
        QCOMPARE(QML::About::yearOfBuildDate(date), year);
    }

    void windowShowsTheInfoTabWithItsTexts()
    {
        // The guard is made before the window, so warnings raised while the document loads count
        // as well.
        TestSupport::QmlWarningGuard guard;
        // The QPointer turns null if the window gets deleted on its own, and deleting a null
        // pointer does nothing.
        QPointer<QML::About> about = new QML::About(nullptr, false, nullptr);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        QCOMPARE(about->title(), QStringLiteral("About Velmora"));
        // The size is polled because it may settle only after the window is exposed. Equal minimum
        // and maximum sizes are what keep the window from being resized.
        QTRY_COMPARE(about->minimumSize(), QSize(360, 360));
        QCOMPARE(about->maximumSize(), QSize(360, 360));
        // A build date that could not be read would give 0 and fail here, before the year is
        // looked for in the texts below.
        QVERIFY(about->buildYear() >= 2024);

        QCOMPARE(text(about, "productNameText"), QStringLiteral("Velmora"));
        const QString version = text(about, "versionText");
        // The two numbers come from different calls: patchVersion() follows "Version" and
        // version() follows "Build".
        QVERIFY2(version.contains(QStringLiteral("Version %1").arg(QML::ApplicationAdapter().patchVersion())),
            qPrintable(version));
        QVERIFY(version.contains(QStringLiteral("Build %1").arg(QML::ApplicationAdapter().version())));
        QVERIFY(version.contains(QString::number(about->buildYear())));
        // One maker throughout: the rights line and the web site name the same one.
        QVERIFY2(
            version.contains(QStringLiteral("Copyright © %1 Tarnel.").arg(about->buildYear())), qPrintable(version));
        QVERIFY2(version.contains(QStringLiteral("https://www.tarnel.example/")), qPrintable(version));
        QVERIFY2(version.contains(QStringLiteral(">www.tarnel.example<")), qPrintable(version));
        QVERIFY(text(about, "infoTitleText").contains(QStringLiteral("the power of Velmora")));
        QVERIFY(text(about, "infoTitleText").contains(QStringLiteral("All-in-one unified communications")));

        // The window is deleted before the guard is checked, so warnings raised during its
        // teardown are included.
        delete about;
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void tabsSwitchThePage()
    {
        TestSupport::QmlWarningGuard guard;
        QPointer<QML::About> about = new QML::About(nullptr, false, nullptr);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));

        // The result of the click is not checked here; a missed click shows up as the next line
        // timing out.
        TestSupport::click(findItem(about, "licenseTab"));
        QTRY_VERIFY(findItem(about, "eulaText"));
        QCOMPARE(text(about, "eulaText"), QStringLiteral("EULA"));
        // The page of the tab left behind is gone from the scene, not just hidden, as findItem()
        // no longer finds it.
        QVERIFY(!findItem(about, "aboutInfo"));

        TestSupport::click(findItem(about, "legalNoticesTab"));
        QTRY_VERIFY(findItem(about, "legalNoticesText"));
        const QString notices = text(about, "legalNoticesText");
        // The expected version texts are read from the window itself, so the test holds whichever
        // Qt and library builds it runs with.
        QVERIFY(notices.contains(about->qtversionInfo()));
        QVERIFY(notices.contains(about->druBuildInfo()));
        QVERIFY(notices.contains(QStringLiteral("EmojiOne")));

        TestSupport::click(findItem(about, "infoTab"));
        QTRY_VERIFY(findItem(about, "aboutInfo"));
        delete about;
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void escapeClosesTheWindow()
    {
        QPointer<QML::About> about = new QML::About(nullptr, false, nullptr);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        // Another key leaves it open.
        QTest::keyClick(about.data(), Qt::Key_A);
        QVERIFY(about->isVisible());
        // A press only: the window may be gone before a release could reach it, and a release sent to
        // the raw pointer would land in freed memory.
        QTest::keyPress(about.data(), Qt::Key_Escape);
        // The null test comes first, so a window already deleted is never dereferenced. Both a
        // hidden and a deleted window pass.
        QTRY_VERIFY(!about || !about->isVisible());
        delete about;
    }

    void ctrlClickOnTheProductNameRevealsTheShortcutList()
    {
        TestSupport::QmlWarningGuard guard;
        // The handler is declared before the window that gets a pointer to it, and the window is
        // deleted before the handler goes out of scope.
        Utils::ShortcutHandler handler;
        QPointer<QML::About> about = new QML::About(&handler, false, nullptr);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        // The list exists from the start and is merely hidden, so this one pointer serves for all
        // the visibility checks below.
        QQuickItem* list = findItem(about, "shortcutList");
        QVERIFY(list);
        QVERIFY(!list->isVisible());

        QQuickItem* name = findItem(about, "productNameText");
        // A plain click must change nothing; only the same click with Ctrl held reveals the list.
        TestSupport::click(name);
        QVERIFY(!list->isVisible());
        TestSupport::click(name, Qt::ControlModifier);
        QTRY_VERIFY(list->isVisible());

        // The links' texts by slot name; names the About window does not know stay empty.
        QQuickItem* info = findItem(about, "aboutInfo");
        const QList<QPair<QString, QString>> names = {
            { "showSessionDebugWindow", "Show session debug" },
            { "showQmlLoggerWindow", "Show QML Logger Window" },
            { "showStyleView", "Show style view" },
            { "showXmppDebugConsole", "Show XMPP debug console" },
            { "somethingElse", "" },
        };
        for (const auto& pair : names) {
            QVariant shown;
            // Functions written in QML take and return QVariant when called from C++, hence the
            // types here. invokeMethod() returns false if the item has no such function.
            QVERIFY(QMetaObject::invokeMethod(
                info, "shortcutText", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, pair.first)));
            QCOMPARE(shown.toString(), pair.second);
        }

        // The list follows the handler's active shortcuts.
        QCOMPARE(about->activeShortcuts(), handler.activeShortcuts());
        // The spy is attached before the shortcuts are enabled, so the single change they cause is
        // counted.
        QSignalSpy changed(about.data(), &QML::About::shortcutsChanged);
        const Zelcor::Configuration::Config config;
        handler.enableSessionShortcuts(&config);
        QCOMPARE(changed.count(), 1);

        // A name the handler does not list runs nothing.
        about->shortcutLinkClicked(QStringLiteral("deleteLater"));
        // deleteLater is a real slot of every QObject, so running the name unchecked would
        // schedule the window's deletion. Flushing deferred deletions makes that happen now, where
        // the next line would see the null pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about);
        delete about;
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The terms address is configured; only the live-meeting variant shows its link. No privacy
    // address is configured, so that link is absent everywhere.
    void termsLinkOnlyInTheLiveMeetingVariant_data()
    {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<bool>("termsShown");
        QTest::newRow("desktop") << int(Zelcor::Setting::Settings::Desktop) << false;
        QTest::newRow("UCaaS") << int(Zelcor::Setting::Settings::DesktopUCaaS) << false;
        QTest::newRow("live meeting") << int(Zelcor::Setting::Settings::LiveMeeting) << true;
    }
    void termsLinkOnlyInTheLiveMeetingVariant()
    {
        QFETCH(int, runMode);
        QFETCH(bool, termsShown);
        // Without a terms address, the live meeting row would fail for a reason unrelated to the
        // run mode.
        QVERIFY(!QML::ApplicationAdapter().termsUrl().isEmpty());
        // The run mode is static and shared by the whole process, so the old value is kept and put
        // back for the tests that follow.
        const int previous = Zelcor::Setting::Settings::getRunMode();
        Zelcor::Setting::Settings::setRunMode(runMode);
        TestSupport::QmlWarningGuard guard;
        {
            // The inner block destroys the window while the tested run mode is still set, and
            // before the warnings are checked.
            QML::About about(nullptr, false, nullptr);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            QCOMPARE(findItem(&about, "termsLink")->isVisible(), termsShown);
            // The container follows its links: with the privacy link hidden in every row, it shows
            // exactly when the terms link does.
            QCOMPARE(findItem(&about, "legalLinks")->isVisible(), termsShown);
            QVERIFY(!findItem(&about, "privacyLink")->isVisible());
            // The access code belongs to one variant: the "UCaaS" row expects it in the version
            // text, and the other two rows expect it to be absent.
            QCOMPARE(text(&about, "versionText").contains(QStringLiteral("Access Code")),
                runMode == int(Zelcor::Setting::Settings::DesktopUCaaS));
        }
        Zelcor::Setting::Settings::setRunMode(previous);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void languageChangeRetitles()
    {
        QML::About about(nullptr, false, nullptr);
        // A wrong title is set first, so the final comparison can pass only if the language event
        // rebuilt the title. sendEvent() delivers at once, so no waiting is needed.
        about.setTitle(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&about, &change);
        QCOMPARE(about.title(), QStringLiteral("About Velmora"));
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

// QTEST_MAIN supplies main() with an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
